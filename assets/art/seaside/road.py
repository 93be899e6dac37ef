"""The seaside road, layer by layer. All is drawn with the road's ground line at y = 0."""

from kit import (GOLD, PAPER, WHITE, ContactSheet, Sprite, circle, darker, ellipse, lighter, linear, mix, path, radial,
                 rect, stroke, transform)
from scenery import Wave, bunting, bush, cloud, glow, grass_edge, leaf, pebble, scatter, spaced, stacked_layer
from seaside import beach
from seaside.beach import CORAL, PINK, SAND, SKY_BLUE, TURQUOISE, WOOD
from seaside.truck import AXLES, WHEEL_RADIUS

HORIZON = -128
VIEW_CENTRE = -100
# The height at which the game draws each layer.
LINES = {"spr_ft_background": -36, "spr_ft_parallax_1": -44, "spr_ft_parallax_2": -44, "spr_ft_parallax_3": -25,
         "spr_ft_running": -44, "spr_ft_parallax_6": -27, "spr_ft_parallax_5": 0}


def road_layer(name, period, top, bottom, strata):
    line = LINES[name]
    return stacked_layer(name, "ft", period, top - line, bottom - line,
                         [transform(stratum, at=(0, -line)) for stratum in strata])


def sky():
    air = linear((0, "#4aa8e2"), (0.26, "#8acdea"), (0.44, "#f0e6cc"), (1, "#f0e6cc"))
    sun = [glow(150, -136, 120, WHITE, 0.45), glow(150, -136, 62, "#fbeab0", 0.9),
           circle(150, -136, 23, radial((0.85, "#fff0a8"), (1, "#fff0a8", 0)))]
    return Sprite("spr_ft_sky", "ft", (768, 448), [[rect(-384, -224, 768, 448, air), sun]], soft=True)


def clouds(period=900):
    puffs = [cloud(x, y, width, seed=i) for i, (x, y, width) in
             enumerate(((70, -222, 104), (250, -256, 70), (420, -208, 86), (610, -244, 118), (790, -204, 62)))]
    gulls = [beach.gull(*place) for place in ((160, -240, 15), (180, -229, 11), (715, -262, 14), (520, -226, 12))]
    return road_layer("spr_ft_background", period, -292, -200, [puffs, gulls])


def island(x, width, height, colour):
    outline = "M-50 0C-40-6-34-24-18-25C-4-26 0-14 12-15C28-17 38-6 50 0Z"
    shade = path("M-18-25C-4-26 0-14 12-15C28-17 38-6 50 0H8Q-8-6-18-25Z", mix(colour, "#5f9fc4", 0.25))
    return transform(path(outline, colour), shade, path("M-55 1Q0-5 55 1Q0 3-55 1Z", "#fbeec6"),
                     at=(x, HORIZON + 2), scale=(width / 100, height / 25))


def sea(period=900):
    water = rect(-2, HORIZON, period + 4, 70, linear("#7fcdea", "#45b9dc", "#56d3d6"))
    glints = [stroke(f"M{x:.1f} {y:.1f}q{2 + 3 * size:.1f} 2.4 {4 + 6 * size:.1f} 0q{2 + 3 * size:.1f} 2.4 "
                     f"{4 + 6 * size:.1f} 0", WHITE, 0.9, opacity=0.6)
              for x, y, size in scatter(period, HORIZON + 7, -82, 64, seed=3)]
    land = [island(80, 150, 26, "#a5d8c0"), beach.lighthouse(53, HORIZON - 21, 46), island(430, 120, 22, "#b4dcd6"),
            island(620, 190, 38, "#a5d8c0"), beach.palm(650, HORIZON - 16, 26, 6, "#86cbaa", "#c7b8a4", 15)]
    afloat = [beach.sailing_boat(250, -112, 30, CORAL), beach.sailing_boat(500, -120, 19, GOLD), beach.whale(370, -100),
              beach.sailing_boat(800, -106, 34, "#f59a5b")]
    return road_layer("spr_ft_parallax_1", period, -198, -62, [water, glints, land, afloat])


