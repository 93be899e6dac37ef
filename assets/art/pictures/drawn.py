"""Word pictures that the emoji font lacks, or shows so that a child would call them something else.

Each fills a square of SIDE round (0, 0), and gets its outer ink line from `words.picture`.
"""

import math

from kit import (GOLD, INK, WHITE, circle, clipped, darker, ellipse, group, inked, lighter, merged, path, rect, star,
                 stroke, text, transform)

SIDE = 100
GINGER = "#f5862e"
DRAWINGS = {}


def drawing(function):
    DRAWINGS[function.__name__] = function
    return function


def shaded(outline, colour, *details, light=(-4, -5)):
    """A form that is lit from the upper left, with its details kept inside it."""
    shape = path(outline, colour)
    return clipped(shape, path(outline, darker(colour, 0.22)), transform(shape, at=light), details)


def gleam(data, width=3.5, opacity=0.6):
    return stroke(data, WHITE, width, opacity=opacity)


def numeral(digits, size, colour):
    def written(fill, **style):
        return text(digits, 0, size * 0.355, size, fill, **style)

    return [written(darker(colour, 0.25), stroke=darker(colour, 0.25), stroke_width=5, stroke_linejoin="round"),
            transform(written(colour, stroke=colour, stroke_width=1.5), at=(-1.2, -1.6))]


@drawing
def six():
    return numeral("6", 122, "#3fa4ee")


@drawing
def ten():
    return numeral("10", 90, "#f0604d")


@drawing
def mud():
    brown = "#94603a"
    puddle = ("M-47 24C-52 12-36 9-29 7C-31-3-38-9-34-14C-28-18-22-6-17-1C-14-9-16-24-8-26C0-26-3-9 3-4"
              "C9-8 12-21 20-19C27-15 19-3 22 3C28 1 33-6 38-2C41 2 35 7 36 11C50 13 53 26 41 31"
              "C35 34 36 42 21 42C11 42 8 39-2 42C-18 46-28 41-29 36C-33 31-44 33-47 24Z")
    splashes = [(-40, -27, -35, 1), (-8, -40, -5, 1.1), (27, -34, 25, 1.15), (44, -16, 50, 0.75)]
    drop = [path("M0 7C-8-2-5-7 0-7C5-7 8-2 0 7Z", brown), circle(-1.5, -3.5, 1.4, lighter(brown, 0.5))]
    return [shaded(puddle, brown, ellipse(0, 19, 27, 9.5, darker(brown, 0.35)),
                   ellipse(1, 21, 19, 5.5, darker(brown, 0.12)),
                   gleam("M-41 20Q-39 15-31 14M-10-20Q-10-14-10-10M17-14L14-8M-20 35Q-12 37-6 35", 3, 0.4),
                   circle(33, 22, 4, lighter(brown, 0.2)), circle(32, 20.5, 1.3, WHITE, opacity=0.7)),
            [transform(drop, at=(x, y), turn=turn, scale=scale) for x, y, turn, scale in splashes]]


@drawing
def sausage():
    red = "#dd6844"
    body = "M-43-14C-38-24-26-22-21-15C-10-2 10-2 21-15C26-22 38-24 43-14C50 3 28 25 0 25C-28 25-50 3-43-14Z"
    knot = path("M36-17L38-31Q43-33 44-28Q50-28 49-22Z", darker(red))
    return transform(knot, transform(knot, scale=(-1, 1)),
                     shaded(body, red, gleam("M-37-12Q-34-17-29-15"),
                            stroke("M-33-2Q-27-9-23 2T-12 7T0 10T12 7T23 2T33-3", "#ffd23e", 4.5), light=(-1, -6)),
                     turn=-20, scale=1.02)


