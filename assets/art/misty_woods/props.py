"""What the hiding places and the woods round them are furnished with."""

import random

from kit import GOLD, INK, PAPER, WHITE, circle, clipped, darker, ellipse, lighter, path, rect, stroke, transform
from scenery.forms import arch, blade, form, oval, slab
from scenery.outlines import along, billow, glow, tapered
from scenery.plants import fern, flower, foliage, mushroom, tuft

GROUND = -13  # hiding places stand on the road's far verge
LAMPLIGHT, FLAME = "#ffe08a", "#fff0a8"
BARK, WOOD, STONE, MOSS, LEAVES, CREAM = "#d18d5a", "#f7b868", "#ddd5f5", "#8cf08f", "#3fd6a0", "#fff6dc"
RED, PINK, BLUE, LILAC = "#ff6663", "#ff9fc0", "#62b8f0", "#b995f5"


def firefly(x, y, size=1):
    return [glow(x, y, 11 * size, "#f4ff9a", 0.75), circle(x, y, 1.4 * size, "#fdffd9")]


def lantern(x, y, drop=10):
    """Hangs from (x, y)."""
    return transform(stroke(f"M0 {-drop}V0", "#5c4566", 1), glow(0, 11, 38, LAMPLIGHT, 0.75),
                     path("M-6 5H6L4.5 18H-4.5Z", FLAME, stroke="#5c4566", stroke_width=1.1),
                     ellipse(0, 12.5, 1.8, 3.2, "#ffb648"),
                     path("M-8 5.5Q-2 3 0-1Q2 3 8 5.5Z", "#5c4566"), rect(-5.5, 17.5, 11, 2.2, "#5c4566", 1),
                     at=(x, y + drop))


