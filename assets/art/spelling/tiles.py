"""Letter tiles and the slots that take them. Empty slots are white, for the game to tint."""

from kit import (GOLD, INK, PAPER, WHITE, ContactSheet, Sprite, darker, inked, lighter, linear, path, rect,
                 stroke, transform)
from spelling.cards import BACKING, dashed

TILE, SLOT, BIG_SLOT = 50, 54, 62
BRICKS = (("#f9ac66", "#d9773a"), ("#8fd8f5", "#4a9fd6"), ("#f9b0cf", "#d970a4"))  # face and edge; none passes for gold


def square(side, fill, **style):
    return rect(-side / 2, -side / 2, side, side, fill, 9 + (side - TILE) / 2, **style)


def box(side):
    return (-side / 2, -side / 2, side / 2, side / 2)


def twinkle(x, y, radius):
    return transform(path("M0-1Q.16-.16 1 0Q.16.16 0 1Q-.16.16-1 0Q-.16-.16 0-1Z", WHITE), at=(x, y), scale=radius)


def block(face, edge):
    return [square(TILE, edge), rect(-25, -25, TILE, TILE - 5.5, face, 9),
            stroke("M-20.5-13.5Q-21-21-13.5-20.8", WHITE, 2, opacity=0.8),
            square(TILE, "none", stroke=INK, stroke_width=1.6)]


def brick(face, edge):
    return [transform(square(TILE, INK, opacity=0.22), at=(1, 3)), block(linear(lighter(face, 0.25), face), edge)]


def gold_brick():
    sheen = linear((0, "#ffe773"), (0.3, "#ffdf55"), (0.31, "#fff3b4"), (0.48, "#fff0a0"), (0.49, "#ffd943"), (1, GOLD),
                   end=(1, 1))
    return [block(sheen, "#dc9a1c"), twinkle(18.5, -18, 4.5), twinkle(-19, 13, 3)]


def broken_frame():
    way_round = 4 * SLOT - (8 - 6.283) * 11
    return dashed(lambda **style: square(SLOT, "none", **style), way_round, 16, 2.2)


def whole_frame(side, colour):
    return [square(side, "none", stroke=INK, stroke_width=5.4), square(side, "none", stroke=colour, stroke_width=3)]


def studs(side):
    """What tells a gold slot from a plain one without its colour."""
    reach = side / 2 - 3
    gem = inked(path("M0-5.5Q1.3-1.3 5.5 0Q1.3 1.3 0 5.5Q-1.3 1.3-5.5 0Q-1.3-1.3 0-5.5Z", WHITE),
                width=1)
    return [transform(gem, at=(x, y)) for x in (-reach, reach) for y in (-reach, reach)]


def setting(colour):
    """What a placed tile sits in."""
    return [square(SLOT + 5, colour, stroke=INK, stroke_width=1.4), square(SLOT - 2, darker(colour, 0.3))]


def sprites():
    yield Sprite("spr_letter_brick", "spelling", (56, 62), [brick(*colours) for colours in BRICKS], mask=box(TILE + 6))
    yield Sprite("spr_letter_brick_all_gold", "spelling", (56, 62), [gold_brick()], mask=box(TILE + 6))
    slots = {
        "": broken_frame(),
        "_black": square(SLOT, BACKING, opacity=0.74),
        "_gold": [broken_frame(), studs(SLOT)],
        "_big": [square(BIG_SLOT, WHITE, opacity=0.5), whole_frame(BIG_SLOT, WHITE)],
        "_ft_big": [square(BIG_SLOT, WHITE, opacity=0.3), whole_frame(BIG_SLOT, WHITE)],
        "_gold_big": [whole_frame(BIG_SLOT, WHITE), studs(BIG_SLOT)],
        "_2": setting(PAPER),
        "_placed_gold": setting("#ffdc4f"),
        "_placed_gold_dark": setting("#eda128"),
        "_hint": square(45, PAPER, opacity=0.88),
    }
    for ending, drawing in slots.items():
        yield Sprite(f"spr_letter_slot{ending}", "slots", (72, 72), [drawing], mask=box(SLOT))


def contact_sheets(art):
    def tile(x, y, letter, look, font):
        return [art.place("spr_letter_brick", x, y, look), art.place(f"spr_letter_font_{font}", x, y, letter)]

    def word_card(x, world, frame, name):
        return [art.place(f"spr_card_clean_{world}", x, 66, frame), art.place(f"spr_card_{name}", x, 66)]

    slots = (("_black", ""), ("_black", "_gold", "_hint"), ("_big", "_gold_big"), ("_2",), ("_placed_gold",))
    yield ContactSheet("spelling_pieces", (640, 330), [
        rect(0, 0, 640, 330, linear("#9fdbee", "#8ccf8c", "#a87650")),
        word_card(50, "woods", 0, "fox"), word_card(136, "dl", 1, "mask"), word_card(222, "uni", 2, "piano"),
        art.place("spr_arrow_card", 290, 66), art.place("spr_word_slot_empty_black", 370, 66),
        art.place("spr_word_slot_empty", 370, 66), art.place("spr_word_slot__empty_big", 470, 66),
        art.place("spr_card__lines", 575, 66), word_card(575, "woods", 0, "hen"),
        [art.place(f"spr_letter_slot{ending}", 45 + 70 * i, 165) for i, stack in enumerate(slots) for ending in stack],
        art.place("spr_speaker_icon", 45, 165), art.place("spr_letter_font_cap", 115, 165, 1),
        tile(255, 165, 0, 0, "cap"), tile(325, 165, 6, 1, "cap"),
        art.place("spr_letter_slot_placed_gold_dark", 395, 165),
        art.place("spr_letter_brick_all_gold", 395, 165), art.place("spr_letter_font_cap", 395, 165, 5),
        [tile(40 + 62 * i, y, letter, i % 3, font) for y, font in ((232, "cap"), (294, "lcase"))
         for i, letter in enumerate((22, 12, 26, 28, 8, 9, 6, 16, 1, 24))]])