def wig_curls():
    """The hair alone, for whoever wears it. The face shows from x = -21 to 21, below y = -10."""
    curls = [(-31, 14, 11), (31, 14, 11), (-34, -2, 12), (34, -2, 12), (-30, -19, 13), (30, -19, 13), (-17, -32, 14),
             (17, -32, 14), (0, -35, 14), (-14, -18, 10), (14, -18, 10), (0, -20, 10)]

    def curl(x, y, radius):
        return transform(circle(0, 0, 10, darker(GINGER, 0.2)), circle(-0.8, -1, 8.6, GINGER),
                         stroke("M-5 1A5 5 0 1 1 1 4.5A2.6 2.6 0 0 1 0-.5", lighter(GINGER, 0.45), 1.5),
                         at=(x, y), scale=radius / 10)

    bow = inked(path("M0 0L-13-8Q-17 0-13 8ZM0 0L13-8Q17 0 13 8Z", "#ef5fa7"), circle(0, 0, 3.6, "#ff9ccb"), width=1.5)
    return [[curl(*each) for each in curls], transform(bow, at=(21, -34), turn=25)]


@drawing
def wig():
    """On a faceless stand, so that it is hair and nobody's head."""
    return [ellipse(0, -4, 32, 26, darker(GINGER, 0.4)),
            shaded("M-6 20H6V37Q22 39 22 48H-22Q-22 39-6 37Z", "#b98354", light=(-3, -2)),
            shaded("M-21-14H21C23 10 14 27 0 27C-14 27-23 10-21-14Z", "#cfd8ec"), wig_curls()]


@drawing
def bug():
    """A plain beetle from above, for the font's ladybird is what a British child would call it."""
    green = "#3fae6a"
    legs = [stroke(f"M{side * 14} {y}Q{side * 34} {y - 6} {side * 40} {y + bend}", INK, 3.4)
            for side in (-1, 1) for y, bend in ((-6, -10), (8, 0), (22, 12))]
    feelers = [stroke(f"M{side * 6}-30Q{side * 12}-44 {side * 22}-46", INK, 2.4) for side in (-1, 1)]
    tips = [circle(side * 22, -46, 3, INK) for side in (-1, 1)]
    head = [ellipse(0, -27, 15, 11, "#3b3550"), circle(-6, -30, 3.3, WHITE), circle(6, -30, 3.3, WHITE),
            circle(-5.5, -29.5, 1.7, INK), circle(6.5, -29.5, 1.7, INK)]
    shell = shaded("M0-20C22-20 31-2 31 12C31 30 17 40 0 40C-17 40-31 30-31 12C-31-2-22-20 0-20Z", green,
                   gleam("M-20-4Q-16-12-8-14"), gleam("M14-10Q19-6 21 0", 2.5, 0.4), light=(-4, -4))
    return [legs, feelers, tips, head, shell, stroke("M0-19V39", darker(green, 0.35), 2.6)]  # no spots, or it is a ladybird


@drawing
def mug():
    """For MUG: tall and straight, with a handle to put a hand through. Empty, so that nobody says cocoa."""
    blue = "#4aa8e8"
    dots = [(-27, -4), (-5, 2), (17, -4), (-17, 19), (7, 21), (-36, 20)]
    return [stroke("M22-15C52-22 52 24 18 22", darker(blue), 11), stroke("M22-16C50-23 50 22 18 20", blue, 6),
            shaded("M-42-28H26V14C26 34 12 40-8 40C-28 40-42 34-42 14Z", blue,
                   [circle(x - 2, y, 5.2, WHITE) for x, y in dots], light=(-7, -4)),
            ellipse(-8, -28, 34, 11, WHITE), ellipse(-8, -27.5, 29, 7.5, "#b7cde2")]


@drawing
def cup():
    """A cup, not a mug: a wide, low bowl on its saucer, with a handle for two fingers. Empty, unlike the tea."""
    blue = "#4aa8e8"
    dots = [(-24, -6), (0, -2), (24, -6), (-12, 10), (12, 10)]
    saucer = [ellipse(0, 31, 48, 11, darker(blue, 0.3)), ellipse(0, 29, 46, 9.5, lighter(blue, 0.35)),
              ellipse(0, 29, 26, 4.5, lighter(blue, 0.12)), gleam("M-36 27Q-30 24-20 23", 2.2, 0.5)]
    handle = [stroke("M36-15C55-20 55 6 30 8", darker(blue), 8.5), stroke("M36-15C53-19 53 5 30 7", blue, 4.2)]
    return [saucer, handle,
            shaded("M-40-24H40C40 2 28 22 12 27H-12C-28 22-40 2-40-24Z", blue,
                   [circle(x, y, 4.6, WHITE) for x, y in dots], gleam("M-33-15Q-32-5-26 3", 3, 0.45),
                   light=(-6, -4)),
            ellipse(0, -24, 40, 9.5, WHITE), ellipse(0, -23.5, 35, 6.5, "#b7cde2")]


