"""The sailing boat, the wave that carries it, and the fish that the wave leaves behind."""

from characters.pen import gleam, oval, tube
from kit import GOLD, WHITE, circle, clipped, inked, linear, merged, path, prop, stroke
from props.features import eye
from scenery.forms import solid

SCENE = "seq_boat"
SEA, DEEP, FOAM = "#5cc2f2", "#3f8fe0", "#eafaff"


def sails():
    """The origin is the foot of the mast."""
    def stripes(colour):
        return stroke("M-70-24Q0-38 70-24M-70-54Q0-68 70-54M-70-84Q0-98 70-84", colour, 14)

    return [solid("M-3-108C-34-84-56-48-60-10Q-30-18-3-12Z", "#ff7043", stripes("#ffb199")),
            solid("M4-106C34-82 56-48 58-14Q30-20 6-12Q18-58 4-106Z", "#f4511e", stripes("#c93a14")),
            tube("M0 4V-116", "#8a97a8", 3), inked(path("M-2-118Q-12-121-22-114Q-12-112-2-109Z", GOLD), width=1.3)]


def hull():
    """The origin is on the water line."""
    outline = "M-76-25Q0-19 86-33C80-12 66 4 50 8H-62C-70 2-75-10-76-25Z"
    return [solid(outline, "#f4fbfd", path("M-80-6Q0 0 90-12V12H-80Z", "#aee0ea"),
                  stroke("M-80-19Q0-13 90-27", "#d9482b", 4.5)),
            [solid(oval(x, -7 - x * 0.04, 3.6), "#5aa9cf", shade=1) for x in (-38, -12, 14, 40)]]


def ripples():
    crests = "".join("q11 13 24 0" for _ in range(8))
    outline = f"M-108 10Q-104-2-96-9{crests}Q104-2 108 10Q0 18-108 10Z"
    return solid(outline, SEA, stroke(f"M-96-7{crests}", FOAM, 4), shade=3)


def wave():
    """Its crest is 122 above the origin."""
    outline = ("M-112 4C-70-8-74-120 8-124C52-126 80-104 76-80C72-62 50-62 46-76C26-74 26-14 92 4Q0 14-112 4Z")
    currents = stroke("M-70 4C-40-20-44-92 22-96M-34 6C-12-20-16-72 26-80M6 6C10-10 6-34 14-52", "#a5e2fb", 4.5)
    foam = [circle(x, y, radius, FOAM) for x, y, radius in (
        (-34, -106, 8), (-20, -115, 10), (-2, -119, 11), (17, -119, 12), (37, -115, 12), (55, -106, 12), (68, -93, 11),
        (70, -78, 9), (59, -71, 7))]
    return [path(outline, linear(SEA, DEEP)),
            clipped(path(outline, SEA), currents),
            stroke(outline), merged(foam), [circle(x, y, 2.6, WHITE, opacity=0.7)
                                            for x, y in ((-36, -22), (-50, -48), (28, -14), (0, -58))]]


def fish():
    return [solid("M-11 0L-24-10Q-20 0-24 10Z", "#ff8a3c", shade=1), solid("M-6-8Q0-18 8-9Z", "#ff8a3c", shade=1),
            solid("M-15 0C-6-15 17-14 19 0C17 13-6 14-15 0Z", "#ffb02e", shade=2.5), eye(10, -2.5, size=0.65),
            stroke("M12 4q3 2 5-1M0-1q-6 2-1 6", width=1.2), gleam("M-4-6q4-3 8-3")]


def sprites():
    yield prop("boat_sails", SCENE, (-63, -122, 61, 8), sails())
    yield prop("boat_hull", SCENE, (-79, -36, 89, 11), hull())
    yield prop("boat_ripples", SCENE, (-111, -12, 111, 17), ripples())
    yield prop("boat_wave", SCENE, (-114, -134, 95, 12), wave())
    yield prop("boat_fish", SCENE, (-27, -16, 22, 13), fish())
