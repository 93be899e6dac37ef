"""What the animals make of the vine: a ball for the cat, a bow for the fox, and a hedge that will not stop the pig."""

import math
import random

from kit import INK, WHITE, circle, clipped, darker, ellipse, group, inked, lighter, path, prop, rect, stroke, transform
from kit.svg import define
from scenery import billow, leaf, polar, tapered
from scenery.faces import face
from scenery.forms import oval, solid
from woods.vine import GREEN, PETAL, mound, vine_leaf

HEDGE = billow(0, -66, 92, 78, 15, 5)


def ball():
    """Wound like wool, with the vine's face looking out."""
    windings = [transform(stroke(f"M-34 {y}Q0 {y - 12} 34 {y}", darker(GREEN, 0.45), 1.3), turn=turn)
                for turn, rows in ((35, (-22, -15, -8)), (-50, (-20, -13)), (170, (-22, -15))) for y in rows]
    return [vine_leaf(18, -18, 20, 40), vine_leaf(-24, 10, 18, -110), solid(oval(0, 0, 31), GREEN, windings),
            inked(ellipse(0, 1, 19, 16, "#b4e25c"), width=1.2), transform(face("dizzy", GREEN), at=(0, -1), scale=0.62)]


def half_arch():
    """The left leg, from the ground up to the knot."""
    def strand(side, colour):
        def point(step):
            angle, radius = math.radians(step * 9), 1 + side * 0.075 * math.cos(step * 1.1)
            return -62 * radius * math.cos(angle) ** 0.7 if step < 10 else 0, -112 * radius * math.sin(angle), 10

        return solid(tapered([point(step) for step in range(11)], steps=3), colour, shade=2)

    blossoms = [[inked([circle(x + 4 * math.sin(i * 1.257), y + 4 * math.cos(i * 1.257), 3, PETAL) for i in range(5)],
                       width=1), circle(x, y, 2.6, WHITE)] for x, y in ((-61, -34), (-49, -76))]
    return [vine_leaf(-64, -20, 22, -62), vine_leaf(-58, -58, 22, -55), strand(1, darker(GREEN, 0.2)),
            strand(-1, GREEN), blossoms, transform(mound(), at=(-62, 0), scale=0.62)]


def bow():
    """In the pink of the vine's ruff, which stands out from the trees."""
    loop = solid("M4 0C16-26 52-40 60-18C68 8 34 18 4 4Z", PETAL, stroke("M22-16Q40-30 52-22", lighter(PETAL, 0.5), 2))
    fold = inked(path("M14 0C26-12 44-17 47-10C49-1 30 5 14 0Z", darker(PETAL, 0.36)), width=1.2)
    ribbon = solid("M2 4Q22 10 40 30L29 30L27 40Q14 20 0 12Z", PETAL, shade=2)
    return [transform(ribbon, loop, fold, scale=(side, 1)) for side in (-1, 1)]


def whirl():
    """Rings of wind round whatever is spun."""
    return [stroke(f"M{-width} {y}a{width} 9 0 0 0 {2 * width} -3", WHITE, 3, opacity=0.85,
                   stroke_dasharray=f"{width * 1.3} 9 12 9") for width, y in ((34, 26), (42, 0), (36, -26))]


def pig_shape(fill):
    """A leaping pig in plain shapes."""
    legs = [f"M{hip} -40L{foot} -14" for hip, foot in ((-26, -38), (-14, -20), (10, 16), (22, 36))]
    return [ellipse(-6, -58, 42, 30, fill), circle(30, -66, 24, fill), rect(44, -73, 22, 19, fill, 6),
            path("M14-84L15-104L30-89ZM32-89L45-101L47-80Z", fill), stroke("".join(legs), fill, 11),
            stroke("M-44-68C-58-66-64-78-57-81C-50-83-50-72-60-70Q-66-70-69-76", fill, 4)]


def hedge():
    chance = random.Random(3)
    leaves = [leaf(x + chance.uniform(-6, 6), y + chance.uniform(-6, 6), 22, x * 0.7 + chance.uniform(-35, 35),
                   chance.choice((GREEN, lighter(GREEN, 0.2), "#7fd052")), darker(GREEN, 0.3))
              for y in range(-126, 20, 17) for x in range(-90, 95, 18)]
    return [clipped(rect(-100, -160, 200, 162, INK), solid(HEDGE, darker(GREEN, 0.25), leaves, shade=7)),
            transform(mound(), at=(0, 3), scale=(1.7, 0.6))]


def holed_hedge():
    opening = define("mask", rect(-100, -160, 200, 175, WHITE), pig_shape("#000"),
                     maskUnits="userSpaceOnUse", x=-100, y=-160, width=200, height=175)
    edge = [transform(pig_shape(INK), at=polar(0, 0, 1.8, 30 * i)) for i in range(12)]
    return group(hedge(), edge, mask=opening)


def sprites():
    yield prop("vine_ball", "seq_cat", (-44, -38, 36, 34), ball())
    yield prop("vine_arch", "seq_fox", (-88, -128, 8, 7), half_arch())
    yield prop("vine_bow", "seq_fox", (-64, -33, 64, 43), bow())
    yield prop("fox_whirl", "seq_fox", (-45, -32, 45, 38), whirl())
    yield prop("hedge", "seq_pig", (-96, -150, 96, 9), hedge())
    yield prop("hedge_left", "seq_pig", (-96, -150, 1, 9), holed_hedge())
    yield prop("hedge_right", "seq_pig", (0, -150, 96, 9), holed_hedge())