@drawing
def tea():
    china = "#f6f1fb"
    steam = "M0 0C-7-7 7-12 0-20"
    return [[transform(stroke(steam, "#e3edf7", 5), at=at) for at in ((-18, -25), (-3, -28), (12, -25))],
            ellipse(-3, 36, 44, 11, "#6cc2b0"), ellipse(-3, 34, 30, 6, "#4ba391"),
            stroke("M28-1C52-8 48 22 20 22", "#d8cfe6", 7),
            shaded("M-40-9H34C34 20 18 37-3 37C-24 37-40 20-40-9Z", china,
                   stroke("M-42 2Q-3 20 36 2", "#6cc2b0", 5)),
            ellipse(-3, -9, 37, 10, WHITE), ellipse(-3, -8.5, 32, 7, "#c5742c"), gleam("M2-10Q12-11 18-9", 2),
            stroke("M-14-6Q-20-3-21 12", INK, 1.5),
            transform(inked(rect(-8, 0, 16, 18, GOLD, 2), width=1.5),
                      path("M-4 14Q-5 5 4 4Q5 13-4 14Z", "#3f9a4a"), at=(-21, 11), turn=8)]


@drawing
def pan():
    """Empty, or it would be an egg."""
    iron = "#5d6478"
    return transform(stroke("M18 0L34-6", "#aab3c4", 7), stroke("M33-6L55-14", "#e5533f", 11),
                     circle(54, -13.6, 2.2, INK), gleam("M33-8.5L46-13", 2),
                     shaded("M-50 2H26L21 18C12 33-36 33-45 18Z", "#e5533f", light=(-5, -3)),
                     ellipse(-12, 2, 38, 19, "#c8cfdc"), ellipse(-12, 2, 34.5, 16, darker(iron, 0.4)),
                     ellipse(-12, 6, 27, 11.5, iron), gleam("M-31 5Q-27-1-15-2", 2.5, 0.45),
                     at=(-3, -1), turn=-14, scale=0.92)


@drawing
def log():
    bark, wood = "#a4693f", "#f3cf92"
    return transform(shaded("M4-16L12-35Q20-38 25-31L21-14Z", bark), ellipse(18.5, -33, 6.5, 3.6, wood),
                     shaded("M-31-20H35C51-20 51 22 35 22H-31Z", bark,
                            stroke("M-8-10H14M22-8H37M-5 2H4M13 3H32M-8 13H18", darker(bark, 0.4), 2.4),
                            gleam("M-12-16H0", 2.4, 0.35), light=(0, -7)),
                     ellipse(-31, 1, 16, 21.5, darker(bark, 0.3)), ellipse(-31.5, 1, 13, 18.5, wood),
                     [ellipse(-31.5, 1, r * 0.68, r, "none", stroke="#cf9c58", stroke_width=1.8) for r in (3, 8, 13)],
                     at=(0, 5), turn=-14)


@drawing
def piano():
    wood = "#b4553f"
    black_keys = [key for key in range(1, 12) if key % 7 not in (0, 3)]
    return [[rect(x, 14, 9, 31, darker(wood), 2) for x in (-43, 34)], rect(-36, 14, 72, 24, darker(wood, 0.45)),
            [rect(x, 35, 6, 7, GOLD, 2.5) for x in (-12, -3, 6)],
            rect(-41, -38, 82, 42, wood), rect(-34, -31, 68, 25, darker(wood), 3),
            rect(-45, -44, 90, 8, lighter(wood, 0.18), 3),
            path("M-17-32Q-8-35 0-31Q8-35 17-32V-7H-17Z", WHITE), stroke("M0-31V-8", "#c9c2d6", 1),
            [[circle(x, y, 2.6, INK), stroke(f"M{x + 2} {y}v-10l3.5 2.5", INK, 1.4)]
             for x, y in ((-10, -14), (7, -16))],
            path("M-43-5H43L49 17V23H-49V17Z", lighter(wood, 0.1)), rect(-42, -2, 84, 20, WHITE, 1),
            [stroke(f"M{-42 + 7 * key} -1.5V17.5", "#8d86a0", 1) for key in range(1, 12)],
            [rect(-44.3 + 7 * key, -2, 4.6, 12, INK, 1) for key in black_keys]]


