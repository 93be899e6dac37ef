"""The fonts: proportional ones for menus, and fixed-width ones for the letters and numbers that are played with."""

from kit import GOLD, INK, WHITE, Sprite, linear, merged, text, text_width, transform
from kit.lettering import ink_span

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"
MENU_CHARACTERS = "".join(map(chr, range(32, 127))) + "ÅÄÖåäöÉé’…–"
NEARLY_WHITE = "#dedede"  # tinted grey on paper, pure white would fall short of a contrast of 4.5 : 1


def centred(character, size, baseline, room, fill):
    """A glyph with its ink centred on x = 0. One wider than `room` is narrowed, and its stems are made up for it."""
    left, right = ink_span(character, size)
    squeeze = min(1, room / (right - left))
    glyph = text(character, -(left + right) / 2, baseline, size, fill, align=0, stroke=fill,
                 stroke_width=(1 - squeeze) * size * 0.07, stroke_linejoin="round")
    return transform(glyph, scale=(squeeze, 1))


def letter_font(name, frame, shown, size, baseline, fill):
    """Text is always given in capitals, whichever case is `shown`."""
    glyphs = [centred(character, size, baseline, frame[0] * 0.92, fill) for character in shown]
    return Sprite(name, "common", frame, glyphs, characters=ALPHABET)


def menu_font(name, size, line_height, weight):
    overhang = 2
    baseline = line_height - 0.33 * size
    glyphs = [text(character, 0, baseline, size, WHITE, align=0, bold=False, stroke=WHITE, stroke_width=weight,
                   stroke_linejoin="round") for character in MENU_CHARACTERS]
    advances = [round(text_width(character, size, bold=False), 2) for character in MENU_CHARACTERS]
    return Sprite(name, "common", (int(max(advances)) + 2 * overhang, line_height), glyphs, origin=(overhang, 0),
                  characters=MENU_CHARACTERS, advances=advances)


def score_digit(character):
    return merged(text(character, 0, 22, 62, linear("#fff3a8", GOLD, "#f59e2a")), width=2.4, colour=INK)


def sprites():
    yield letter_font("spr_letter_font_cap", (32, 52), ALPHABET, 35, 12.8, INK)
    yield letter_font("spr_letter_font_lcase", (32, 52), ALPHABET.lower(), 38, 9, INK)
    yield letter_font("spr_letter_font_cap_small", (13, 24), ALPHABET, 17.5, 6.4, NEARLY_WHITE)
    yield letter_font("spr_letter_font_lcase_small", (13, 24), ALPHABET.lower(), 20, 5.6, NEARLY_WHITE)
    yield Sprite("spr_custom_numbers", "common", (14, 20),
                 [merged(text(digit, 0, 6, 17, WHITE), width=1.3) for digit in "1234"], characters="1234")
    yield Sprite("spr_large_numbers", "common", (44, 56), list(map(score_digit, "-0123456")), characters="-0123456")
    yield menu_font("font_menu_regular", 13, 18, weight=0.35)
    yield menu_font("font_menu_thin", 10, 14, weight=0.1)
