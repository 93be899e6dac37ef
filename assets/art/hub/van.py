"""The Brindlecart itself, parked in the middle of the hub, and its little likeness on the level road."""

import math

from characters.pen import BLUE, FINE, GREEN, PINK, RED, TEAL, VIOLET, blossom, dots, flat, form, gleam, oval, tube
from kit import (GOLD, INK, LETTER_CASES, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, lighter,
                 linear, path, rect, star, stroke, text, transform)
from scenery import bunting, glow, heart, leaf, polar
from scenery.forms import slab
from spelling.tiles import BRICKS, block

PAINT, TRIM, TYRE, CHROME, WOOD, GLASS = "#ff9a3c", TEAL, "#463a56", "#e3e8f2", "#cf9558", "#bfeaf7"
SHELL = "M-150 29Q-163 29-163 16V-36Q-163-67-130-67H44Q68-67 76-44L84-16Q92-10 92 6V18Q92 29 81 29Z"
CAB_WINDOW = "M14-57H43Q60-57 66-41L72-21Q73-16 67-16H14Q9-16 9-21V-52Q9-57 14-57Z"
DOORWAY = "M-52 24V-40Q-52-56-36-56H-18Q-2-56-2-40V24Z"
AXLES = (-112, 47)


def letter_block(letter, x, y, side, turn=0, brick=0):
    return transform(block(*BRICKS[brick % 3]), rect(-25, -25, 50, 50, "none", 9, stroke=INK, stroke_width=60 / side),
                     text(letter, 0, 11.5, 40, INK), at=(x, y), scale=side / 50, turn=turn)


def wheel(x, y, radius, turn=0):
    petals = [ellipse(*polar(0, 0, 5.4, 60 * i), 2.7, 2.7, WHITE) for i in range(6)]
    return transform(inked(circle(0, 0, 19, TYRE), width=30 / radius), circle(0, 0, 13.4, PAPER),
                     inked(circle(0, 0, 10, TRIM), width=FINE), petals, circle(0, 0, 3.2, GOLD),
                     at=(x, y), scale=radius / 19, turn=turn)


def painted_flower(x, y, radius, colour):
    return [leaf(x, y, radius * 2, -115, "#3fae6a"), leaf(x, y, radius * 2, 110, "#3fae6a"),
            dots([polar(x, y, radius * 0.66, 60 * i) for i in range(6)], radius * 0.42, colour),
            circle(x, y, radius * 0.4, "#ffe36e")]


def paintwork():
    waist = "M-170-12H30Q70-12 96 10"
    flowers = [painted_flower(*flower) for flower in ((-149, 7, 6.5, WHITE), (-72, 9, 8, WHITE), (11, 9, 6, WHITE),
                                                      (-136, -2, 3.4, "#f2607b"), (-88, -2, 3.6, "#f2607b"))]
    return [path(waist + "V40H-170Z", linear(lighter(PAINT, 0.12), darker(PAINT, 0.04))),
            transform(stroke(waist, "#f2607b", 3), at=(0, 2.6)), stroke(waist, TRIM, 3.6),
            rect(-170, -70, 270, 9.5, TRIM), dots([(x, -61) for x in range(-160, 80, 8)], 4, TRIM),
            gleam("M-128-64H-70M-62-64h6", 1.4), flowers, rect(-170, 24, 270, 8, INK, opacity=0.15),
            dots([(-141, 18), (-62, -1), (-60, 19), (20, -2), (3, -1), (-82, 20), (76, 12)], 1.2, PAPER)]


def cab_inside():
    """It lies behind the driver, so the meadow draws it."""
    return [path(CAB_WINDOW, linear(GLASS, "#8fd0e8")), form(slab(8, -44, 19, -10, 5), "#f2607b", line=FINE)]


def body():
    """The cab's window is a hole, through which the driver is seen."""
    solid = path(SHELL + CAB_WINDOW, "#000", clip_rule="evenodd")
    return [clipped(solid, rect(-170, -70, 270, 100, linear(WHITE, "#ffeccb", "#ffeccb")), paintwork()),
            stroke(SHELL, INK, 1.9), stroke(CAB_WINDOW, INK, 4.4), stroke(CAB_WINDOW, CHROME, 2),
            stroke("M4-58V22", INK, 0.7, opacity=0.45),
            tube("M10-4h7", CHROME, 1.6, 0.9)]