@drawing
def web():
    def corner(spoke, radius):
        angle = math.tau * (spoke + 0.5) / 8
        return f"{radius * math.sin(angle):.1f} {radius * math.cos(angle):.1f}"

    def ring(radius):
        sags = "".join(f"Q{corner(i + 0.5, radius * 0.74)} {corner(i + 1, radius)}" for i in range(8))
        return f"M{corner(0, radius)}{sags}"

    spokes = "".join(f"M0 0L{corner(i, 51)}" for i in range(8))
    legs = "M0 0Q9-12 13-4M0 0Q11-5 14 3M0 0Q10 1 11 9"
    spider = [stroke(legs, INK, 1.8), transform(stroke(legs, INK, 1.8), scale=(-1, 1)), circle(0, 0, 7.5, INK),
              [[circle(x, -1, 2.6, WHITE), circle(x, -0.5, 1.2, INK)] for x in (-3, 3)]]
    return [path(ring(48), "#7f8fd0"), stroke(spokes + "".join(map(ring, (13, 25, 36, 47))), WHITE, 2.3),
            transform(spider, at=(19, 18), scale=0.9)]


@drawing
def mask():
    purple = "#9a5be0"
    half = "M0-4C10-16 34-16 49-20C52 6 42 30 22 30C10 30 7 19 0 19"
    eye = "M10 7C16-3 30-4 38 0C36 14 20 19 10 7Z"
    feather = "M0 0C-13-14-10-30 0-42C10-30 13-14 0 0Z"
    side = [path(half + "Z" + eye, purple, fill_rule="evenodd"), stroke(eye, GOLD, 2.6), stroke(half, GOLD, 2.6),
            [circle(x, y, 1.8, WHITE) for x, y in ((17, 23), (25, 24), (33, 21), (39, 15), (43, -10))]]
    plumes = [transform(path(feather, colour), stroke("M0-4V-32", lighter(colour, 0.5), 1.6), at=(0, -2), turn=turn)
              for turn, colour in ((-34, "#35bfb0"), (34, "#35bfb0"), (0, "#f25f9c"))]
    return transform(plumes, side, transform(side, scale=(-1, 1)), star(0, 0, 8.5, 4.2, GOLD), at=(0, 6), scale=0.97)


@drawing
def leaf():
    green = "#6cc24a"
    blade = "M0-56C10-40 33-24 31 4C30 26 12 36 0 38C-12 36-30 26-31 4C-33-24-10-40 0-56Z"
    veins = "".join(f"M0 {y}Q{side * reach * 0.6} {y - 4} {side * reach} {y - 15}"
                    for y, reach in ((26, 21), (9, 22), (-8, 17), (-24, 9)) for side in (-1, 1))
    return transform(clipped(path(blade, green), path(blade, green), rect(0, -60, 40, 100, darker(green, 0.14))),
                     stroke(veins, "#c6ee8f", 2.2), stroke("M0 36V-42", "#c6ee8f", 3),
                     stroke("M0 37Q0 49-5 56", "#4c9440", 5), turn=38)


