"""The gallery's architecture: the walls with their lit alcoves, the hall behind them, ceiling, floor and furniture."""

import random

from gallery import exhibits
from gallery.exhibits import BRASS, MARBLE
from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, group, inked, layer, lighter,
                 linear, mix, path, rect, star, stroke, transform)
from scenery.festive import bunting, flag_pole, podium_sprite, rosette
from scenery.forms import arch, blade, form, lathed, oval, slab
from scenery.land import stacked_layer
from scenery.outlines import glow

GROUP = "artgal"
CORNICE, DADO, SKIRTING = -270, -56, -16  # heights on a wall
HALF_WALL = 377  # to the middle of a divider
HALF_STAR_WALL = 331  # star walls stand 659 apart, and so overlap a little
STAR_STEP = 659
ALCOVE = "M-132-56V-196C-132-240-84-250 0-250S132-240 132-196V-56Z"


def wallpaper(half, colour, motif):
    spots = [(x + row % 2 * 20, y) for row, y in enumerate(range(CORNICE + 28, DADO, 26)) for x in range(-400, 400, 40)]
    return [rect(-half, CORNICE, 2 * half, SKIRTING - CORNICE,
                 linear(darker(colour, 0.08), colour, lighter(colour, 0.12))),
            [transform(motif, at=spot) for spot in spots if abs(spot[0]) < half - 8]]


def woodwork(half, colour, panel_width):
    """The cornice above and the panelling below."""
    def band(top, height, fill, **style):
        return rect(-half, top, 2 * half, height, fill, **style)

    count = round(2 * half / panel_width)
    panels = [[rect(x + 6, DADO + 11, panel_width - 12, 17, darker(colour, 0.13), 2),
               rect(x + 7.5, DADO + 12.5, panel_width - 13.5, 15.5, lighter(colour, 0.12), 2)]
              for x in (panel_width * (i - count / 2) for i in range(count))]
    return [band(CORNICE + 10, 4, INK, opacity=0.12), band(CORNICE, 11, MARBLE), band(CORNICE + 7, 1.5, BRASS),
            band(DADO, SKIRTING - DADO, colour), panels, band(DADO + 4, 2, INK, opacity=0.15),
            band(DADO - 1, 5, MARBLE),
            band(SKIRTING - 7, 7, MARBLE), band(SKIRTING - 7, 1, WHITE), band(SKIRTING, 3, INK, opacity=0.16)]


def alcove(colour):
    """The pale recess in which the word is read and the paintings hang."""
    plaster = mix("#efdab4", colour, 0.04)
    pools = [glow(x, -118, 74, "#f4eedc", 0.9) for x in (-70, 0, 70)]
    flourish = [transform(stroke("M8 0H48q12 0 14-5", BRASS, 1.2), blade(12, 0, 10, 60, BRASS),
                          blade(12, 0, 10, 120, BRASS),
                          at=(0, -168), scale=(side, 1)) for side in (-1, 1)]
    return [path(ALCOVE, "none", stroke=darker(colour, 0.2), stroke_width=15, opacity=0.5),
            path(ALCOVE, plaster),
            clipped(path(ALCOVE, INK), pools, transform(stroke(ALCOVE, INK, 12, opacity=0.08), at=(3, 4))),
            path(ALCOVE, "none", stroke=MARBLE, stroke_width=10), path(ALCOVE, "none", stroke=BRASS, stroke_width=2),
            flourish, path("M0-172l4 4l-4 4l-4-4Z", BRASS),
            [blade(0, -243, 17, turn, BRASS) for turn in (-80, 80, -42, 42, 0)], circle(0, -244, 4, GOLD)]


def carpet(half, colour, fringed):
    diamonds = [path(f"M{x} -3l7 4.5l-7 4.5l-7-4.5Z", lighter(colour, 0.25))
                for x in (STAR_STEP / 22 * i for i in range(-11, 12)) if abs(x) < half - 14 or not fringed]
    fringe = [stroke(f"M{side * half} {y}h{side * 5}", PAPER, 1.1) for side in (-1, 1) for y in range(-7, 13, 3)]
    return [fringed and fringe, rect(-half, 12, 2 * half, 2, INK, opacity=0.18),
            rect(-half, -8, 2 * half, 20.5, colour),
            rect(-half, -6.5, 2 * half, 1.2, GOLD), rect(-half, 9, 2 * half, 1.5, GOLD), diamonds]


