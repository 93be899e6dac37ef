"""The sunny woods, from the sky to the ferns in front."""

from kit import WHITE, Sprite, circle, darker, ellipse, lighter, linear, mix, path, polygon, rect, stroke, transform
from scenery import (Wave, bush, cloud, fern, fir, flower, foliage, glow, grass_edge, mushroom, pebble, scatter, spaced,
                     stacked_layer, tapered, tree, tuft)
from scenery.sheets import world_sheets

from woods import discoveries

HAZE, LEAVES, BARK, GRASS, SAND, EARTH = "#d6f0dc", "#5fba68", "#9c7452", "#78cb58", "#f0cf94", "#a9744c"
BLOSSOMS = (WHITE, "#ffb3cf", "#ffe36e", WHITE, "#b9b2ff")
BOTTOM = 195


def background():
    sky = rect(-384, -224, 768, 448, linear((0, "#74c8f0"), (0.3, "#a9e0f3"), (0.52, "#e6f6e2"), (1, "#fdf6cf")))
    rays = [transform(polygon([(0, 0), (-width, 420), (width, 420)], linear((0, "#fffbd8", 0.4), (0.8, "#fffbd8", 0))),
                      at=(-150, -150), turn=turn)
            for turn, width in ((38, 26), (10, 34), (-20, 22), (-46, 36), (-70, 20))]
    sun = [glow(-150, -150, 140, "#fffdea", 0.8), glow(-150, -150, 62, "#fff3a8", 1), glow(-150, -150, 36, WHITE, 1)]
    return Sprite("spr_woods_background", "woods", (768, 448), [[sky, rays, sun]], soft=True)


def far_hills(period=720):
    peaks, downs = Wave(period, -112, (2, 17), (3, 10), (7, 3), seed=4), Wave(period, -78, (2, 10), (5, 5), seed=9)
    clouds = [cloud(x, y, width, shade="#e0f1fa", seed=i)
              for i, (x, y, width) in enumerate(((70, -178, 84), (300, -214, 66), (455, -166, 58), (610, -200, 104)))]
    firs = [fir(x, downs(x) + 6, 22 + 18 * size, "#a5d8c6", 0.3) for x, _, size in scatter(period, 0, 0, 46, 3)
            if x % 240 < 150]
    birds = [stroke(f"M{x} {y}q3-3 5 1q2-4 5-1", "#7ab2cf", 1) for x, y in ((196, -176), (210, -184), (219, -172))]
    strata = [[clouds, birds], peaks.band(-50, linear("#9fd0df", "#cdebe2")),
              [discoveries.windmill(430, downs(430) + 3), firs], downs.band(-20, linear("#b4e0c4", "#cdeccb"))]
    return stacked_layer("spr_woods_parallax_1", "woods", period, -246, -20, strata)


def far_trees(period=660):
    meadow = Wave(period, -37, (2, 5), (3, 3), seed=2)
    hedge = [foliage(x, -40, 34, 16 + 14 * size, "#a6dcb0", i, 0.3)
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 15, 8))]
    trees = [fir(x, -28, 92 + 34 * size, "#85c9a8", 0.5) if i % 3 == 1 else
             tree(x, -28, 78 + 42 * size, mix(("#86cd88", "#a5d67e")[i % 2], HAZE, 0.28), "#adb896", i, 0.5)
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 8, 5))]
    dots = [circle(x, y, 0.7 + size * 0.5, BLOSSOMS[i % 3])
            for i, (x, y, size) in enumerate(scatter(period, -29, -18, 70))]
    strata = [hedge, trees, meadow.band(-8, linear("#aee08e", "#93d474")), dots]
    return stacked_layer("spr_woods_parallax_2", "woods", period, -158, -8, strata)


def near_trees(period=900):
    ground = -12
    oak = [tree(60, ground, 222, LEAVES, BARK, 1), discoveries.gnome_door(60, ground - 4)]
    apple_tree = [tree(395, ground, 150, "#7cc75f", BARK, 6),
                  [discoveries.apple(395 + x, y)
                   for x, y in ((-42, -106), (-14, -136), (20, -146), (38, -100), (8, -118))]]
    beech = [tree(690, ground, 196, "#54b474", BARK, 12), discoveries.bird_house(690, -72)]
    birches = [discoveries.birch(x, ground, height, seed) for x, height, seed in ((572, 150, 3),)]
    bushes = [bush(x, ground, width, tone, i, berries) for i, (x, width, tone, berries) in enumerate((
        (122, 56, "#58b566", "#f2606b"), (260, 44, "#6cc06a", None), (440, 46, "#58b566", None),
        (640, 58, "#6cc06a", "#7d8bf0"), (830, 62, "#58b566", WHITE)))]
    strata = [[birches, oak, apple_tree, beech], [discoveries.fence(168, ground - 2), bushes]]
    return stacked_layer("spr_woods_parallax_3", "woods", period, -240, -10, strata)


def _verge(period):
    flowers = [flower(x, -15, 9 + 6 * size, BLOSSOMS[i % 5], "#f5a52f", lean=size * 5 - 2.5)
               for i, (x, _, size) in enumerate(scatter(period, 0, 0, 13, 2))]
    toadstools = [mushroom(x, -14, height, turn=turn)
                  for x, height, turn in ((204, 15, -6), (215, 9, 12), (655, 12, 5))]
    return [[tuft(x, -16, 6 + 4 * size, GRASS) for x, _, size in scatter(period, 0, 0, 34, 1)], flowers, toadstools]