def shore(period=800):
    tide = Wave(period, -74, (2, 3), (7, 1.6), seed=2)
    surf = [tide.band(-30, "#9be9e0", drop=-7), stroke(tide.line(-7), WHITE, 1.2, opacity=0.7), tide.band(-30, WHITE),
            tide.band(-30, "#e0c796", drop=3), tide.band(-26, "#f0dba6", drop=8)]
    bathers = [[beach.towel(x + 18, -52, towel), beach.parasol(x, -54, 42, colour, turn)]
               for x, colour, towel, turn in ((70, CORAL, SKY_BLUE, -9), (290, GOLD, PINK, 8),
                                              (470, SKY_BLUE, GOLD, -6), (670, PINK, TURQUOISE, 10))]
    finds = [beach.beach_ball(130, -52, 5), beach.crab(380, -56, 15), beach.starfish(200, -58, 8, "#f9a27a"),
             beach.beach_ball(590, -55, 4), beach.starfish(750, -56, 7, PINK)]
    return road_layer("spr_ft_parallax_2", period, -98, -26, [surf, bathers, finds])


def promenade(period=900):
    dunes = Wave(period, -36, (2, 3), (5, 2.5), seed=5)
    ground = [dunes.band(-10, "#edd192"), dunes.band(-10, "#e8c686", drop=12)]
    palms = [beach.palm(x, -28, height, lean, "#63c683", "#d2a67c")
             for x, height, lean in ((40, 140, 22), (78, 96, 30), (380, 150, -20), (560, 118, 18), (800, 128, -24))]
    huts = [[beach.beach_hut(170 + 52 * i, -27, colour) for i, colour in enumerate((SKY_BLUE, GOLD, PINK))],
            beach.beach_hut(650, -27, TURQUOISE), beach.surfboard(688, -25, CORAL, 7),
            beach.surfboard(704, -25, GOLD, 14), bunting((373, -140), (568, -118), 16, 11, size=9, line=0)]
    plants = [[beach.dune_grass(x, -23, 17, "#9ccb7a") for x in spaced(period, 13, seed=4)],
              [bush(x, -21, 46, "#6cc588", seed=x, berries=PINK, contrast=0.7) for x in (55, 400, 545, 815)]]
    return road_layer("spr_ft_parallax_3", period, -238, -10, [ground, huts, palms, plants])


def kerb(period, y, height):
    stones = [rect(x + 0.6, y, 30.8, height, PAPER if i % 2 else "#8fd6d8", 1.6)
              for i, x in enumerate(range(0, period, 32))]
    return [rect(-2, y + 1, period + 4, height + 1.5, "#a796a6"), stones]


def road(period=640):
    tarmac = "#b5a5b0"
    surface = [rect(-2, -18, period + 4, 62, linear(lighter(tarmac, 0.12), tarmac)),
               rect(-2, 42, period + 4, 130, linear(SAND, "#e2b474"))]
    marks = [[ellipse(x, y, 1 + 2 * size, 0.5 + 0.5 * size, darker(tarmac, 0.08))
              for x, y, size in scatter(period, -8, 36, 46, seed=1)],
             [rect(x + 10, 11, 40, 3, lighter(tarmac, 0.75), 1.5) for x in range(0, period, 80)]]
    ripples = [stroke(f"M{x:.1f} {y:.1f}q7-3 14 0t14 0", darker(SAND, 0.13), 1.1, opacity=0.6)
               for x, y, _ in scatter(period, 58, 160, 26, seed=7)]
    finds = [beach.shell(60, 62, 12, "#fbc3cf", -20), beach.starfish(170, 70, 17, "#f78d6b", 12),
             beach.crab(330, 70, 26), beach.shell(440, 66, 11, PAPER, 25), beach.starfish(560, 60, 11, PINK, -10),
             beach.shell(260, 96, 13, "#c9e8f4", 10), pebble(500, 84, 4, "#e8d5c0"), pebble(110, 90, 5, "#e8d5c0", 2)]
    drift = grass_edge(period, 52, 46, SAND, width=44, depth=-2.5, seed=3)
    return road_layer("spr_ft_running", period, -22, 170,
                      [surface, marks, [kerb(period, -21, 5), kerb(period, 39, 6)], drift, ripples, finds])