def puzzle_wall(name, colour, panelling, rug, motif, furnishings):
    lamps = [exhibits.wall_lamp(x, -168) for x in (-178, 178)]
    drawing = [wallpaper(HALF_WALL, colour, group(motif, opacity=0.3)), alcove(colour),
               woodwork(HALF_WALL, panelling, 58), lamps, carpet(236, rug, fringed=True), furnishings]
    return Sprite(f"spr_artgal_wall_{name}", GROUP, (2 * HALF_WALL, 286), [drawing], origin=(HALF_WALL, -CORNICE))


def puzzle_walls():
    sprig = [blade(0, 5, 10, turn, PAPER) for turn in (-42, 0, 42)]
    yield puzzle_wall("red", "#ee7b6f", "#b9505a", "#2f8f94", sprig,
                      [exhibits.on_plinth(-262, 58, exhibits.china_vase()), exhibits.potted_palm(304, "#3fa7b0"),
                       exhibits.on_plinth(218, 52, exhibits.crown()), exhibits.mobile(276, CORNICE + 11)])
    ripple = stroke("M-9 0q4.5-6 9 0t9 0", WHITE, 1.8)
    yield puzzle_wall("blue", "#6db7e3", "#3f7fbd", "#d9566a", ripple,
                      [exhibits.potted_palm(-254, "#ee9457"), exhibits.mobile(-280, CORNICE + 11),
                       exhibits.on_plinth(232, 56, exhibits.amphora()), exhibits.rope_barrier(190, 276),
                       exhibits.drape(344, CORNICE + 11, 1, "#f2b84b")])
    daisy = [ellipse(x, y, 2.8, 2.8, WHITE) for x, y in ((0, -4), (4, 0), (0, 4), (-4, 0))]
    yield puzzle_wall("yellow", "#eebb48", "#4fa58b", "#7a62bd", [daisy, daisy],
                      [exhibits.drape(-344, CORNICE + 11, -1, "#e0607a"), exhibits.potted_palm(306, "#d9566a"),
                       exhibits.on_plinth(-256, 50, exhibits.amphora()),
                       exhibits.on_plinth(220, 54, exhibits.balancing_shapes())])


def star_window(x):
    """A tall window on the night, with a comet or a ringed planet."""
    outline = arch(x, -84, 92, 152)
    chance = random.Random(x)
    stars = [star(x + chance.uniform(-42, 42), chance.uniform(-228, -100), size, size * 0.4, PAPER, points=4)
             for size in (chance.uniform(1.5, 4) for _ in range(20))]
    planet = [form(oval(x + 8, -186, 15), "#ffa98a", edge=0),
              stroke(f"M{x - 6} -188c-26 16 22 14 38-6q2-5-11-2", GOLD, 2.2)]
    comet = [path(f"M{x - 12} -178L{x + 40} -216L{x - 6} -166Z", PAPER, opacity=0.4), star(x - 10, -171, 12, 6, GOLD)]
    town = [[path(f"M{x + across - 11} -84v{-height}l11-11l11 11V-84Z", "#4b4596"),
             rect(x + across - 2, -84 - height, 4, 5, GOLD)]
            for across, height in ((-35, 18), (-13, 28), (12, 14), (34, 23))]
    return [path(outline, linear("#2d2f78", "#6d5cb8", "#e79ac0")),
            clipped(path(outline, INK), stars, planet if x < 0 else comet, town),
            stroke(f"M{x - 46} -136h92M{x} -136V-84", MARBLE, 2.2),
            path(outline, "none", stroke=MARBLE, stroke_width=6),
            form(slab(x - 55, -86, x + 55, -79), MARBLE, shade=2)]


