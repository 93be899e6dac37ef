"""The fly, whose legs can hold a head."""

from characters.pen import gleam, oval, tube
from kit import INK, WHITE, ellipse, inked, path, prop, stroke, transform
from props.features import eye
from scenery.faces import TONGUE
from scenery.forms import solid

SCENE = "seq_fly"
COAT, PALE, WING, EYE = "#6b6b76", "#94949f", "#b5e4ee", "#d9432b"


def body():
    """The origin is under the chest, and the feet meet 22 below it."""
    legs = [tube(leg, PALE, 3.6, 1.4) for leg in ("M-18-10Q-36 6-19 21", "M-4-8Q-16 8-8 22", "M12-8Q26 8 14 21")]
    return [legs, stroke("M-48-38l-6-6M-39-43l-3-8M-30-44v-8M-55-29l-8-3", width=1.8),
            solid("M-8-36C-30-52-62-38-60-18C-56-2-26 0-8-12Z", COAT,
                  stroke("M-28-46Q-38-26-28-2M-43-44Q-52-26-43-4", "#53505e", 5)),
            solid(oval(-2, -22, 21, 20), PALE), gleam("M-16-28q3-8 11-9", 2.4)]


def wings(lift):
    def wing(turn):
        outline = "M0 0C-18-12-22-44-6-58C14-52 20-18 0 0Z"
        veins = stroke("M0 0L-5-52M-2-18L-13-34M-3-26L7-38", "#5fa3b3", 1.3)
        return transform(path(outline, WING, opacity=0.85), veins, stroke(outline), turn=turn)

    return [wing(-lift + 26), wing(-lift - 14)]


def head(mood):
    def goggle(x, side):
        shut = stroke(f"M{x + 4 * side} -10l{-8 * side} 4l{8 * side} 4", width=2.2)
        return [solid(oval(x, -6, 10, 12), EYE, shade=2), shut if mood == "straining" else eye(x + 1, -6, size=1.8)]

    mouths = {"smiling": stroke("M-4 11Q3 18 10 11", width=2),
              "straining": [inked(path("M-7 10H13Q14 17 3 17T-7 10Z", WHITE), width=1.3),
                            stroke("M0 10v7M6 10v7", width=1)],
              "puffed": inked(ellipse(3, 13, 6, 4.6, INK), path("M0 13h7v7a3.5 3.5 0 0 1-7 0Z", TONGUE), width=1.2)}
    return [stroke("M-4-20Q-6-30-12-31M8-20Q11-30 17-30", width=1.8), solid(oval(2, 0, 23, 22), "#85858f"),
            goggle(-9, -1), goggle(14, 1), mouths[mood]]


def sprites():
    yield prop("fly", SCENE, (-66, -54, 25, 27), body())
    yield prop("fly_wings", SCENE, (-61, -61, 30, 20), *map(wings, (14, 38, 66, 38)))
    for mood in ("smiling", "straining", "puffed"):
        yield prop(f"fly_{mood}", SCENE, (-23, -33, 28, 26), head(mood))
