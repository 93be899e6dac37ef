"""The peanut of the card, and the tree that grows from it."""

from kit import clipped, ellipse, lighter, path, prop, stroke, transform
from scenery import billow
from scenery.forms import solid
from woods.vine import vine_leaf

HUSK, BARK, LEAVES = "#f5b13b", "#a4693f", "#5cc257"
OUTLINE = ("M0-54C17-54 25-41 24-28C23-14 17-10 17-1C17 8 26 14 26 30C26 46 14 54 0 54"
           "S-26 46-26 30C-26 14-17 8-17-1C-17-10-23-14-24-28C-25-41-17-54 0-54Z")
CRACK = "M-30 0L-12-4L-6 3L0-5L6 3L12-4L30 0"
DIMPLES = ((6, -40), (14, -32), (4, -27), (12, -19), (2, -10), (6, 12), (15, 22), (4, 26), (13, 36), (-6, 38), (-9, 22))


def peanut():
    """Upright about its middle, 108 long."""
    return solid(OUTLINE, HUSK, [ellipse(x, y, 2, 3.6, "#d9800f") for x, y in DIMPLES],
                 stroke("M-15-28Q-15-38-9-43M-18 30Q-18 22-14 17", lighter(HUSK, 0.55), 3.4), shade=6)


def husk(toward):
    """The half above (-60) or below (60) the crack."""
    return [clipped(path(f"{CRACK}V{toward}H-30Z", HUSK), peanut()), clipped(path(OUTLINE, HUSK), stroke(CRACK))]


def trunk():
    return [vine_leaf(6, -52, 24, 62), vine_leaf(-6, -34, 22, -60),
            solid("M-11 0C-6-30-12-60-7-100H7C4-60 12-30 11 0Z", BARK,
                  stroke("M-2-10q2-10 0-20M2-48q-2-10-1-18", "#7c4b34", 1.4))]


def crown():
    """Hung with nuts. Its top is 34 above the origin."""
    nuts = ((-42, 22, 18), (-14, 29, -8), (18, 28, 10), (44, 20, -20))
    return [solid(billow(0, 0, 64, 34, 11, 3), LEAVES, path(billow(-14, -14, 36, 15, 8, 1), lighter(LEAVES, 0.25)),
                  stroke("M18-8q4 5 9 1M-36 6q4 5 9 1M-4 8q4 5 9 1M36 2q4 5 9 1", "#35934a", 1.5), shade=7),
            [transform(peanut(), stroke(OUTLINE, width=4.6), at=(x, y), turn=turn, scale=0.3) for x, y, turn in nuts]]


def sprites():
    yield prop("nut", "seq_nut", (-28, -56, 28, 56), peanut())
    yield prop("nut_lid", "seq_nut", (-28, -29, 28, 33), transform(husk(-60), at=(0, 27)))
    yield prop("nut_pot", "seq_nut", (-28, -61, 28, 2), transform(husk(60), at=(0, -54)))
    yield prop("nut_trunk", "seq_nut", (-30, -102, 32, 2), trunk())
    yield prop("nut_crown", "seq_nut", (-70, -42, 70, 48), crown())
