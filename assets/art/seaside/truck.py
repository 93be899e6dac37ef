"""The churro truck, drawn with the hero's place on the ground as (0, 0)."""

from characters.pen import FINE, flat, form, gleam, oval, tube
from kit import (GOLD, INK, LETTER_CASES, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, lighter,
                 linear, path, rect, star, stroke, text, transform)
from scenery import bunting, heart, polar, sparkle
from seaside.churros import CRUST, DOUGH

PAINT, TRIM, CHROME, KITCHEN = "#e85a68", "#2fb2b6", "#d3dbe8", "#22606f"
VANILLA, CHOCOLATE, TIMBER, TYRE = "#f4e4c2", "#74422f", "#e3a868", "#4d4159"
GAME_ORIGIN = (-13, -68)
AXLES, WHEEL_RADIUS = (-4, 312), 27
COUNTER = -86

BODY = ("M-46-14Q-62-14-62-30V-166Q-62-192-36-192H322Q356-192 364-164L376-112Q388-104 388-84V-28Q388-14 374-14Z")
HATCH = "M-44-86V-166Q-44-174-36-174H164Q172-174 172-166V-86Z"
CAB = "M286-108Q278-108 278-116V-170Q278-180 288-180H324Q347-180 353-160L363-116Q364-108 356-108Z"


def churro(data, width=8):
    """A ridged length of fried dough."""
    return [tube(data, CRUST, width, 1.3), stroke(data, DOUGH, width * 0.68), stroke(data, CRUST, width * 0.3),
            stroke(data, lighter(DOUGH, 0.4), width * 0.12)]


def cone_of_churros(x, y, scale=1, turn=0):
    cone = "M-15-8Q0-2 15-8L3 26Q0 30-3 26Z"
    stripes = stroke("M-16 2L14-8M-12 13L14 4M-8 24L10 17", TRIM, 4)
    return transform(churro("M-4 0L-13-27", 7), churro("M5 0L13-25", 7), churro("M0 0V-33", 7),
                     form(cone, PAPER, stripes, line=1.3), at=(x, y), scale=scale, turn=turn)


def cup_of_chocolate(x, y, scale=1):
    return transform(tube("M11-16c11-2 10 11-2 11", PAPER, 2.6, 1.3),
                     form("M-14-21H14Q14 0 5 0H-5Q-14 0-14-21Z", PAPER, path(heart(0, -9, 10), PAINT), line=1.3),
                     flat(oval(0, -21, 13.5, 3.2), CHOCOLATE), at=(x, y), scale=scale)


def kitchen():
    """Plain and dark behind the churros, so that their letters stand out."""
    tiles = [stroke(f"M-44 {y}H172", lighter(KITCHEN, 0.06), 0.8) for y in range(-150, -86, 14)]
    joints = [stroke(f"M{x + 14 * (row % 2)} {-164 + 14 * row}v14", lighter(KITCHEN, 0.06), 0.8)
              for row in range(6) for x in range(-40, 160, 28)]
    return [rect(-47, -178, 222, 100, linear(darker(KITCHEN, 0.45), KITCHEN, lighter(KITCHEN, 0.08))), tiles, joints]


def wheel():
    spokes = [ellipse(*polar(0, 0, 10, 72 * i), 2.7, 2.7, PAPER) for i in range(5)]
    tread = [transform(stroke("M0-25.5v3", lighter(TYRE, 0.16), 2), turn=30 * i) for i in range(12)]
    return [inked(circle(0, 0, WHEEL_RADIUS - 0.8, TYRE)), tread, circle(0, 0, 19.5, PAPER),
            inked(circle(0, 0, 15, TRIM), width=FINE), spokes, inked(circle(0, 0, 4.6, GOLD), width=FINE)]


def mudguard(x):
    return [form(f"M{x - 38} -14v-13a38 38 0 0 1 76 0v13h-7v-13a31 31 0 0 0 -62 0v13Z", VANILLA, depth=1.6),
            gleam(f"M{x + 6} -61q14 3 22 15", 1.6, 0.9)]


def paintwork():
    scallops = "M-70-78" + "q11.5 13 23 0" * 20
    sprinkles = [transform(rect(-2.6, -1, 5.2, 2, colour, 1), at=(x, -54 + (x * 7) % 24), turn=x * 37)
                 for x, colour in zip(range(44, 272, 12), [PAPER, GOLD, lighter(TRIM, 0.4)] * 7) if not 66 < x < 138]
    return [path(scallops + "V0H-70Z", PAINT), stroke(scallops, darker(PAINT, 0.12), 1.4),
            transform(stroke(scallops, lighter(PAINT, 0.35), 1.6), at=(0, 5)), sprinkles,
            rect(-70, -24, 470, 12, darker(PAINT, 0.16)), rect(-70, -194, 470, 9, TRIM),
            stroke("M268-192V-14", darker(PAPER, 0.35), 1.1)]


def body():
    """The hatch is a hole, through which the hero is seen."""
    shell = path(BODY + HATCH, "#000", clip_rule="evenodd")
    return [clipped(shell, form(BODY, VANILLA, paintwork(), line=0, depth=4, shade=0.14)), stroke(BODY, INK, 2),
            tube(HATCH, TIMBER, 2.4, 1.2)]


