"""The pastel sky, and the rainbow road over its clouds."""

from kit import WHITE, Sprite, clipped, linear, path, rect, stroke
from scenery import Wave, billow, cloud, glow, grass_edge, scatter, sparkle, stacked_layer
from scenery.sheets import world_sheets

from sky import discoveries
from sky.discoveries import RAINBOW

BOTTOM = 195


def puff(x, y, radius_x, radius_y, light, shade, seed=0):
    """A heap of cloud: bright along its top, with a softer heap nestling in it."""
    lobes = max(8, round((radius_x + radius_y) / 8))
    outline = billow(x, y, radius_x, radius_y, lobes, seed, 0.56)
    hollow = billow(x + radius_x * 0.12, y + radius_y * 0.42, radius_x * 0.95, radius_y * 0.85, lobes + 1, seed + 1,
                    0.56)
    return [path(outline, light), clipped(path(outline, "#000"), path(hollow, linear((0, shade), (0.6, shade, 0.2))))]


def bank(period, y, count, height, light, shade, seed):
    """A row of heaps that touch."""
    width = period / count * 0.95
    heaps = [(x, y - 0.4 * height * size, width, height * (0.8 + 0.4 * size)) for x, _, size in
             scatter(period, 0, 0, count, seed)]
    return [puff(*heap, light, shade, seed + i) for i, heap in enumerate(heaps)]


def background():
    sky = rect(-384, -224, 768, 448, linear((0, "#98a6f0"), (0.22, "#b9b6f7"), (0.42, "#edc4f0"), (0.58, "#ffd9dc"),
                                            (0.7, "#ffeccf"), (1, "#d5c8f7")))
    glows = [glow(-250, -110, 220, "#b0f0f5", 0.4), glow(190, 20, 220, "#fff6d0", 0.55)]
    return Sprite("spr_uni_parallax_0", "uni", (768, 448), [[sky, glows]], soft=True)


def rainbows(period=900):
    stars = [sparkle(x, y, 1.6 + 3 * size ** 2, "#fffbe8") for x, y, size in scatter(period, -270, -150, 34, 2)]
    keep = [discoveries.castle(545, -104), puff(545, -94, 58, 15, "#fff3fa", "#f0d5f2", 3)]
    strata = [[stars, discoveries.sleeping_moon(400, -208)],
              [discoveries.rainbow(190, -30, 165, 7.5, 0.28), discoveries.rainbow(745, -30, 86, 5, 0.4), keep],
              bank(period, -38, 14, 28, "#fff5f0", "#fde2e6", 4)]
    return stacked_layer("spr_uni_parallax_1", "uni", period, -278, -10, strata)


def far_clouds(period=760):
    drifting = [cloud(x, y, width, "#fff8fd", "#ecd6f7", i)
                for i, (x, y, width) in enumerate(((60, -178, 86), (300, -128, 54), (500, -204, 70), (680, -136, 62)))]
    balloons = [discoveries.balloon(215, -196, 0.62, "#8fd5ee"), discoveries.balloon(610, -170, 0.85, "#ff9fbd")]
    strata = [[drifting, balloons], bank(period, -16, 11, 27, "#fbdff2", "#f2c8ec", 9)]
    return stacked_layer("spr_uni_parallax_2", "uni", period, -228, -8, strata)


def islands(period=840):
    heaps = [puff(x, -22, width, height, "#ddd0fa", "#c9bcf4", x)
             for x, width, height in ((30, 52, 40), (92, 44, 22), (370, 56, 24), (590, 40, 20), (650, 54, 36))]
    strata = [[discoveries.island(95, -108, 1, 0), discoveries.island(740, -92, 0.75, 1)], heaps]
    return stacked_layer("spr_uni_parallax_3", "uni", period, -166, -8, strata)


def road(period=720):
    lanes = [Wave(period, -11 + 3.8 * i, (4, 0.9)).band(16, colour) for i, colour in enumerate(RAINBOW)]
    glitter = [sparkle(x, y, 1.4 + 1.4 * size) for x, y, size in scatter(period, -8, 8, 22, 1)]
    wands = [discoveries.star_wand(x, -16, 9 + 8 * size, ("#ffdf70", "#ff9fc4", "#8fd5f5")[i % 3])
             for i, (x, _, size) in enumerate(scatter(period, 0, 0, 8, 5))]
    depths = rect(-2, 20, period + 4, BOTTOM, linear((0, "#c4b6f4"), (0.3, "#b5c2f8"), (0.8, "#a9d3f8")))
    trinkets = [[stroke(f"M{x:.1f} 36V{y:.1f}", "#ece6ff", 0.7), discoveries.plump_star(x, y, 4 + 2 * size, "#fff0a0")]
                for x, y, size in scatter(period, 58, 76, 9, 3)]
    strata = [depths,
              [trinkets, [sparkle(x, y, 1 + 2 * size, "#f3f0ff") for x, y, size in scatter(period, 56, 110, 24, 7)]],
              wands, grass_edge(period, -4, -14, WHITE, 20, -6, 2), *lanes, glitter,
              grass_edge(period, 20, 40, "#ddd2fa", 38, 11, 6), grass_edge(period, 20, 29, "#f1eafe", 30, 10, 8),
              grass_edge(period, 21, 15, WHITE, 22, -5, 4), grass_edge(period, 18, 22, WHITE, 26, 8, 3)]
    return stacked_layer("spr_uni_running", "uni", period, -40, BOTTOM, strata)


def front_bank(period=680):
    strata = [grass_edge(period, 170, 122, "#f7cdeb", 30, -8), bank(period, 122, 11, 28, "#ffe6f4", "#f7cdeb", 2)]
    return stacked_layer("spr_uni_parallax_4", "uni", period, 72, 170, strata)


def front_heaps(period=860):
    heaps = [puff(x, y, width, height, WHITE, "#e6e0fb", x)
             for x, y, width, height in ((110, 128, 62, 46), (176, 144, 52, 34), (560, 136, 66, 42))]
    strata = [heaps, grass_edge(period, BOTTOM, 152, WHITE, 54, -15, 1),
              grass_edge(period, BOTTOM, 180, "#f1edfd", 44, -10, 5)]
    return stacked_layer("spr_uni_parallax_5", "uni", period, 74, BOTTOM, strata)


def sprites():
    return [background(), rainbows(), far_clouds(), islands(), road(), front_bank(), front_heaps()]


def contact_sheets(art):
    back = [f"spr_uni_{name}" for name in ("parallax_1", "parallax_2", "parallax_3", "running")]
    front = {"spr_uni_parallax_4": 84, "spr_uni_parallax_5": 75}
    return world_sheets(art, "sky", "spr_uni_parallax_0", back, front, "spr_obstacle_darkcloud", "spr_end_cloud")