def _soil(period):
    seams = [Wave(period, y, (3, 4), (7, 2), seed=y).band(BOTTOM, darker(EARTH, amount))
             for y, amount in ((52, 0.07), (92, 0.14), (140, 0.21))]
    stones = [pebble(x, y, 2 + 4 * size ** 2, mix(EARTH, "#d8b48c", 0.35 - y / 700), i)
              for i, (x, y, size) in enumerate(scatter(period, 34, 185, 60, 6))]
    root = [path(tapered(points), "#bb8a5a") for points in (((0, 0, 5), (3, 14, 3.4), (1, 25, 2), (5, 36, 0.6)),
                                                            ((2, 10, 2.6), (-5, 18, 1.8), (-9, 27, 0.5)),
                                                            ((2, 16, 2), (9, 20, 1.4), (13, 26, 0.5)))]
    roots = [transform(root, at=(x, 16), scale=(size * (-1) ** i, size))
             for i, (x, size) in enumerate(((70, 1), (160, 0.7), (372, 0.8), (450, 1.1), (610, 0.9), (790, 0.75)))]
    return [[rect(-2, 12, period + 4, BOTTOM, EARTH), seams], [stones, roots],
            [discoveries.burrow(250, 62), discoveries.worm(520, 52), discoveries.ammonite(720, 66)]]


def road(period=840):
    grit = [ellipse(x, y, 1.2 + 2.6 * size, 0.6 + 0.6 * size, darker(SAND, 0.1) if i % 2 else lighter(SAND, 0.45))
            for i, (x, y, size) in enumerate(scatter(period, -5, 5, 56, 3))]
    near_edge = Wave(period, 8, (9, 0.8), (16, 0.5))
    strata = [*_soil(period), grass_edge(period, 12, 23, darker(EARTH, 0.2), 15, 5, 2),
              rect(-2, -14, period + 4, 26, SAND), grass_edge(period, -14, -10, darker(SAND, 0.1), 14, 3.5, 1),
              grass_edge(period, -18, -12, GRASS, 14, 3.5, 1), [grit, _verge(period)],
              grass_edge(period, 11, 19, "#53b04b", 15, 5, 2), near_edge.band(13, "#6cc554"),
              grass_edge(period, 12, 13, "#6cc554", 11, 3, 5),
              [tuft(x, 11, 6 + 2 * size, "#6cc554") for x, _, size in scatter(period, 0, 0, 17, 7)]]
    return stacked_layer("spr_woods_running", "woods", period, -36, BOTTOM, strata)


def front_flowers(period=620):
    def clump(x, seed):
        blades = [path(tapered([(x + i * 3, 150, 6), (x + i * 6, 115, 5), (x + i * 12, 84 + abs(i) * 7, 0.6)]),
                       "#4aa656")
                  for i in range(-2, 3)]
        return [blades, [flower(x + across, top + 34, 34, BLOSSOMS[(seed + i) % 5], "#f5a52f", "#4aa656", 6, across / 4)
                         for i, (across, top) in enumerate(((-13, 88), (12, 79)))]]

    hedge = [foliage(x, 120, 40, 22 + 8 * size, "#47a45a", i)
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 13))]
    strata = [[clump(x, i) for i, x in enumerate(spaced(period, 3, 3))],
              grass_edge(period, 160, 116, "#3f965c", 20, -6), hedge]
    return stacked_layer("spr_woods_parallax_5", "woods", period, 66, 160, strata)


def front_bushes(period=700):
    tone = "#2f8a55"
    bushes = [foliage(x, y, width, width * 0.7, tone, i, 0.75)
              for i, (x, y, width) in enumerate(((30, 120, 52), (86, 136, 44), (400, 126, 50), (350, 142, 40)))]
    strata = [bushes, grass_edge(period, BOTTOM, 142, "#2c7f58", 40, -12, 3)]
    return stacked_layer("spr_woods_parallax_4", "woods", period, 78, BOTTOM, strata)


def front_ferns(period=880):
    def plant(x):
        fronds = [fern(x + turn / 6, 150, length, turn, "#1d6649") for turn, length in ((-36, 72), (-8, 84), (22, 78))]
        return [fronds, foliage(x, 172, 56, 44, "#1d6649", x, 0.4)]

    return stacked_layer("spr_woods_parallax_6", "woods", period, 60, BOTTOM, [[plant(610), plant(170)]])


def sprites():
    return [background(), far_hills(), far_trees(), near_trees(), road(), front_flowers(), front_bushes(),
            front_ferns()]


def contact_sheets(art):
    back = [f"spr_woods_{name}" for name in ("parallax_1", "parallax_2", "parallax_3", "running")]
    front = {"spr_woods_parallax_5": 84, "spr_woods_parallax_4": 75, "spr_woods_parallax_6": 110}
    return world_sheets(art, "woods", "spr_woods_background", back, front, "spr_obstacle_vine", "spr_end_tree_trunk")
