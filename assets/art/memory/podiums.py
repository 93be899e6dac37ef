"""Where the two players stand: a drum each, the golden points that pile up on it, and the arrow of the turn."""

from characters.pen import flat, form, gleam, oval
from kit import GOLD, INK, PAPER, ContactSheet, Sprite, circle, darker, ellipse, lighter, rect, star, stroke
from memory.cards import PLAYER_COLOURS, emblem

POINT_HEIGHT = 15


def cylinder(top, bottom, radius):
    """Path data for its side, seen from a little above."""
    arc = f"A{radius} {radius * 0.17:.1f} 0 0"
    return f"M{-radius} {top}V{bottom}{arc} 0 {radius} {bottom}V{top}{arc} 0 {-radius} {top}Z"


def pillar(player):
    """The player's feet are 6 above the origin, and the ground 16 below."""
    colour = PLAYER_COLOURS[player]
    cords = stroke("M-26 2L-20 19L-13 4M26 2L20 19L13 4", lighter(colour, 0.6), 1.3)
    return [ellipse(0, 25, 31, 5, INK, opacity=0.22), form(cylinder(18, 22, 27), PAPER, depth=1.2),
            form(cylinder(-4, 17, 25), colour, cords, depth=0), form(cylinder(-6, -2, 27), PAPER, depth=1.2),
            flat(oval(0, -6, 26.5, 4.2), lighter(colour, 0.55), 0.8), emblem(player, 0, 12, 14)]


def point():
    milling = stroke("".join(f"M{x} -14v16" for x in (-19, -15, -10, 10, 15, 19)), darker(GOLD, 0.16), 1)
    return [form(cylinder(-2 - POINT_HEIGHT, -4, 22), GOLD, milling, depth=1.6),
            flat(oval(0, -2 - POINT_HEIGHT, 21.6, 3.4), lighter(GOLD, 0.5), 0.7),
            star(0, -6.6, 5.4, 2.6, PAPER, stroke=darker(GOLD, 0.35), stroke_width=0.7, stroke_linejoin="round")]


def arrow(player):
    """It hangs below its origin, which keeps it in the lowest view above five points."""
    outline = "M-5 0H5q2 0 2 2V10h5q3 0 1 2.5L2 24q-2 2-4 0L-13 12.5q-2-2.5 1-2.5h5V2q0-2 2-2Z"
    return [stroke(outline, PAPER, 6), form(outline, PLAYER_COLOURS[player]), gleam("M3.5 3v7"),
            circle(6.5, 13, 0.9, PAPER, opacity=0.7)]


def sprites():
    yield Sprite("spr_memory_pillars", "memory", (64, 46), [pillar(0), pillar(1)], origin=(32, 14))
    yield Sprite("spr_memory_point", "memory", (50, 28), [point()], origin=(25, 24))
    yield Sprite("spr_arrow_memo", "memory", (36, 34), [arrow(0), arrow(1)], origin=(18, 4))


def contact_sheets(art):
    def seat(player, x, points):
        return [art.place("spr_memory_pillars", x, 204, player),
                [art.place("spr_memory_point", x, 200 - POINT_HEIGHT * i) for i in range(points)],
                art.place("spr_bear_happy", x, 198 - POINT_HEIGHT * points),
                art.place("spr_arrow_memo", x, 82 - POINT_HEIGHT * points, player)]

    places = [(136 + 80 * (i % 4), 60 + 80 * (i // 4), i) for i in range(12)]
    cards = [[art.place("spr_memory_card_base", x, y, i % 3), i % 3 == 2 and art.place("spr_memory_cards_en", x, y, i)]
             for x, y, i in places]
    yield ContactSheet("memory", (512, 280), [rect(0, 0, 512, 280, "#a8dcb0"), seat(0, 34, 0), seat(1, 478, 3), cards])
