"""The country that runs past behind the level cards. Both layers hang from the bottom of the view."""

from kit import circle, darker, ellipse, lighter, linear, path, rect, stroke, transform
from scenery import Wave, bush, fir, flower, grass_edge, mushroom, scatter, stacked_layer, tree, tuft
from woods.discoveries import fence, windmill
from woods.world import BLOSSOMS, GRASS, SAND


def cottage(x, y, roof):
    return transform(rect(5, -27, 4, 9, "#d9b8a8"), rect(-12, -14, 24, 14, "#fbf3dc"), rect(5, -14, 7, 14, "#e9e0c8"),
                     path("M-15-13L-9-24H9L15-13Z", roof), rect(-8, -9, 5, 9, "#b99a8c", 2),
                     rect(0, -10, 4.5, 4.5, "#9fd0e2", 1), at=(x, y))


def lamb(x, y):
    wool = [circle(across, up, 3, "#fffdf4") for across, up in ((-3, -5), (0, -6.4), (3, -5), (0, -4))]
    return transform(stroke("M-3-3v3M3-3v3", "#8a8498", 1), wool, ellipse(6, -6, 2.2, 1.8, "#8a8498"), at=(x, y))


def far_ground(period=1024):
    peaks, downs = Wave(period, -142, (3, 14), (5, 8), seed=4), Wave(period, -108, (3, 10), (7, 4), seed=9)
    fields, meadow = Wave(period, -78, (4, 8), (6, 4), seed=2), Wave(period, -50, (3, 4), (8, 2), seed=6)
    firs = [fir(x, downs(x) + 5, 18 + 16 * size, "#9dd3be", 0.3) for x, _, size in scatter(period, 0, 0, 60, 3)
            if x % 256 < 130]
    farms = [windmill(200, downs(200) + 3), windmill(730, downs(730) + 3),
             [cottage(x, fields(x) + 3, roof) for x, roof in ((90, "#e8958c"), (470, "#8fb4e0"), (500, "#e8958c"),
                                                              (860, "#e8b87c"))]]
    trees = [tree(x, meadow(x) + 4, 44 + 30 * size, ("#7fcb7c", "#9bd572")[i % 2], "#a8a07c", i, 0.7)
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 10, 5))]
    lambs = [lamb(x, fields(x) + drop) for x, drop in ((290, 14), (308, 19), (330, 13), (640, 15), (662, 18))]
    near = [[fence(x, -36) for x in (140, 560, 900)],
            [bush(x, -34, 30 + 16 * size, "#6cc06a", i, BLOSSOMS[i % 5])
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 8, 7))]]
    strata = [peaks.band(-90, linear("#9fd0e2", "#cdebe2")), firs, downs.band(-60, linear("#b4e0c0", "#cdeccb")), farms,
              fields.band(-40, linear("#c4e89a", "#b4e290")), [lambs, trees], meadow.band(-22, "#9cdc72"), near]
    return stacked_layer("spr_chill_zone_ground_far", "hub", period, -170, -22, strata)


def ground(period=256):
    grit = [ellipse(x, y, 2 + 4 * size, 0.6 + 0.5 * size, darker(SAND, 0.1) if i % 2 else lighter(SAND, 0.5))
            for i, (x, y, size) in enumerate(scatter(period, -38, -21, 26, 3))]
    verge = [[tuft(x, -47, 6 + 4 * size, GRASS) for x, _, size in scatter(period, 0, 0, 10, 1)],
             [flower(x, -46, 9 + 5 * size, BLOSSOMS[i % 5], "#f5a52f", lean=-2)
              for i, (x, _, size) in enumerate(scatter(period, 0, 0, 4, 2))], mushroom(120, -45, 10)]
    strata = [rect(-2, -46, period + 4, 40, SAND), grass_edge(period, -46, -42, darker(SAND, 0.1), 14, 3.5, 1),
              grass_edge(period, -50, -44, GRASS, 14, 3.5, 1), [grit, verge],
              grass_edge(period, -6, -17, "#6cc554", 12, -3, 5)]
    return stacked_layer("spr_chill_zone_ground", "hub", period, -66, -8, strata)


def sprites():
    return [far_ground(), ground()]