def doorway():
    """The door stands open on a lamp-lit shelf of books."""
    spines = ((-47, 13, RED), (-42, 15, BLUE), (-37, 12, GOLD), (-22, 14, GREEN), (-17, 12, PINK), (-12, 15, VIOLET))
    shelves = [[[rect(x + shift, y - height, 4.4, height, colour, 0.8) for x, height, colour in spines],
                rect(-54, y, 54, 2.4, WOOD)] for y, shift in ((-18, 0), (3, 2))]
    lamp = [glow(-27, -42, 30, "#ffe9a0", 0.75), stroke("M-27-56v9", INK, 0.8), circle(-27, -41, 2.6, WHITE),
            flat("M-33-42Q-32-48-27-48T-21-42Z", GOLD, 0.7)]
    curtains = [transform(form("M-26-58H-8Q-10-34-22-24Q-18-10-21 4H-26Z", "#f2607b",
                               dots([(-20, -48), (-14, -44), (-20, -37), (-23, -10)], 1.2, PAPER), line=0.8, depth=1),
                          at=(-27, 0), scale=(side, 1)) for side in (-1, 1)]
    return [clipped(path(DOORWAY, "#000"), rect(-54, -58, 54, 84, "#7a4a55"), shelves, lamp,
                    rect(-54, 16, 54, 10, "#b9794f"), ellipse(-27, 21, 17, 3, TRIM), curtains),
            stroke(DOORWAY, INK, 4.4), stroke(DOORWAY, WOOD, 2),
            form(slab(-50, 33, -4, 39, 2), WOOD, depth=1.2, line=1.3),
            form(slab(-55, 25, 1, 31, 2), lighter(WOOD, 0.15), depth=1.2, line=1.3)]


def side_window():
    pane = slab(-146, -52, -68, -20, 6)
    curtains = [transform(path("M-40-54H-18Q-22-34-40-26Z", "#fff0a8"), at=(-107, 0), scale=(side, 1))
                for side in (-1, 1)]
    blooms = [[leaf(x + 4, -19, 9, 35, "#3fae6a"), leaf(x - 3, -19, 8, -35, GREEN),
               blossom(x, -25 - i % 2 * 3, 4, colour)]
              for i, (x, colour) in enumerate(zip(range(-137, -70, 12), (RED, WHITE, PINK, VIOLET, WHITE, RED)))]
    return [clipped(path(pane, "#000"), path(pane, linear("#7cc4e6", GLASS)), curtains,
                    gleam("M-118-22l12-24M-111-22l12-24", 2.4, 0.45)),
            stroke(pane, INK, 1.4), blooms,
            form("M-146-20H-68L-71-11H-143Z", WOOD, [path(heart(x, -15.5, 5), PAPER) for x in (-125, -107, -89)],
                 depth=1.2, line=1.3)]


def awning():
    def stripe(i):
        top, hem = -148 + i * 82 / 7, -155 + i * 96 / 7
        return (f"M{top:.1f}-60h11.8L{hem + 13.7:.1f}-46a6.85 5.4 0 0 1-13.7 0Z", ("#f2607b", WHITE)[i % 2])

    stripes = [path(*stripe(i)) for i in range(7)]
    return [rect(-146, -46, 78, 9, INK, opacity=0.14), inked(stripes, width=2.8), stripes,
            clipped(stripes, rect(-160, -46, 110, 8, INK, opacity=0.12)), tube("M-149-60H-65", WOOD, 2, 1.1)]


def fittings():
    arches = [[path(f"M{x - 24} 29v-5a24 24 0 0 1 48 0v5Z", darker(TYRE, 0.5)), wheel(x, 24, 19),
               form(f"M{x - 28} 29v-5a28 28 0 0 1 56 0v5h-5v-5a23 23 0 0 0-46 0v5Z", PAPER, depth=1.2, line=1.3)]
              for x in AXLES]
    return [arches, form(slab(76, 20, 99, 28, 4), CHROME, line=1.4),
            form(slab(-170, 20, -144, 28, 4), CHROME, line=1.4),
            form(oval(90, 0, 5, 8), "#ffe773", gleam("M91-4q1.5 2 1 4", 1.4, 0.9), line=1.4),
            form(oval(-163, 4, 2.6, 5), RED, line=1.2, depth=1), tube("M75-24l9-5", CHROME, 1.4, 1),
            form(oval(85, -34, 3.2, 6), CHROME, line=1.2, depth=1)]


