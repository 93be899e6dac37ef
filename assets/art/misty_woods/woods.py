"""The misty woods at dusk. The game dims this level, so its colours are strong, and the distance is kept
deep enough for the hiding places to shine against it."""

import random

from kit import WHITE, Sprite, circle, ellipse, inked, layer, linear, mix, path, rect, stroke, transform
from misty_woods.dolls import head
from misty_woods.props import BARK, LAMPLIGHT, LEAVES, LILAC, MOSS, PINK, firefly, grain, ivy, lantern, moss, owl, snail
from scenery.festive import bunting, podium_sprite, rosette, sparkle
from scenery.forms import form, oval
from scenery.land import Wave, cloud, grass_edge, pebble, scatter, spaced, stacked_layer
from scenery.outlines import glow, tapered
from scenery.plants import bush, fern, fir, flower, mushroom, tree, tuft

GROUP = "mw"
MIST = "#cdbcff"


def wisps(period, top, bottom, count, strength, thickness=22):
    """Banks of mist. They keep off the period's ends, where two tiles overlap and would show a denser line."""
    reach = 110
    return [transform(glow(0, 0, reach, MIST, strength), at=(reach + x, y), scale=(1, thickness / reach))
            for x, y, _ in scatter(period - 2 * reach, top, bottom, count, seed=count)]


def sky():
    """Drawn on the view's centre row."""
    period = 820
    dusk = linear((0, "#3438b8"), (0.26, "#5f58e0"), (0.42, "#b877f0"), (0.51, "#ffa0d6"), (0.58, "#ffd9a0"))
    stars = [sparkle(x, y, 1.6 + 2.6 * size * size, "#fffbe0") for x, y, size in scatter(period, -220, -50, 46, seed=4)]
    moon = [glow(430, -96, 96, "#fff6d6", 0.7), circle(430, -96, 25, "#fffbe3"),
            [circle(x, y, radius, "#f5e9cf")
             for x, y, radius in ((420, -104, 5), (438, -88, 6.5), (440, -108, 3), (418, -86, 2.5))]]
    clouds = [cloud(x, y, width, "#e0a5fa", "#bd8af5", seed)
              for seed, (x, y, width) in enumerate(((120, -62, 110), (474, -68, 84), (650, -40, 70)))]
    return stacked_layer("spr_mw_background", GROUP, period, -224, 170,
                         [rect(-2, -224, period + 4, 394, dusk), stars, moon, clouds], soft=True)


def far_firs():
    period, chance = 540, random.Random(1)
    hill = Wave(period, -66, (1, 12), (3, 5), seed=2)
    firs = [fir(x, hill(x) + 14, chance.uniform(44, 84), "#9a7cf0", contrast=0.25) for x in spaced(period, 24, seed=1)]
    return stacked_layer("spr_mw_parallax_1", GROUP, period, -156, -14,
                         [firs, hill.band(-14, linear("#a585f2", MIST, MIST))])


def misty_trees():
    period, chance = 700, random.Random(5)
    trees = [tree(x, -30, chance.uniform(125, 165), "#6a78e6", "#5f62cf", seed=i, contrast=0.3) if i % 3 == 1
             else fir(x, -28, chance.uniform(95, 160), "#6470de", contrast=0.4)
             for i, x in enumerate(spaced(period, 8, seed=3))]
    bank = Wave(period, -44, (2, 5), (5, 2), seed=1)
    return stacked_layer("spr_mw_parallax_2", GROUP, period, -206, -22,
                         [trees, bank.band(-22, linear("#8f96f2", MIST)), wisps(period, -84, -48, 9, 0.55, 28)])


def thicket():
    period, chance = 640, random.Random(8)
    bushes = [bush(x, -24, chance.uniform(46, 78), "#4aa5d6", seed=i, contrast=0.5)
              for i, x in enumerate(spaced(period, 8, seed=6))]
    bluebells = [[glow(x, -48, 15, "#e6f5ff", 0.6), flower(x, -26, 22, "#e6f0ff", "#fff3b0", "#6fa8bd", lean=3)]
                 for x in spaced(period, 7, seed=2)]
    fireflies = [firefly(x, y, 0.7 + size / 2) for x, y, size in scatter(period, -88, -44, 9, seed=3)]
    bank = Wave(period, -33, (3, 2), (7, 1.5))
    return stacked_layer("spr_mw_parallax_3", GROUP, period, -104, -20,
                         [bushes, bluebells, bank.band(-20, "#42b0bd"), fireflies])