def fairy_lights(start, end, sag, count):
    middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag)
    wire = [along([start, middle, end], i / (count + 1)) for i in range(count + 2)]
    colours = (LAMPLIGHT, "#ffb8d0", "#b0f5ee")
    return [stroke("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in wire), "#5c4566", 0.8),
            [[glow(x, y + 3, 13, colours[i % 3], 0.8), ellipse(x, y + 3, 2.5, 3.2, lighter(colours[i % 3], 0.3))]
             for i, (x, y) in enumerate(wire[1:-1])]]


def window(x, y, width=20, height=20, surround="#8a5a48"):
    """Lit from within, and centred on (x, y); round if it is as high as it is wide."""
    outline = oval(x, y, width / 2) if width == height else arch(x, y + height / 2, width, height)
    return [glow(x, y, width + height, LAMPLIGHT, 0.55), path(outline, "#ffe27a"),
            clipped(path(outline, INK), circle(x - 1, y + 2, width * 0.36, "#fff6c4"),
                    stroke(f"M{x} {y - height}V{y + height}M{x - width} {y}H{x + width}", surround, 1.4)),
            path(outline, "none", stroke=surround, stroke_width=2.6, stroke_linejoin="round")]


def door(x, width, height, colour, bottom=GROUND):
    planks = [stroke(f"M{x + width * share} {bottom}v{-height}", darker(colour, 0.2), 0.9)
              for share in (-0.25, 0, 0.25)]
    hinges = [stroke(f"M{x - width / 2} {bottom - height * share}h{width * 0.3}", "#5c4566", 1.8)
              for share in (0.2, 0.6)]
    return [form(arch(x, bottom, width + 7, height + 3.5), CREAM, shade=2),
            form(arch(x, bottom, width, height), colour, planks, hinges, shade=3),
            circle(x + width * 0.3, bottom - height * 0.4, 1.9, GOLD)]


def courses(left, top, right, bottom, colour, width=22, height=12):
    """Stones or shingles of slightly unequal tones, to mark a form with."""
    chance = random.Random(left * top)
    tones = (lighter(colour, 0.2), lighter(colour, 0.1), lighter(colour, 0.12), darker(colour, 0.09))
    return [rect(x - row % 2 * width / 2, y, width - 1.6, height - 1.6, chance.choice(tones), 3)
            for row, y in enumerate(range(top, bottom, height)) for x in range(left, right + width, width)]


def scales(left, top, right, bottom, colour, size=12):
    """Rows of round tiles."""
    tiles = f"q{size / 2} {size * 0.8} {size} 0" * ((right - left) // size + 2)
    return [stroke(f"M{left - row % 2 * size / 2} {y}{tiles}", darker(colour, 0.22), 1)
            for row, y in enumerate(range(top, bottom, size * 2 // 3))]


def grain(left, top, right, bottom, colour):
    """The furrows of bark."""
    chance = random.Random(left + right)
    return [stroke(f"M{x + chance.uniform(-3, 3):.1f} {y + chance.uniform(-14, 14):.1f}q3 9 0 17"
                   f"t0 {chance.randint(8, 16)}",
                   chance.choice((darker(colour, 0.2), darker(colour, 0.14), lighter(colour, 0.18))), 1.4)
            for x in range(left + 5, right, 12) for y in range(top, bottom, 44)]


def boards(left, top, right, bottom, colour, step=11):
    return [stroke(f"M{x} {top}V{bottom}", darker(colour, 0.2), 0.9) for x in range(left + step, right, step)]


def beam(left, top, right, bottom, colour=BARK):
    return form(slab(left, top, right, bottom, 2), colour, shade=2.5)


def bough(*points, colour=BARK):
    return form(tapered(points), colour, shade=3)


def moss(x, y, width):
    """A cushion to mark a form with, dripping from y."""
    return [path(billow(x, y + 2, width / 2, 12, 11, seed=x), darker(MOSS, 0.15)),
            path(billow(x, y, width / 2, 11, 11, seed=x), MOSS)]


def ivy(*points):
    stem = [along(points, i / 11) for i in range(12)]
    return [stroke("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in stem), "#3a9470", 1.2),
            [blade(x, y, 10, 70 if i % 2 else -70, MOSS if i % 3 else LEAVES, 0.42) for i, (x, y) in enumerate(stem)]]


def crown(colour, *clumps):
    """Masses of leaves, each (x, y, half width, half height), back to front."""
    return [foliage(x, y, across, down, darker(colour, 0.1) if i % 3 == 0 else colour, seed=x)
            for i, (x, y, across, down) in enumerate(clumps)]


def stump(x, top, half):
    outline = (f"M{x - half} {top + 3}Q{x} {top - 3} {x + half} {top + 3}"
               f"Q{x + half - 2} {GROUND - 8} {x + half + 10} {GROUND}"
               f"H{x - half - 10}Q{x - half + 2} {GROUND - 8} {x - half} {top + 3}Z")
    return [form(outline, BARK, grain(x - half, top + 8, x + half, GROUND, BARK)),
            form(oval(x, top + 4, half, 4.5), "#f5d7a4", shade=1),
            ellipse(x, top + 4, half * 0.55, 2.2, "none", stroke=WOOD, stroke_width=0.9)]


def barrel(x, top, half, bottom=GROUND, colour=WOOD):
    middle, height = (top + bottom) / 2, bottom - top
    hoops = [rect(x - half - 6, top + height * share, 2 * half + 12, 3.5, "#7a6a8f") for share in (0.16, 0.74)]
    return form(f"M{x - half} {top}H{x + half}Q{x + half + 7} {middle} {x + half} {bottom}H{x - half}"
                f"Q{x - half - 7} {middle} {x - half} {top}Z",
                colour, boards(x - half - 4, top, x + half, bottom, colour, 9), hoops)


def ladder(x, top, lean=0):
    rungs = [stroke(f"M{x - 8 + lean * (y - top) / (GROUND - top):.1f} {y}h16", WOOD, 2.4)
             for y in range(top + 8, GROUND - 3, 11)]
    return [rungs, [stroke(f"M{x + side} {top}L{x + side + lean} {GROUND}", darker(WOOD, 0.15), 2.8)
                    for side in (-8, 8)]]


def sleeping_face(x, y, size=1):
    features = [stroke("M-15 0q5 5 10 0M5 0q5 5 10 0M-5 11q5 4 10 0", "#5c4566", 1.6),
                [ellipse(across, 8, 4.5, 3, PINK, opacity=0.7) for across in (-15, 15)]]
    return transform(features, at=(x, y), scale=size)


def owl(x, y, colour="#c9966b"):
    """Perches on (x, y)."""
    eyes = [[circle(across, -17, 4.4, PAPER), circle(across, -17, 2.2, INK), circle(across - 0.7, -17.8, 0.7, WHITE)]
            for across in (-4.4, 4.4)]
    return transform(form("M-9-27L-4-23H4L9-27Q13-4 5 0H-5Q-13-4-9-27Z", colour, ellipse(0, -4, 6, 8, CREAM),
                          shade=2.5), eyes,
                     path("M-1.8-14h3.6L0-10Z", "#ffb648"), stroke("M-4 0h2M2 0h2", "#ffb648", 1.8), at=(x, y))


def snail(x, y):
    return transform(stroke("M9-8l-1-6M11-8l3-5", "#e8c48f", 1),
                     form("M-12 0Q0-5 6-4Q6-11 11-10Q15-8 11 0Z", "#ffe2b0", shade=1.5),
                     form(oval(-2, -8, 7.5), PINK, stroke("M-2-8a2 2 0 1 1 2 2a4.5 4.5 0 1 1 2-6", "#d96a96", 1),
                          shade=2),
                     circle(10.5, -7, 0.8, INK), at=(x, y))


def hedgehog(x, y):
    return transform(form("M6-11L18-3Q14 1 4 0Z", "#ffe2b0", shade=1.5),
                     form("M-13 0l-3-5l4-1l-2-6l5 1l0-6l4 3l3-5l2 5l5-3l0 5l4 1Q5-6 7 0Z", "#94684f", shade=2),
                     circle(11, -5, 1, INK), circle(18, -3, 1.5, INK), at=(x, y))


def undergrowth(seed, left=-280, right=280):
    """Grass, ferns and flowers along a place's foot, which settle it into the verge."""
    chance = random.Random(seed)

    def plant(x):
        y = GROUND + chance.uniform(2, 4)
        return chance.choice(([fern(x, y, chance.uniform(17, 24), turn, LEAVES) for turn in (-38, 4, 40)],
                              [mushroom(x, y, 13, RED), mushroom(x + 9, y, 9, RED, turn=12)],
                              [flower(x, y, 16, WHITE, lean=-2), flower(x + 8, y, 12, PINK, lean=2)],
                              tuft(x, y, 13, MOSS)))

    turf = [path(billow(x, GROUND, 20, 5, 9, seed=x), chance.choice(("#4fd49a", "#5cdba0")))
            for x in range(left, right, 22)]
    return [turf, [plant(x + chance.uniform(-12, 12)) for x in range(left + 14, right - 10, 44)],
            [firefly(chance.uniform(left, right), chance.uniform(-150, -30)) for _ in range(7)]]