@drawing
def hen():
    brown, red = "#d9863f", "#ec4a45"
    body = ("M-35-22C-35-40-11-42-8-24C-6-12 2-8 14-11C20-13 22-28 30-31Q36-31 35-24Q45-27 43-17Q51-15 46-6"
            "C46 20 28 35 2 35C-28 35-42 14-35-22Z")
    return [[stroke(f"M{x} 32V46M{x - 8} 47L{x} 45L{x + 5} 47", "#f6b52e", 3.6) for x in (-6, 13)],
            [circle(x, y, 6, red) for x, y in ((-30, -38), (-22, -42), (-14, -38))], ellipse(-37, -11, 4.5, 7, red),
            path("M-34-27L-48-20L-34-15Z", GOLD),
            shaded(body, brown, path("M-45-50H-4V-12Q-6-1-13-7Q-17 4-23-4Q-30 5-34-4L-45-2Z", "#f4c07a")),
            shaded("M-10 6C0-3 18 2 33-1Q34 8 27 10Q28 18 19 18C12 29-12 24-10 6Z", darker(brown, 0.15)),
            circle(-25, -25, 3.2, INK), circle(-26, -26, 1.1, WHITE), circle(-20, -18, 3.4, red, opacity=0.35)]


@drawing
def snow():
    """Falling on a drift: a single crystal would be a snowflake, or a star."""
    def flake(x, y, radius):
        arm = stroke("M0 0V-10M-3-8.5L0-5.5L3-8.5", WHITE, 1.9)
        return transform([transform(arm, turn=60 * i) for i in range(6)], at=(x, y), scale=radius / 10, turn=x)

    sky = circle(0, 0, 49, "#5b9fe3")
    dots = [(-4, -40), (-38, -2), (36, -18), (-6, -12), (38, 4), (-30, -30), (12, 8), (-20, 6)]
    return [sky, clipped(sky, path("M-50 22Q-24 4 6 20Q30 8 50 16V50H-50Z", "#d6e9fb"),
                         path("M-50 36Q-18 30 4 21Q26 14 50 30V50H-50Z", WHITE)),
            flake(-22, -16, 12), flake(15, -28, 11), flake(21, -3, 8), flake(-4, 3, 6),
            [circle(x, y, 2.3, WHITE) for x, y in dots]]


@drawing
def nose():
    """From the side, where a nose looks most like one."""
    skin = "#f2b48c"
    outline = ("M14-46C8-22-14-4-31 13C-42 25-32 38-18 37C-10 37-6 44 4 43"
               "C12 42 14 38 22 37C40 33 38 12 28 4Q24-20 28-46Z")
    return [shaded(outline, skin, circle(-22, 24, 12, "#f08f7c", opacity=0.45), light=(-3, -5)),
            path("M-9 33C-4 25 10 24 15 32C8 35-2 36-9 33Z", "#7a3f3c"),
            stroke("M10 10C22 4 33 18 25 29", darker(skin, 0.4), 2.4), gleam("M4-16Q-8-1-22 13", 4)]


@drawing
def mum():
    """With her child in her arms: alone, she would be a lady."""
    skin, hair, dress = "#d99a6c", "#5a3427", "#ea5f7d"

    def face(x, y, radius):
        features = [[stroke(f"M{eye - 1.6} 1q1.6-2.2 3.2 0", INK, 0.9),
                     circle(eye * 1.5, 4, 1.8, "#f0706c", opacity=0.55)] for eye in (-3.8, 3.8)]
        return transform(circle(0, 0, 10, skin), features, path("M-2.6 4.4Q0 9 2.6 4.4Z", "#a5343f"),
                         at=(x, y), scale=radius / 10)

    return [path("M-38-20C-38-58 16-58 16-20C16-6 20 4 12 10H-36C-46 4-38-6-38-20Z", hair),
            shaded("M-42 49C-44 16-30 4-11 4C8 4 22 16 22 49Z", dress), ellipse(-11, 3, 7, 8, darker(skin, 0.1)),
            face(-11, -20, 21), path("M-34-18C-36-52 14-52 12-18Q-2-24-7-35Q-16-22-34-18Z", hair),
            merged(shaded("M8 46C4 24 12 15 24 15C38 15 43 28 39 46Z", "#ffd04a"), circle(24, 4, 14.5, skin),
                   width=1.4),
            face(24, 4, 14.5), stroke("M24-9C17-13 23-20 27-15", hair, 2.6),
            group(stroke("M-30 27Q-18 47 20 37", INK, 12), stroke("M-30 27Q-18 47 20 37", skin, 9.4)),
            circle(-31, 23, 9, dress)]