def road():
    """Drawn 8 below the ground line."""
    period, grass = 600, "#4fd49a"
    stones = [pebble(x, y, 3 + 4 * size, "#fff0e0", seed=i)
              for i, (x, y, size) in enumerate(scatter(period, -11, 3, 20, seed=1))]
    tufts = [tuft(x, y, 7 + 5 * size, mix("#66e6b0", "#33adb0", y / 110))
             for x, y, size in scatter(period, 26, 120, 44, seed=5)]
    daisies = [flower(x, y, 8 + 4 * size, WHITE if size < 0.6 else PINK, stem="#3a9480")
               for x, y, size in scatter(period, 28, 84, 13, seed=9)]
    strata = [rect(-2, 0, period + 4, 142, linear("#36bd9c", "#2690a5", "#2668a5")),
              rect(-2, -22, period + 4, 34, linear("#f2c4b8", "#ffdcb8")),
              stones, grass_edge(period, -24, -19, grass, depth=3, seed=2),
              grass_edge(period, -22, -24, grass, 11, depth=-3, seed=4),
              grass_edge(period, 12, 15, grass, seed=3), grass_edge(period, 14, 9, grass, 13, depth=-3, seed=7),
              tufts, daisies]
    return stacked_layer("spr_mw_running", GROUP, period, -30, 142, strata)


def ground_mist():
    """Drawn 38 above the ground line; the wisps drift past under the hero's feet."""
    period = 820
    return layer("spr_mw_parallax_5", GROUP, period, 38, 92, [wisps(period, 58, 72, 4, 0.4, 18)], soft=True)


def glowing_toadstools():
    """Drawn 32 below the ground line."""
    period = 780

    def clump(x, y, cap):
        return [[fern(x, y, 34, turn, "#1c7a96") for turn in (-52, -18, 22, 55)], glow(x, y - 12, 34, cap, 0.6),
                mushroom(x - 4, y + 2, 22, cap, turn=-8), mushroom(x + 12, y + 3, 14, cap, turn=14),
                tuft(x + 2, y + 5, 9, "#1c7a96")]

    clumps = [clump(x, y, cap) for x, y, cap in ((90, 44, "#9ff0ff"), (340, 56, "#ffb8e0"), (590, 40, "#d0b8ff"))]
    return layer("spr_mw_parallax_4", GROUP, period, -8, 80, [clumps])


def near_ferns():
    period = 860
    clumps = [[[fern(x + turn / 3, 146, length, turn, "#1c4a8a") for turn in (-58, -30, -6, 20, 50)],
               bush(x, 152, 120, "#1c4a8a", seed=x, contrast=0.3),
               firefly(x + 34, 80, 1.4)] for x, length in ((150, 74), (560, 62))]
    return layer("spr_mw_parallax_6", GROUP, period, 60, 150, [clumps])


def old_stump(phase):
    """The level's end: what is left of a great tree, with lanterns in its last two branches."""
    branches = [inked(path(tapered([(side * 46, -26, 11), (side * 56, -66, 8), (side * 50, -100, 6),
                                    (side * 58, -120, 3.5)]), BARK))
                for side in (-1, 1)]
    outline = "M-53-28H53Q52-8 66 1Q50 4 40 0Q26 6 12 1Q-6 6-22 1Q-44 5-66 1Q-52-8-53-28Z"
    flicker = [glow(side * 38, -78, 26 + 3 * ((phase * 4 + side) % 3), LAMPLIGHT, 0.4) for side in (-1, 1)]
    return [bunting((-52, -112), (52, -112), 7, 7, phase),
            [stroke(f"M{side * 53} -88l{-side * 15} -5", "#8a5a48", 2.6) for side in (-1, 1)],
            branches, flicker, lantern(-39, -93, 3), lantern(39, -93, 3),
            form(outline, BARK, grain(-60, -36, 60, 0, BARK), moss(-40, -24, 40), edge=0), inked(path(outline, "none")),
            inked(path(oval(0, -30, 54, 5.5), "#f5d7a4")),
            ellipse(0, -30, 34, 2.8, "none", stroke="#dca468", stroke_width=1),
            rosette(0, -15, 9, LILAC), mushroom(42, 3, 15), mushroom(-52, 4, 11), tuft(28, 5, 8, MOSS)]


def signpost():
    """Where the level begins: a lamp post, and an arrow that shows whom the woods are hiding."""
    post = form(tapered([(0, 0, 13), (-3, -60, 9), (0, -128, 7), (16, -150, 6), (40, -146, 4.5), (46, -136, 3)]), BARK,
                shade=3)
    arrow = form("M-30-104H34L52-84L34-64H-30L-24-84Z", "#ffd9a0",
                 [stroke(f"M-30 {y}H52", "#e6b070", 0.8) for y in (-91, -77)],
                 transform(head(laughing=True), at=(6, -78), scale=0.9), shade=3)
    return [post, ivy((2, -2), (-6, -30), (0, -58)), arrow, lantern(46, -136, 5), owl(12, -152),
            bush(-22, 2, 52, LEAVES, berries=PINK), mushroom(22, 2, 20), mushroom(37, 2, 13, turn=10), snail(60, 2)]


def sprites():
    yield from (sky(), far_firs(), misty_trees(), thicket(), road(), ground_mist(), glowing_toadstools(), near_ferns())
    yield Sprite("spr_mw_signpost", GROUP, (144, 190), [signpost()], origin=(56, 184))
    yield podium_sprite("spr_end_tree_dead", GROUP, old_stump)
