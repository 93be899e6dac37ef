"""The title pictures and the window's icon: the van on its way, spilling letters."""

import random

from characters.lounging import driving_croc
from hub import van as hub_van
from kit import (GOLD, INK, PAPER, WHITE, ContactSheet, Sprite, circle, clipped, darker, ellipse, group, inked, lighter,
                 linear, merged, path, radial, rect, star, stroke, text, text_width, transform)
from spelling.tiles import BRICKS, block, twinkle

SIZE = (768, 448)
TEAL, CORAL, GLASS = "#35b8b0", "#f0604d", "#cdeffb"
TITLE_COLOURS = (CORAL, "#fb9a3f", GOLD, "#6cc653", TEAL, "#4aa8e8", "#a884ee", "#f277b5")


def flower(x, y, size, petal):
    petals = [transform(ellipse(0, -0.58, 0.33, 0.45, petal), turn=72 * i) for i in range(5)]
    return transform(petals, circle(0, 0, 0.3, GOLD if petal != GOLD else CORAL), at=(x, y), scale=size, turn=x * 7)


def van():
    """The hub's van with its bunting taken in and the crocodile at the wheel. Its wheels stand on y = 0."""
    cab = [hub_van.cab_inside(), clipped(path(hub_van.CAB_WINDOW, GLASS), transform(driving_croc(0), at=(36, -6)))]
    return transform(hub_van.luggage(0), cab, hub_van.body(), hub_van.roof_rack(), hub_van.side_window(),
                     hub_van.awning(), hub_van.doorway(), hub_van.fittings(), at=(35, -43))


def cloud(x, y, scale):
    outline = "M-44 12C-58 12-56-8-40-6C-40-22-18-26-11-16C-4-36 30-32 29-9C50-16 60 12 42 12Z"
    shape = path(outline, WHITE)
    return transform(clipped(shape, path(outline, "#dff1fb"), transform(shape, at=(2, -5))), at=(x, y), scale=scale)


def tree(x, y, scale, green):
    crown = "M-20-22C-38-24-36-50-21-50C-20-74 16-76 20-52C38-52 40-22 18-22Q0-16-20-22Z"
    shape = path(crown, green)
    return transform(path("M-6 2Q-2-12-4-28H4Q2-12 7 2Z", "#a17c5b"),
                     clipped(shape, path(crown, darker(green, 0.12)), transform(shape, at=(-4, -6)),
                             ellipse(-7, -54, 11, 8, lighter(green, 0.25))), at=(x, y), scale=scale)


def landscape():
    chance = random.Random(4)
    rays = [transform(path("M0 0L-52-520H52Z", WHITE, opacity=0.16), at=(0, 60), turn=22.5 * i) for i in range(-4, 5)]
    road = "M-390 150Q0 76 390 134"
    blooms = [flower(x + chance.uniform(-9, 9), 138 + x * x / 4200 + chance.uniform(0, 80), chance.uniform(4, 7),
                     chance.choice((WHITE, "#f9b0cf", GOLD))) for x in range(-380, 381, 19)]
    return [rect(-384, -224, 768, 448, linear((0, "#62c3f0"), (0.4, "#a9e3f3"), (0.68, "#fff3c9"))), rays,
            circle(0, 50, 190, radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0))),
            [cloud(*each) for each in ((-262, -118, 1), (258, -124, 0.85), (-320, 0, 0.7), (305, -14, 0.9),
                                       (-70, -178, 0.8), (130, -190, 0.6))],
            path("M-384 62Q-290 6-170 58T70 62T384 44V224H-384Z", "#b9e6c0"),
            [tree(x, y, 0.42, "#9bd9ac") for x, y in ((-196, 54), (-262, 40), (128, 52), (152, 48), (300, 42))],
            path("M-384 96Q-230 50-60 88Q170 44 384 92V224H-384Z", "#96d88a"),
            tree(-226, 104, 0.95, "#62bd72"), tree(-312, 122, 1.3, "#54b268"), tree(208, 96, 0.9, "#62bd72"),
            tree(296, 112, 1.25, "#54b268"),
            path("M-384 124Q0 52 384 110V224H-384Z", linear("#79cc5c", "#4fae4c")),
            stroke(road, "#d7a767", 29), stroke(road, "#efcd92", 25),
            stroke(road, PAPER, 2, stroke_dasharray="12 16"), blooms]