def rope_fence(x, y):
    posts = [[rect(left - 4.5, y - 34, 9, 36, WOOD, 3), rect(left + 1, y - 32, 3.5, 34, darker(WOOD, 0.12), 1.5),
              ellipse(left, y - 33, 4.5, 2, lighter(WOOD)), stroke(f"M{left - 4.5} {y - 26}h9m-9 3h9", PAPER, 2)]
             for left in (x, x + 56, x + 112)]
    return [stroke(f"M{x} {y - 25}q28 18 56 0q28 18 56 0", PAPER, 2.2), posts]


def near_dunes(period=760):
    dunes = Wave(period, 92, (2, 6), (3, 3), seed=1)
    grass = [beach.dune_grass(x, dunes(x) + 5, 34, "#77b86a") for x in (30, 58, 300, 470, 492, 660)]
    return road_layer("spr_ft_parallax_6", period, 48, 170,
                      [rope_fence(130, 98), [dunes.band(172, "#ebcb8c"), dunes.band(172, "#dcac6e", drop=4)], grass])


def near_plants(period=880):
    def clump(x, flower):
        leaves = [leaf(x + turn * 0.25, 126, length, turn, colour, lighter(colour, 0.18), 0.8)
                  for turn, length, colour in ((-32, 66, "#23795f"), (30, 70, "#23795f"), (-2, 72, "#2f9468"),
                                               (-62, 62, "#2f9468"), (60, 60, "#2f9468"))]
        return [leaves, bush(x, 172, 150, "#23795f", seed=x), beach.hibiscus(x - 18, 78, 10, flower),
                beach.hibiscus(x + 22, 88, 8, flower)]

    return road_layer("spr_ft_parallax_5", period, 50, 170, [[clump(140, CORAL), clump(600, PINK)]])


def close_tree():
    """It stands this side of the road, so its foot is always below the view."""
    return Sprite("spr_ft_close_tree", "ft", (212, 486), [beach.palm(-10, 250, 408, 26, "#3aa86b", "#b9855c", 88)],
                  origin=(96, 236))


def sprites():
    yield from (sky(), clouds(), sea(), shore(), promenade(), road(), near_dunes(), near_plants(), close_tree())


def contact_sheets(art):
    """A stop as the game lays it out, and the open road."""
    def view(shift, *actors):
        layers = [art.tile(name, 280 + line, 640, shift) for name, line in LINES.items()]
        return [art.place("spr_ft_sky", 320, 280 + VIEW_CENTRE), layers[:5], transform(actors, at=(153, 280)),
                layers[5:]]

    churros = [[art.place("spr_ft_stick", x, -110), art.place("spr_churros", x, -118, frame)]
               for x, frame in ((63, 1), (101, 26), (139, 35))]
    stop = [art.place("spr_food_truck_back", -13, -68), art.place("spr_bear_idle", 0, -68),
            art.place("spr_food_truck", -13, -68), art.place("spr_food_truck_sign", -13, -68),
            art.place("spr_croc_drive_van", 321, -120), churros,
            [art.place("spr_food_truck_wheel", x, -WHEEL_RADIUS) for x in AXLES],
            art.place("spr_ft_goat_ask", 99, 7, 1), art.place("spr_letter_slot_gold", 103, -14),
            art.place("spr_ft_rhino_idle", 161, 15), art.place("spr_ft_cap_idle", 161, 15),
            art.place("spr_ft_turtle_walk", 223, 15), art.place("spr_ft_close_tree", -119, -76)]
    yield ContactSheet("seaside_stop", (640, 360), view(0, stop))
    yield ContactSheet("seaside_road", (640, 360),
                       view(200, art.place("spr_eve_run", 0, 0), art.place("spr_end_sand", 240, 0)))