def star_wall():
    quarter = STAR_STEP / 4
    chance = random.Random(7)
    sprinkled = [transform(star(0, 0, size, size * 0.48, chance.choice((GOLD, PAPER, "#d9ccff")), opacity=0.75),
                           at=(x + chance.uniform(-11, 11), y + chance.uniform(-11, 11)), turn=chance.uniform(0, 70))
                 for x in range(-304, 305, 38) for y in range(-238, -70, 38) for size in [chance.uniform(2.5, 6)]]
    hanging = [[stroke(f"M{x} {CORNICE}V{y}", PAPER, 0.8), glow(x, y, 40, "#ffe9a0"),
                star(x, y, 14, 7, GOLD, stroke="#ffe58a", stroke_width=2, stroke_linejoin="round")]
               for x, y in ((-46, -206), (0, -172), (46, -216), (-280, -192), (280, -208))]
    drawing = [wallpaper(HALF_STAR_WALL, "#8570cf", None), sprinkled, hanging, star_window(-quarter),
               star_window(quarter),
               woodwork(HALF_STAR_WALL, "#5a4aa6", STAR_STEP / 11), carpet(HALF_STAR_WALL, "#d9455f", fringed=False),
               exhibits.rope_barrier(-70, 0), exhibits.rope_barrier(0, 70)]
    return Sprite("spr_artgal_wall_stars", GROUP, (2 * HALF_STAR_WALL, 286), [drawing],
                  origin=(HALF_STAR_WALL, -CORNICE))


def divider():
    """The column that ends a wall. Its bracket reaches left, over the opening."""
    flutes = [stroke(f"M{x} -238V-38", "#cdbfba", 2.2) for x in (-8, 0, 8)]
    scrolls = [[form(oval(x, -252, 8), MARBLE, shade=2),
                stroke(f"M{x} -252a2 2 0 1 1 3 2a4.5 4.5 0 1 1 1-6", BRASS, 1.1)]
               for x in (-17, 17)]
    drawing = [ellipse(2, -10, 28, 3.5, INK, opacity=0.18),
               form("M-14-272H-66V-264Q-20-260-14-208Z", MARBLE, circle(-27, -254, 4, BRASS), shade=3),
               form(slab(-15, -260, 15, -20), MARBLE, flutes, shade=6), rect(-15.5, -243, 31, 2.5, BRASS), scrolls,
               form(slab(-25, -272, 25, -259, 2), MARBLE, shade=3), form(slab(-19, -31, 19, -22, 4), BRASS, shade=3),
               form(slab(-23, -23, 23, -10, 2), MARBLE, shade=4)]
    return Sprite("spr_artgal_wall_divider", GROUP, (100, 268), [drawing], origin=(68, 273))


def far_window(x):
    outline = arch(x, -104, 62, 128)
    view = [ellipse(x - 14, -104, 36, 24, "#9fd3a6"), ellipse(x + 24, -104, 30, 34, "#86c49a"),
            ellipse(x - 6, -186, 16, 5, WHITE), ellipse(x - 2, -191, 8, 6, WHITE)]
    return [path(outline, linear("#86c8ea", "#cfe9e6")), clipped(path(outline, INK), view),
            stroke(f"M{x} -232V-104M{x - 31} -200h62M{x - 31} -152h62", WHITE, 2),
            path(outline, "none", stroke=WHITE, stroke_width=5), rect(x - 37, -104, 74, 5, WHITE, 2),
            path(f"M{x - 31} -99h62l40 83h-78Z", WHITE, opacity=0.2)]


def far_picture(x, y, width, height, colours):
    canvas = rect(x - width / 2, y - height / 2, width, height, colours[0])
    daubs = [circle(x - width / 5, y - height / 7, height / 4, colours[1]),
             path(f"M{x - width / 2} {y + height / 2}Q{x} {y - height / 5} {x + width} {y + height / 2}Z", colours[2])]
    return [rect(x - width / 2 - 3, y - height / 2 - 3, width + 6, height + 6, "#dbb060", 1.5), canvas,
            clipped(canvas, daubs)]


def back_wall():
    rose, sky, mint, lemon, lilac = "#e89aa2", "#8fc0e2", "#8fcbab", "#ecd382", "#a992d9"
    drawing = [rect(0, CORNICE, 512, 230, linear("#b9a8d4", "#d9c8dc")), rect(0, -66, 512, 24, "#b5a0cc"),
               rect(0, -68, 512, 3, WHITE), rect(0, -42, 512, 28, linear("#d6b48c", "#d6a56e")),
               rect(0, -45, 512, 4, WHITE),
               far_window(64), far_window(320), far_picture(192, -176, 84, 54, (sky, lemon, mint)),
               far_picture(166, -118, 32, 30, (rose, PAPER, lilac)), far_picture(216, -118, 36, 30, (lemon, rose, sky)),
               far_picture(422, -150, 42, 76, (lilac, PAPER, rose)), far_picture(478, -174, 38, 36, (mint, lemon, sky)),
               far_picture(478, -124, 38, 32, (sky, WHITE, lilac))]
    return layer("spr_artgal_backwall", GROUP, 512, CORNICE, -14, [drawing])


