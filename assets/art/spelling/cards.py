"""Word cards, the frame that takes the chosen one, and the arrows that turn the hand."""

from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, group, inked, lighter, linear, merged, path,
                 polygon, radial, rect, star, stroke, transform)
from pictures.words import picture

WIDTH, HEIGHT = 80, 112
MASK = (-WIDTH / 2, -HEIGHT / 2, WIDTH / 2, HEIGHT / 2)
PICTURE_Y, PICTURE_SIZE = -10, 58
BACKING = "#3a3170"  # of empty frames: blue enough not to turn muddy over any world
WORD_LENGTHS = (3, 4, 5)
PICTURES = ("ant arm axe bat bed boat book box bus cap car cat cheese cup dog drum fire fly fox frog hat hen jet log "
            "mask mouse mud nut piano pig plant rat rose sausage saw seal snow sun taco train web wig").split()


def outline(fill, grow=0, **style):
    """The card's shape, `grow` larger on every side."""
    return rect(-WIDTH / 2 - grow, -HEIGHT / 2 - grow, WIDTH + 2 * grow, HEIGHT + 2 * grow, fill, max(4, 10 + grow),
                **style)


def sprig():
    leaf = [path("M0 0C2-6 9-7 13-4C11 2 4 4 0 0Z", "#a5e064"), stroke("M2-.6L9-3", "#4c9440", 0.8)]
    return [transform(leaf, at=(2, 1)), transform(leaf, at=(-2, 1), scale=(-1, 1)), circle(0, 0, 3.4, "#f0604d"),
            circle(-1, -1, 0.9, WHITE, stroke="none")]


def crystals():
    shard = [polygon([(-3, 4), (-3.6, -2), (0, -6), (3.6, -2), (3, 4)], "#f58fcb"),
             polygon([(-2.2, 3), (-2.7, -1.7), (0, -4.7), (0, 3)], "#ffdcf0", stroke="none")]
    return [transform(shard, at=(side * 6, 1.5), turn=side * 50, scale=0.8) for side in (-1, 1)] + shard


def stars():
    return [star(side * 9.5, 0.5, 3.8, 2, WHITE) for side in (-1, 1)] + [star(0, 0.5, 6.4, 3.3, GOLD)]


WORLDS = {  # the border's colours from top to bottom, the glow behind the picture, the crest
    "woods": (("#6cc653", "#43a047"), "#e2f3bd", sprig),
    "dl": (("#4cc9e8", "#3d7fe0"), "#ffdfb0", crystals),
    "uni": (("#f58fcb", "#a884ee", "#63b4f2"), "#ecdcfb", stars),
}


def blanks(count):
    """One little tile for each letter of the word."""
    pitch = min(15, 60 / count)
    side = pitch - 2.4
    return [[rect(x, 36 - side / 2, side, side, "#d6c193", 2.6),
             rect(x, 37.4 - side / 2, side, side - 1.4, "#eadab2", 2.6)]
            for x in ((i - count / 2) * pitch + 1.2 for i in range(count))]


def card(world, letter_count):
    border, glow, crest = WORLDS[world]
    edge = darker(border[-1], 0.3)
    return [transform(outline(INK, opacity=0.22), at=(1, 3)), outline(linear(*border)),
            clipped(outline(INK), rect(-40, 52.5, 80, 5, edge)),
            stroke("M-36.8-40V-45Q-36.8-52.5-29-52.8H-22", WHITE, 1.5, opacity=0.55),
            outline("none", stroke=INK, stroke_width=1.6),
            rect(-34, -49, 68, 97, PAPER, 6, stroke=edge, stroke_width=1),
            circle(0, PICTURE_Y, 33, radial((0.7, glow), (1, glow, 0))),
            blanks(letter_count), transform(inked(crest(), width=1), at=(0, -49.5))]


def dashed(shape, length, dashes, width):
    """A white broken line with an ink edge. `shape` takes the style, and `length` is its way round."""
    pitch = length / dashes
    style = {"stroke_dasharray": f"{pitch * 0.52:.3f} {pitch * 0.48:.3f}", "stroke_linecap": "round"}
    return [shape(stroke=INK, stroke_width=width + 2.2, **style), shape(stroke=WHITE, stroke_width=width, **style)]


def ring(colour, grow, width):
    return [outline("none", grow, stroke=INK, stroke_width=width + 2.4),
            outline("none", grow, stroke=colour, stroke_width=width)]


def empty_frame():
    """Shows the ghost of a card, so that it is plain what belongs here."""
    way_round = 2 * (WIDTH + HEIGHT) - (8 - 6.283) * 10
    ghost = group(stroke("M-12-14C-12-31 13-31 13-15C13-5 0-6 0 5", WHITE, 7), circle(0, 18, 4.6, WHITE), opacity=0.8)
    return [dashed(lambda **style: outline("none", **style), way_round, 24, 2.6), ghost]


def arrow():
    gold = "#ffd23e"
    outline_data = "M-15-7H-2V-15Q-2-18 1-16L17-2Q19 0 17 2L1 16Q-2 18-2 15V7H-15Q-18 7-18 4V-4Q-18-7-15-7Z"
    shape = path(outline_data, gold)
    return [transform(path(outline_data, INK, opacity=0.25), at=(0, 3)), merged(shape),
            clipped(shape, path(outline_data, "#eda128"), transform(shape, at=(0, -3.5))),
            stroke("M-14-3.6H-6M1.5-11L7-6.2", lighter(gold, 0.75), 1.8)]


def sprites():
    for world in WORLDS:
        yield Sprite(f"spr_card_clean_{world}", "spelling", (86, 120), [card(world, count) for count in WORD_LENGTHS],
                     mask=MASK)
    for name in PICTURES:
        yield Sprite(f"spr_card_{name}", "cards", (68, 68), [picture(name, 0, PICTURE_Y, PICTURE_SIZE)],
                     origin=(34, 34 - PICTURE_Y))
    frames = {
        "spr_word_slot_empty": empty_frame(),
        "spr_word_slot_empty_black": outline(BACKING, opacity=0.7),
        "spr_word_slot__empty_big": [outline(WHITE, 3, opacity=0.55), ring(GOLD, 3.5, 3.5)],
        "spr_card__lines": [outline(WHITE, opacity=0.35), ring(WHITE, 1.1, 1.8)],
    }
    for name, drawing in frames.items():
        yield Sprite(name, "spelling", (96, 128), [drawing], mask=MASK)
    yield Sprite("spr_arrow_card", "spelling", (42, 44), [arrow()])
