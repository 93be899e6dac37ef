"""Letters of fried dough, and the paper holder that they stand in."""

import random

from characters.pen import fluff, form, tube
from kit import INK, PAPER, WHITE, ContactSheet, Sprite, circle, clipped, linear, rect, stroke, text, transform
from kit.lettering import ink_span

CAPITALS = "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"
DOUGH, CRUST = "#ffd884", "#e99a3c"
BASELINE, WIDEST = 19, 31


def churro(letter):
    """The letter's own line is the pale ridge, with the crust round it."""
    size = 40 if letter.isupper() else 44
    left, right = ink_span(letter, size, bold=False)

    def glyph(fill, **style):
        return text(letter, -(left + right) / 2, BASELINE, size, fill, align=0, bold=False, stroke_linejoin="round",
                    **style)

    chance = random.Random(ord(letter))
    sugar = [circle(chance.uniform(-20, 20), chance.uniform(-24, 30), 0.45, WHITE) for _ in range(150)]
    dough = [glyph(INK, stroke=INK, stroke_width=5), glyph(CRUST, stroke=CRUST, stroke_width=2.7),
             transform(glyph("#c9772b"), at=(0.5, 0.6)),
             transform(glyph(linear("#ffeab0", DOUGH)), clipped(glyph("#000"), sugar), at=(-0.25, -0.3))]
    return transform(dough, scale=(min(1, WIDEST / (right - left)), 1))


def stick():
    """It stays below the letter, whose shape it must not change."""
    tray = "M-12 13q2-2 4 0q2-2 4 0q2-2 4 0q2-2 4 0q2-2 4 0q2-2 4 0L8 18.5H-8Z"
    return [tube("M0 17V22M-4 22.5H4", PAPER, 2, 1),
            form(tray, "#f58fa8", stroke("M-7 14l1.5 5M0 14v5M7 14l-1.5 5", PAPER, 1.6), line=1, depth=1)]


def plate():
    """Sets off the letter that a finished level grants, as the dark kitchen does those on the counter."""
    return [form(fluff(0, 0, 29, 29, 16), PAPER), circle(0, 0, 27, "#f58fa8"),
            circle(0, 0, 25, linear("#1d5060", "#2b7482"), stroke=INK, stroke_width=1)]


def sprites():
    yield Sprite("spr_churros", "ft", (38, 62), [churro(letter) for letter in CAPITALS + CAPITALS.lower()],
                 origin=(19, 27), mask=(-19, -22, 19, 32))
    yield Sprite("spr_ft_stick", "ft", (28, 26), [stick()], origin=(14, 0))
    yield Sprite("spr_ft_plate", "ft", (70, 70), [transform(plate(), at=(0, 4))], origin=(35, 31))


def contact_sheets(art):
    places = [(22 + 40 * (frame % 15), 36 + 66 * (frame // 15), frame) for frame in range(2 * len(CAPITALS))]
    yield ContactSheet("seaside_churros", (604, 272), [
        rect(0, 0, 604, 272, "#22606f"),
        [[art.place("spr_ft_stick", x, y + 8), art.place("spr_churros", x, y, frame)] for x, y, frame in places]])