def awning():
    def stripe(i):
        top, hem = -46 + i * 20, -57 + i * 22
        colour = WHITE if i % 2 else TRIM
        return [path(f"M{top} -188h20L{hem + 22} -170h-22Z", colour),
                path(f"M{hem} -170h22v2a11 8 0 0 1 -22 0Z", darker(colour, 0.1))]

    outline = "M-46-188H174L185-170v2" + "a11 8 0 0 1 -22 0" * 11 + "v-2Z"
    return [[stripe(i) for i in range(11)], stroke(outline)]


def counter():
    brackets = [flat(f"M{x - 4} {COUNTER + 6}h8v3l-4 8l-4-8Z", darker(TIMBER)) for x in (44, 160)]
    top = f"M-50 {COUNTER}H178a4 4 0 0 1 0 8H-50a4 4 0 0 1 0-8Z"
    return [brackets, form(top, TIMBER), gleam(f"M-46 {COUNTER + 2}H20m8 0h10", 1.3)]


def menu_board():
    board = "M198-170H250q6 0 6 6V-102q0 6-6 6H198q-6 0-6-6V-164q0-6 6-6Z"
    return [form(board, TIMBER), inked(rect(197, -165, 54, 64, "#a5dfd8", 3), width=FINE),
            circle(224, -134, 23, lighter("#a5dfd8", 0.55)), cone_of_churros(215, -130, 0.8, -8),
            cup_of_chocolate(235, -106, 0.66), sparkle(241, -152, 5, GOLD), sparkle(204, -111, 3.4, WHITE)]


def cab():
    """Open at the side, since the driver is drawn over it from head to toe."""
    seat = [form("M281-118V-152q0-7 6-7t7 7l3 34Z", GOLD, line=1.3),
            form("M281-121H338q6 0 6 6v9H281Z", GOLD, stroke("M300-118v9m18-9v9", darker(GOLD), 0.9), line=1.3)]
    dashboard = form("M345-106V-124q0-8 8-8h16v26Z", TYRE, circle(353, -124, 3, PAPER), line=1.3)
    far_window = [path(CAB, linear("#a8e2f2", "#e2f7f4")), gleam("M338-178L312-130M348-174L334-148", 5, 0.5)]
    door = "M282-100H362V-78Q362-70 354-70H290Q282-70 282-78Z"
    return [clipped(path(CAB, "#000"), far_window, seat, dashboard), tube(CAB, CHROME, 2, 1.2),
            flat(door, lighter(TRIM, 0.55)), tube("M289-93h10", CHROME, 2, 1),
            [inked(star(x, -85, size, size / 2, GOLD), width=1) for x, size in ((314, 6), (330, 9), (346, 6))]]


def fittings():
    return [tube("M366-140h9", CHROME, 1.6, 1.1), form(oval(378, -144, 4, 8), CHROME, line=1.3),
            form("M386-92a9 11 0 0 0 0 22q6-2 6-11t-6-11Z", "#ffe680", gleam("M386-87q3 2 3 6", 1.6, 0.9)),
            stroke("M374-56h11m-11 6h11m-11 6h11", darker(PAINT, 0.45), 1.6),
            form(oval(-62, -62, 3.4, 7), GOLD, line=1.3),
            [form(f"M{left} -27h{width}a6 6 0 0 1 0 12h{-width}a6 6 0 0 1 0-12Z", CHROME, gleam(f"M{left} -24h{width}"))
             for left, width in ((360, 29), (-62, 11))]]


def sign_lettering(case):
    """Apart from the truck, so that it can show either letter case."""
    return text(case("CHURROS"), 120, -205.5, 25, PAPER)


def roof_sign():
    board = "M52-197Q44-197 44-205V-216Q44-224 53-225Q120-236 187-225Q196-224 196-216V-205Q196-197 188-197Z"
    bulbs = [circle(x, -200.5, 1.3, GOLD) for x in range(54, 190, 12)]
    return [[tube(f"M{x} -190v-10", CHROME, 3, 1.2) for x in (70, 170)],
            cone_of_churros(22, -202, 0.82, -14),
            form(board, CHOCOLATE, bulbs),
            churro("M226-212L238-229", 7), cup_of_chocolate(224, -192, 1.05),
            flat("M312-192v-5a7 7 0 0 1 14 0v5Z", GOLD, 1.4), gleam("M320-201q3 1 3 4")]


def truck():
    """The game adds the wheels, and turns them."""
    arches = [path(f"M{x - 32} -13v-14a32 32 0 0 1 64 0v14Z", darker(TYRE, 0.5)) for x in AXLES]
    return [ellipse(163, -1, 226, 6, INK, opacity=0.2), roof_sign(), body(), arches, map(mudguard, AXLES),
            menu_board(), cab(), fittings(), counter(), bunting((186, -184), (268, -184), 3, 6, size=8), awning()]


def from_ground(name, left, top, right, bottom, *drawings):
    x, y = GAME_ORIGIN
    return Sprite(name, "ft", (right - left, bottom - top), [transform(drawing, at=(-x, -y)) for drawing in drawings],
                  origin=(x - left, y - top))


def sprites():
    yield from_ground("spr_food_truck", -72, -238, 399, 7, truck())
    yield from_ground("spr_food_truck_sign", 48, -232, 192, -196, *map(sign_lettering, LETTER_CASES))
    yield from_ground("spr_food_truck_back", -47, -178, 175, -78, kitchen())
    yield Sprite("spr_food_truck_wheel", "ft", (56, 56), [wheel()])