def ceiling():
    def skylight(x):
        return [path(arch(x, -280, 84, 46), linear("#6fbce6", "#b9e0ec"), stroke=WHITE, stroke_width=4),
                stroke(f"M{x} -280v-46M{x} -280l-30-33M{x} -280l30-33", WHITE, 1.8),
                path(arch(x, -280, 22, 11.5), BRASS),
                [blade(x + 64, -300, 10, turn, BRASS) for turn in range(0, 360, 60)], circle(x + 64, -300, 2.5, PAPER)]

    drawing = [rect(0, -336, 512, 68, linear("#c9ac9c", "#e0c9b0")), [skylight(x) for x in range(0, 512, 128)],
               rect(0, -281, 512, 13, MARBLE), rect(0, -281, 512, 1.5, BRASS),
               [rect(x, -276, 4.5, 5, "#c4b4b0") for x in range(0, 512, 8)], rect(0, -268, 512, 3, INK, opacity=0.1)]
    return layer("spr_artgal_ceil_over_gaps", GROUP, 512, -336, -265, [drawing])


def floor():
    """Boards that lie along the corridor, so that the nearer copy of the floor can slide past the farther one."""
    chance, boards, top = random.Random(3), [], SKIRTING
    for depth in (9, 10, 11, 12, 14, 15, 17):
        start = chance.uniform(0, 128)
        for x in (start + 128 * i for i in range(4)):
            tone = mix("#e2ac6e", "#cd8f55", chance.random())
            boards += [rect(x, top, 127.3, depth - 0.7, tone), rect(x, top, 127.3, 1, lighter(tone, 0.22)),
                       stroke(f"M{x + chance.uniform(8, 60):.1f} {top + depth * 0.55}q14-2 28 0t26 0",
                              darker(tone, 0.08), 0.8)]
        top += depth
    joints = rect(-2, SKIRTING, 516, top - SKIRTING, "#ad7448")
    return stacked_layer("spr_artgal_floor", GROUP, 512, SKIRTING, top, [joints, boards])


def bench():
    """It stands on the near floor, well under the paintings."""
    velvet = "#c9456a"
    legs = [form(lathed(x, [(4, 22), (5, 28), (2, 38), (3.5, 42)]), BRASS, shade=2) for x in (-52, 52)]
    buttons = [[stroke(f"M{x - 7} 7l14 8M{x + 7} 7l-14 8", darker(velvet, 0.15), 0.8), circle(x, 11, 1.6, GOLD)]
               for x in range(-48, 49, 24)]
    drawing = [ellipse(2, 42, 68, 5, INK, opacity=0.2), legs, form(slab(-62, 18, 62, 26), "#8f5636", shade=3),
               form(slab(-66, 2, 66, 21, 9), velvet, buttons), [circle(x, 23.5, 0.9, GOLD) for x in range(-56, 57, 8)]]
    return Sprite("spr_artgal_bench", GROUP, (144, 48), [drawing], origin=(72, 0))


def squirrels_seat(x):
    """A cushion on a column, with its top 40 above the ground."""
    parts = [(slab(x - 9, -32, x + 9, 2), MARBLE), (slab(x - 14, -3, x + 14, 4), GOLD),
             (slab(x - 16, -40, x + 16, -30, 5), "#d9455f")]
    return [[form(outline, colour, shade=3, edge=0), inked(path(outline, "none"))] for outline, colour in parts]


def podium(phase):
    swags = [stroke(f"M{x} -25q13 15 26 0", "#d9455f", 4) for x in range(-52, 27, 26)]
    blocks = [(slab(-52, -28, 52, -4), MARBLE, swags), (slab(-58, -7, 58, 1), MARBLE, None),
              (slab(-57, -32, 57, -25), GOLD, None)]
    return [ellipse(2, 1, 64, 4, INK, opacity=0.2), bunting((-52, -108), (52, -108), 8, 7, phase),
            [flag_pole(x, -30, 82) for x in (-52, 52)],
            [[form(*block, shade=3, edge=0), inked(path(block[0], "none"))] for block in blocks],
            rosette(0, -17, colour="#3f7fbd"), squirrels_seat(54)]


def sprites():
    yield from puzzle_walls()
    yield from (star_wall(), divider(), back_wall(), ceiling(), floor(), bench())
    yield podium_sprite("spr_end_artgal", GROUP, podium)
