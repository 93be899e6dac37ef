"""The jet, seen from the side and a little from above, so that both wings show."""

from characters.pen import gleam, oval
from kit import GOLD, WHITE, ellipse, path, prop, stroke, transform
from props.sky.parts import GLASS
from scenery.forms import slab, solid

SCENE = "seq_jet"
BLUE, DEEP, SILVER = "#1a7fc4", "#0f5c9e", "#e2e4ea"


def engine(x, y):
    return transform(solid(slab(-14, -7, 14, 7, 6), "#b4b6c2", shade=3), solid(oval(12, 0, 3, 6), "#5a4b62", shade=0),
                     at=(x, y))


def far_side():
    """What lies behind the passengers."""
    return [engine(6, -36), solid("M30-12L-24-58Q-30-61-40-59L-16-12Z", DEEP, shade=2),
            solid("M-56-12L-84-52Q-90-56-100-53L-88-6Z", BLUE, stroke("M-74-26H-100", WHITE, 4), shade=3)]


def near_side():
    """The top of its back is 17 above the origin."""
    hull = "M-94-12C-60-18 20-19 58-18C80-16 98-4 98 5C98 15 70 18 50 18H-30C-56 16-82 2-94-6Z"
    return [solid(hull, SILVER, path("M-100 9H100V20H-100Z", "#b9bdcc"), shade=3),
            solid("M64-12Q78-10 86-2H66Q62-6 64-12Z", "#4d7f9c", shade=1), gleam("M-50-12.5H46", 2.2, 0.9),
            [solid(oval(x, -3, 3.4, 4), GLASS, shade=1) for x in range(-44, 53, 16)],
            solid("M-66-3L-92 18H-104L-88-5Z", BLUE, shade=2), engine(8, 33),
            solid("M34 7L-30 54Q-38 57-50 55L-16 7Q10 3 34 7Z", BLUE, stroke("M8 12L-38 50", DEEP, 2.4), shade=3)]


def flame(length):
    return [path(f"M0-6Q-12-9 {-length} 0Q-12 9 0 6Z", "#ff9238"), ellipse(-5, 0, length / 3, 3.4, GOLD)]


def sprites():
    yield prop("jet_far", SCENE, (-103, -63, 33, -3), far_side())
    yield prop("jet", SCENE, (-107, -21, 101, 59), near_side())
    yield prop("jet_flame", SCENE, (-40, -9, 9, 9), flame(38), flame(27))
