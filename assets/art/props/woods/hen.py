"""The hen of the card, her egg, and what hatches from a meal of vine."""

from kit import GOLD, PAPER, circle, clipped, darker, ellipse, inked, merged, path, prop, stroke, transform
from props.features import cheek, eye, eyes
from scenery import tapered
from scenery.forms import oval, solid
from woods.vine import PETAL

BROWN, RED, SHANK = "#d9863f", "#ec4a45", "#f6b52e"
BODY = ("M-35-22C-35-40-11-42-8-24C-6-12 2-8 14-11C20-13 22-28 30-31Q36-31 35-24Q45-27 43-17Q51-15 46-6"
        "C46 20 28 35 2 35C-28 35-42 14-35-22Z")
EGG = "M0-46C13-46 19-26 19-17C19-5 10 0 0 0S-19-5-19-17C-19-26-13-46 0-46Z"
CRACK = "M-22-20L-13-25L-7-18L0-26L7-18L13-25L22-19"


def hen(kind="open", wing=0, calling=False, sitting=False):
    """Facing right, on her feet. `wing` raises it by degrees."""
    shanks = "".join(f"M{x} 32V46M{x - 8} 47L{x} 45L{x + 5} 47" for x in (-6, 13))
    beak = "M-34-27L-48-27L-37-21L-46-13L-34-15Z" if calling else "M-34-27L-50-20L-34-15Z"
    feathers = solid("M0 0C10-9 28-4 43-7Q44 2 37 4Q38 12 29 12C22 23-2 18 0 0Z", darker(BROWN, 0.13), shade=2)
    drawing = [not sitting and [stroke(shanks, width=6.6), stroke(shanks, SHANK, 3.6)],
               merged([circle(x, y, 6, RED) for x, y in ((-30, -38), (-22, -42), (-14, -38))], width=1.5),
               inked(ellipse(-37, -10, 4.5, 7, RED), path(beak, GOLD)),
               solid(BODY, BROWN, path("M-45-50H-4V-12Q-6-1-13-7Q-17 4-23-4Q-30 5-34-4L-45-2Z", "#f4c07a")),
               transform(feathers, at=(-10, 6), turn=-wing), eye(-25, -24, kind, size=0.9), cheek(-18, -16)]
    return transform(drawing, at=(0, -34 if sitting else -49), scale=(-1, 1))


def egg():
    return solid(EGG, PAPER, [ellipse(x, y, 3, 2.4, "#b5df7a") for x, y in ((-7, -32), (8, -24), (-9, -13), (5, -8))])


def shell(toward):
    """The half of the egg above (-60) or below (10) its crack."""
    return [clipped(path(f"{CRACK}V{toward}H-22Z", PAPER), egg()), clipped(path(EGG, PAPER), stroke(CRACK))]


def chick():
    """It has the vine's curl and ruff."""
    down = "#cdeb5e"
    curl = tapered([(0, -48, 6), (2, -57, 4.4), (-2, -64, 3.6), (-8, -62, 3), (-6, -57, 2.4)])
    return [inked(path(curl, down), [transform(ellipse(0, -9, 4, 9, down), at=(side * 11, -24), turn=side * 62)
                                     for side in (-1, 1)],
                  [circle(x, -22, 4.6, PETAL) for x in (-9, 9, 0)], width=1.3),
            solid(oval(0, -37, 15, 14), down, shade=2), eyes(-7, 5, -39, "open", 0.7), cheek(-10, -33, 0.6),
            cheek(9, -33, 0.6), inked(path("M-5-34L-1-37L3-34L-1-29Z", SHANK), width=1), shell(10)]


def sprites():
    box = (-50, -100, 53, 3)
    yield prop("hen", "seq_hen", box, hen())
    yield prop("hen_flap", "seq_hen", box, hen("happy", 62, True), hen("happy", -14, True))
    yield prop("hen_strain", "seq_hen", (-50, -85, 53, 3), hen("squeezed", 20, sitting=True))
    yield prop("hen_egg", "seq_hen", (-21, -48, 21, 2), egg())
    yield prop("hen_egg_lid", "seq_hen", (-21, -16, 21, 16), transform(shell(-60), at=(0, 32)))
    yield prop("hen_chick", "seq_hen", (-30, -68, 30, 2), chick())
