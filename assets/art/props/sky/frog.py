"""The frog: the head of its picture, a body to ride on, and a long tongue."""

from characters.pen import form, gleam, oval, tube
from kit import INK, circle, clipped, darker, ellipse, path, prop, rect, stroke
from props.features import eye
from props.sky.parts import band
from scenery.faces import BLUSH, THROAT, TONGUE
from scenery.forms import solid

SCENE = "seq_frog"
GREEN, BELLY, SPOT = "#b5d41c", "#eef5b0", "#8db417"


def foot(x, y, reach, colour=GREEN):
    """Three round toes that point `reach` to the right."""
    toes = [(x + reach * share, y + drop) for share, drop in ((0.8, -6), (1.1, -1.5), (0.7, 2))]
    sole = f"M{x} {y - 4}" + "".join(f"L{toe_x} {toe_y}" for toe_x, toe_y in toes) + f"L{x} {y + 3}Z"
    return form([sole] + [oval(*toe, 3.6) for toe in toes], colour, depth=1)


def trunk(outline):
    spots = [ellipse(x, y, size, size * 0.7, SPOT) for x, y, size in ((-22, -47, 5), (-6, -50, 3.5), (-37, -38, 3.5))]
    return solid(outline, GREEN, ellipse(22, -14, 27, 19, BELLY), spots)


def sitting():
    """Its back is 54 above the origin, and its head belongs at (30, -56)."""
    far = darker(GREEN, 0.15)
    return [tube("M36-30L41-5", far, 8), foot(40, -2, 13, far),
            trunk("M-52-14C-56-48-24-60 14-56C46-52 50-20 30-8C10 2-44 2-52-14Z"),
            solid("M-50-8C-62-30-34-44-16-30C-6-20-12-8-24-4Z", GREEN, ellipse(-36, -25, 5, 3.5, SPOT)),
            foot(-44, -2, 30), tube("M12-30Q7-16 15-5", GREEN, 8), foot(13, -2, 14)]


def leaping():
    far = darker(GREEN, 0.15)
    return [tube("M-30-24L-54-2L-72 8", far, 10), foot(-70, 9, -18, far), tube("M34-26L58-16", far, 8),
            foot(57, -15, 13, far), trunk("M-52-26C-50-52-20-58 14-56C46-52 50-24 30-14C10-6-48-4-52-26Z"),
            tube("M-56-18L-82-8", GREEN, 9), solid("M-24-36C-44-46-66-26-62-14C-48-8-18-16-24-36Z", GREEN),
            foot(-80, -7, -18), tube("M14-28Q22-12 38-6", GREEN, 8), foot(37, -4, 14)]


def head(mood):
    """The mouth is 10 below the origin."""
    puffed = [oval(side * 29, 13, 16) for side in (-1, 1)] if mood == "croaking" else []
    skull = form([oval(0, 2, 39, 28), oval(-20, -24, 14), oval(20, -24, 14), *puffed], GREEN, depth=3.5)
    eyes = [stroke(f"M{x - 6} -22q6-9 12 0", width=2.6) if mood == "croaking" else eye(x, -24, size=1.6)
            for x in (-20, 20)]
    opening = {"smiling": "M-25 5Q0 14 25 5C22 23-22 23-25 5Z", "gaping": "M-24 2Q0 0 24 2C24 32-24 32-24 2Z",
               "croaking": oval(0, 12, 7, 6)}[mood]
    mouth = [path(opening, THROAT), clipped(path(opening, INK), ellipse(0, 21, 19, 10, "#ff6a2b")), stroke(opening)]
    return [skull, eyes, [circle(x, -5, 1.6, INK) for x in (-6, 6)], mouth, gleam("M-30-27q1-6 7-8", 2),
            [ellipse(x, 0, 5, 3.4, BLUSH, opacity=0.8) for x in (-30, 30)]]


def sprites():
    yield prop("frog_sitting", SCENE, (-58, -61, 62, 7), sitting())
    yield prop("frog_leaping", SCENE, (-107, -60, 79, 18), leaping())
    for mood in ("smiling", "croaking", "gaping"):
        yield prop(f"frog_{mood}", SCENE, (-48, -41, 48, 33), head(mood))
    yield prop("frog_tongue", SCENE, (0, -6, 100, 6), [band("M0 0H100", INK, 10), rect(0, -3.4, 100, 6.8, TONGUE)])
    yield prop("frog_tongue_tip", SCENE, (-12, -11, 12, 11), solid(oval(0, 0, 10, 9), TONGUE, shade=2))