def bouncing(word, baseline, size):
    """Each letter has a colour and a tilt of its own, and the word one white edge."""
    width = text_width(word, size) + 1.5 * (len(word) - 1)
    edges, faces, pen = [], [], -width / 2
    for i, letter in enumerate(word):
        advance, colour = text_width(letter, size), TITLE_COLOURS[i % len(TITLE_COLOURS)]
        x, sway = pen + advance / 2, (-1) ** i
        pose = {"at": (x, baseline + x * x / 3400 + 1.8 * sway), "turn": x / 30 - 2.5 * sway}

        def glyph(fill, line=0):
            return text(letter, 0, 0, size, fill, stroke=fill, stroke_width=line, stroke_linejoin="round")

        edges.append(transform(glyph(WHITE, 17), transform(glyph(WHITE, 17), at=(0, 3)), **pose))
        faces.append(transform(transform(glyph(INK, 7.5), at=(0, 3)), glyph(INK, 7.5),
                               glyph(linear(lighter(colour, 0.4), colour, darker(colour, 0.06)), 2.8), **pose))
        pen += advance + 1.5
    return [edges, faces]


def ribbon(words, y):
    half = text_width(words, 15) / 2 + 16
    tail = inked(path(f"M{half - 12}-6H{half + 22}L{half + 14} 5L{half + 22} 16H{half - 12}Z", CORAL),
                 path(f"M{half - 12} 16V10H{half}Z", darker(CORAL, 0.4)))
    return transform(tail, transform(tail, scale=(-1, 1)), inked(rect(-half, -12, 2 * half, 23, PAPER, 3)),
                     text(words, 0, 4.5, 15, INK), at=(0, y))


def spilt_letters(letters):
    places = ((-162, 74, -18), (-118, 48, 10), (-72, 62, -8))
    return [transform(block(*BRICKS[i]), text(letter, 0, 12.8, 35, INK), at=(x, y), turn=turn, scale=0.62)
            for i, (letter, (x, y, turn)) in enumerate(zip(letters, places))]


def logo(article, tag_line, letters):
    dust = [circle(x, y, radius, WHITE, opacity=0.8)
            for x, y, radius in ((-44, 105, 7), (-55, 102, 5), (-66, 106, 3.5))]
    stars = [inked(star(x, y, radius, radius / 2, GOLD), width=1.2)
             for x, y, radius in ((-180, 16, 7), (-96, 86, 5), (182, 34, 7), (140, -96, 8), (-72, -102, 6))]
    return [landscape(), ellipse(52, 117, 84, 4, INK, opacity=0.2), dust,
            transform(van(), at=(52, 117), turn=-2, scale=0.66),
            spilt_letters(letters), stars, [twinkle(*each) for each in ((170, -104, 6), (-142, 30, 5), (160, 14, 5))],
            bouncing("Brindlecart", -42, 72),
            article and transform(merged(text(article, 0, 0, 26, WHITE), width=6, colour=WHITE),
                                  merged(text(article, 0, 0, 26, PAPER), width=2.2),
                                  at=(-176, -94), turn=-9),
            ribbon(tag_line, -10)]


def window_icon():
    """Only the cab: the whole van would be a smudge in a task bar."""
    plate = rect(-31, -31, 62, 62, linear("#62c3f0", "#d5f1f5"), 14)
    return [plate, clipped(plate, rect(-31, 14, 62, 18, "#6cc653"), transform(van(), at=(-38, 29), scale=0.47)),
            group(rect(-31, -31, 62, 62, "none", 14), stroke=INK, stroke_width=2)]


def sprites():
    yield Sprite("spr_logo_eng", "logo_en", SIZE, [logo("The", "A read-and-spell adventure", "ABC")])
    yield Sprite("spr_logo_sv", "logo_se", SIZE, [logo("", "Ett äventyr med bokstäver och ord", "ÅÄÖ")])
    yield Sprite("spr_window_icon", "icon", (64, 64), [window_icon()])


def contact_sheets(art):
    yield ContactSheet("logos", (768, 718), [
        art.place("spr_logo_eng", 384, 224), art.place("spr_window_icon", 620, 580),
        clipped(rect(0, 448, 480, 270, WHITE), art.place("spr_logo_sv", 240, 583))])
