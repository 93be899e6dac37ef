"""The level road's folders and cards, and the boards on which a child's prizes collect."""

from characters.pen import BLUE, GREEN, PINK, RED, TEAL, VIOLET, dots, flat, form, gleam, oval
from interface.overlay import speaker
from kit import (GOLD, INK, LETTER_CASES, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, mix, path,
                 star, stroke, text, transform)
from pictures.words import picture
from scenery import bunting, heart
from scenery.forms import slab
from seaside.churros import churro

from hub import miniatures
from hub.van import letter_block

LISTEN, SPELL, READ, PLAY = "#ff9fb0", "#ffd44f", "#7fd8e8", "#c4a8ff"
LABELS = {"en": ("Listen", "Spell", "Read", "Memory"), "se": ("Lyssna", "Stava", "Läsa", "Memory")}
BOARD = "#fbe8bf"


def open_book():
    page = [flat("M0-7Q9-13 21-10V11Q9 8 0 13Z", WHITE, 1), flat("M0 13Q9 8 21 11V-8H24V14H0Z", RED, 1)]
    return [[transform(page[::-1], scale=(side, 1)) for side in (-1, 1)], picture("cat", -10.5, -1, 15),
            stroke("M5-4q6-3 12-2M5 .5q6-3 12-2M5 5q4-2 8-2", INK, 1)]


def folder_pictures(case):
    return ([transform(speaker(), at=(-12, 0), scale=1.05),
             transform(churro(case("A")), at=(15, 1), scale=0.56, turn=8)],
            [letter_block(letter, 20 * (i - 1), (1, -2, 1)[i], 19, 10 * (i - 1), i)
             for i, letter in enumerate(case("ABC"))],
            open_book(),
            [miniatures.memory_card(-12, 0, 25, -10, 0), miniatures.memory_card(12, 0, 25, 10)])


def folder(colour, contents, label, chosen):
    """The picture peeps out of the folder. One that isn't chosen is smaller and paler."""
    cloth = colour if chosen else mix(colour, PAPER, 0.4)
    back = "M-39 16V-16Q-39-20-35-20H-19Q-16-20-14-15H35Q39-15 39-11V16Z"
    pocket = "M-37 3H37Q41 3 40.5 7L39 18Q38.5 22 34 22H-34Q-38.5 22-39 18L-40.5 7Q-41 3-37 3Z"
    drawing = [chosen and stroke(back + pocket, WHITE, 7), form(back, darker(colour, 0.1), depth=0),
               transform(contents, at=(0, -10)), form(pocket, cloth, gleam("M-36 7h8"), depth=1.8),
               text(label, 0, 16.6, 14, INK), chosen and [star(x, 12.5, 3.6, 1.8, WHITE) for x in (-33, 33)]]
    return transform(drawing, scale=1 if chosen else 0.88, at=(0, 0 if chosen else 2))


def folders(labels):
    """Capital letters first, then the same with lower case ones."""
    return [folder(*parts, chosen) for case in LETTER_CASES for chosen in (False, True)
            for parts in zip((LISTEN, SPELL, READ, PLAY), folder_pictures(case), labels)]


def level_card(miniature, colour, stars=0):
    """The spelling levels wear one to three stars, for how hard they are."""
    window = slab(-47, -42.5, 47, 41.5, 7)
    rank = [inked(star(13 * (i - (stars - 1) / 2), 42, 6.4, 3.4, GOLD), width=1.2) for i in range(stars)]
    return [form(slab(-52.4, -48, 52.4, 48, 11), colour, gleam("M-49.6-34Q-50-45-39-45.4", 1.6, 0.8), depth=1.6),
            clipped(path(window, "#000"), miniature), stroke(window, INK, 1.2), rank]


def progress_board(rows):
    """It reaches down from behind the card, whose centre is the origin."""
    bottom = 75 + 14 * rows
    return form(slab(-52.4, 30, 52.4, bottom, 7), BOARD, depth=1.6, shade=0.12)


def prize_cards(case):
    """A place-holder and a won card for each kind of deck."""
    marks = (path(heart(0, 0, 5), WHITE), star(0, 0, 3.2, 1.4, WHITE, 4), star(0, 0, 3, 1.5, WHITE),
             circle(0, 0, 2, WHITE), text(case("A"), 0, 2.6, 7, WHITE), dots([(-1.2, -2), (1.2, 2)], 1.4, WHITE))
    outline = slab(-3.6, -5, 3.6, 5, 1.6)
    for colour, mark in zip((GREEN, "#ff8a3c", PINK, VIOLET, TEAL, BLUE), marks):
        yield [path(slab(-4, -5.4, 4, 5.4, 2), mix(darker(BOARD, 0.16), colour, 0.12))]
        yield [flat(outline, colour, 0.8), mark]


def prize_medals():
    """An empty place, a character, a hat, and a bare medal for the very prize to stand on."""
    face = [[flat(oval(x, -3.6, 2), "#c98a52", 0.7) for x in (-3.8, 3.8)], flat(oval(0, 0.6, 5, 4.6), "#c98a52", 0.7),
            ellipse(0, 2.4, 2.4, 1.8, PAPER), dots([(-2, -0.4), (2, -0.4), (0, 1.8)], 0.75, INK)]
    hat = [flat("M-3.6 3L-4.2-5H4.2L3.6 3Z", VIOLET, 0.7), stroke("M-3.2 1.2H3.2", RED, 1.6),
           flat(oval(0, 3.6, 5.8, 1.2), VIOLET, 0.7)]
    empty = [circle(0, 1, 7.6, darker(BOARD, 0.16)), star(0, 1.2, 5, 2.6, BOARD)]
    return [empty] + [transform(form(oval(0, 0, 8), GOLD, depth=1, line=1), prize, at=(0, 0.6))
                      for prize in (face, hat, [])]


def sprites():
    cards = [card for case in LETTER_CASES for card in (
        level_card(miniatures.woods(case), SPELL, 1), level_card(miniatures.cave(case), SPELL, 2),
        level_card(miniatures.sky(case), SPELL, 3), level_card(miniatures.food_truck(case), LISTEN),
        level_card(miniatures.gallery(), READ), level_card(miniatures.hiding_places(), READ),
        level_card(miniatures.memory(), PLAY))]
    yield Sprite("spr_menu_level_cards", "hub", (180, 100), cards)
    for language, labels in LABELS.items():
        yield Sprite(f"spr_folders_{language}", "hub", (88, 52), folders(labels))
    yield Sprite("spr_menu_progress_board", "hub", (112, 122), list(map(progress_board, (1, 2, 3))), origin=(56, 0))
    yield Sprite("spr_menu_garland", "hub", (128, 26), [bunting((-64, 0), (64, 0), 8, 9, size=10, line=0)],
                 origin=(64, 2))
    yield Sprite("spr_card_unlocked", "hub", (10, 14), [card for case in LETTER_CASES for card in prize_cards(case)])
    yield Sprite("spr_unlockable_char_hat_icon", "hub", (20, 20), prize_medals())
