"""The memory game's cards: a back for each player, the face, and the pictures."""

from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, inked, lighter, linear, path, rect, star,
                 stroke, transform)
from pictures.words import picture
from scenery import heart, sparkle

SIDE = 74
FACE = "#f3e5c4"  # the game brightens its picture, and turns this into paper
PLAYER_COLOURS = ("#3f8fe8", "#f2604f")
# In the order of the memory words. Both kinds of English share a sheet, which ends with the British MUG.
PICTURES = {
    "se": "sun car mouse cow boat rose house monkey cheese train fox book bee snake whale pig fish dog moon banana",
    "en": "cat dog sun bus pig bed hat fox hen ant map web frog crab tent hand can mum taxi cup mug",
}


def emblem(player, x, y, size):
    """A star for the first player and a heart for the second, so that colour is not all that tells them apart."""
    shape = path(heart(0, 0.8, 19), PAPER) if player else star(0, 0.6, 11, 5.8, GOLD)
    return transform(inked(shape, width=1.3 * min(1.5, 20 / size)), at=(x, y), scale=size / 20)


def square(side, fill, radius, **style):
    return rect(-side / 2, -side / 2, side, side, fill, radius, **style)


def card(colour, *design):
    edge = square(SIDE - 2, darker(colour, 0.22), 10)
    top = transform(square(SIDE - 2, linear(lighter(colour, 0.16), colour), 10), at=(0, -3))
    return [transform(square(SIDE, INK, 11, opacity=0.25), at=(0.6, 2.4)), edge, clipped(edge, top),
            transform(design, at=(0, -1.2)), square(SIDE - 2, "none", 10, stroke=INK, stroke_width=1.6)]


def back(player):
    colour = PLAYER_COLOURS[player]
    rays = [transform(path("M0 0L-6-44H6Z", lighter(colour, 0.24)), turn=30 * i) for i in range(12)]
    panel = square(59, "#000", 6)
    return card(colour, clipped(panel, square(59, colour, 6), rays),
                square(59, "none", 6, stroke=PAPER, stroke_width=1.6), circle(0, 0, 20.5, PAPER),
                circle(0, 0, 18.5, darker(colour, 0.2)), emblem(player, 0, 0, 27),
                [sparkle(x, y, 4, PAPER) for x in (-21.5, 21.5) for y in (-21.5, 21.5)])


def face():
    """Five letters reach almost from edge to edge, so only the corners are adorned."""
    corners = [transform(stroke("M-31-21v-4q0-6 6-6h4", GOLD, 1.8), circle(-25.5, -25.5, 1.3, GOLD), turn=90 * i)
               for i in range(4)]
    return card(FACE, circle(0, 0, 27, WHITE, opacity=0.4), transform(corners, scale=(1, 0.96)))


def sprites():
    yield Sprite("spr_memory_card_base", "memory", (80, 80), [back(0), back(1), face()])
    for language, names in PICTURES.items():
        yield Sprite(f"spr_memory_cards_{language}", f"memory_{language}", (64, 64),
                     [picture(name, 0, -1, 52) for name in names.split()])