def luggage(phase):
    straps = [stroke("M-146-90v22M-124-90v22", darker(VIOLET, 0.35), 2.6), star(-135, -78, 4, 2, GOLD)]
    sway = 4 * math.sin(math.tau * phase)
    sunflower = [tube(f"M32-78Q34-88 {32 + sway / 3:.1f}-96", "#3fae6a", 1.4, 0.9),
                 inked(leaf(33, -82, 10, 55, GREEN), leaf(32, -82, 9, -55, GREEN), width=1.8),
                 transform(inked([leaf(0, 0, 10, 36 * i, GOLD) for i in range(10)], width=1.6),
                           flat(oval(0, 0, 3.8), "#9a6038", 0.7), at=(32 + sway / 3, -99), turn=sway),
                 form("M25-80H39L37-68H27Z", "#e2694a", line=1.2, depth=1.2)]
    return [form(slab(-153, -87, -117, -68, 4), VIOLET, straps, line=1.4),
            form(slab(-149, -99, -121, -88, 5), GREEN, stroke("M-142-100v13M-128-100v13", PAPER, 2), line=1.4),
            sunflower]


def roof_blocks(case):
    """Apart from the van, so that they can show either letter case."""
    return [letter_block(case("B"), -103, -84, 20, -2, 1), letter_block(case("C"), -81, -84, 20, 3, 2),
            letter_block(case("A"), -92, -104.5, 20, -7, 0)]


def roof_rack():
    posts = "".join(f"M{x}-72v5" for x in range(-140, 50, 30))
    return tube(f"M-154-78Q-154-72-146-72H40Q48-72 48-78{posts}", CHROME, 1.6, 1)


def van(phase):
    pole = [tube("M56-64V-112", WOOD, 1.8, 1), inked(star(56, -115, 5.5, 2.8, GOLD), width=FINE)]
    return [bunting((56, -108), (176, -84), 9, 8, phase, size=10), pole, luggage(phase), body(), roof_rack(),
            side_window(), awning(), doorway(), fittings()]


def little_van(frame, case=str):
    """It bounces along with the way back painted on its side, where the game puts the arrow."""
    shell = "M-13 11Q-18 11-18 6V-19Q-18-31-6-31H25Q34-31 37-21L39-12Q42-10 42-4V6Q42 11 37 11Z"
    paint = [path("M-20-9H26Q38-9 44-1V14H-20Z", PAINT), stroke("M-20-9H26Q38-9 44-1", TRIM, 2.4),
             rect(-20, -33, 66, 5, TRIM), dots([(x, -28) for x in range(-17, 40, 5)], 2.5, TRIM),
             painted_flower(12, 3, 3.6, WHITE)]
    windows = [flat("M25-24H28Q31-24 33-19L35-13H25Z", GLASS, 0.9), flat(slab(-13, -23, -3, -14, 2), GLASS, 0.9)]
    load = [form(slab(-10, -39, 6, -32, 2), VIOLET, line=FINE, depth=1), letter_block(case("A"), 15, -37, 11, 6, 1)]
    puffs = [circle(-22 - 2 * age, 7 - age * 1.1, 1.8 + age * 0.4, WHITE, opacity=0.9 - age * 0.11)
             for age in (frame, frame + 4)]
    coach = [load, form(shell, PAPER, paint, depth=1.6), windows, flat(oval(41.5, -3, 1.8, 3), "#ffe773", 0.9)]
    return [ellipse(12, 18.5, 33, 3, INK, opacity=0.2), puffs, transform(coach, at=(0, (0, -0.6, -1, -0.4)[frame])),
            [wheel(x, 10, 8, 15 * frame) for x in (-4, 28)]]


def sprites():
    yield Sprite("spr_chill_zone_van", "hub", (356, 172), [van(i / 4) for i in range(4)], origin=(174, 124))
    yield Sprite("spr_chill_zone_van_blocks", "hub", (54, 54), list(map(roof_blocks, LETTER_CASES)), origin=(119, 121))
    yield Sprite("spr_chill_zone_van_edge", "hub", (90, 70),
                 [little_van(frame, case) for case in LETTER_CASES for frame in range(4)], origin=(43, 47))
    yield Sprite("spr_button_gray_arrow_small", "hub", (26, 26),
                 [[form(oval(0, 0, 10.5), "#6f6880", depth=1.4, line=1.4),
                   stroke("M6 0H-5M-1-5L-6 0L-1 5", WHITE, 2.8)]])
