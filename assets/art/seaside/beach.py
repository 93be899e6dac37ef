"""What is found by the sea. Each thing stands on its (x, y) and has no ink line."""

import math

from kit import (GOLD, PAPER, WHITE, circle, clipped, darker, ellipse, lighter, mix, path, rect, smooth, star, stroke,
                 transform)
from scenery import along, polar, tapered

CORAL, TURQUOISE, PINK, SKY_BLUE = "#f4707a", "#3fc4c0", "#f9a3c6", "#62b4ea"
SAND, WOOD = "#eed399", "#c9966a"


def frond(length, turn, colour):
    """A palm leaf from the origin, which droops the way it is turned."""
    bow = 1 if turn >= 0 else -1
    spine = [(0, 0), polar(0, 0, length * 0.55, turn - bow * 14), polar(0, 0, length, turn + bow * 16)]

    def edge(side):
        data = "M0 0"
        for step in range(1, 8):
            share = step / 8
            heading = turn + bow * (75 * share - 28)
            width = length * 0.23 * math.sin(math.pi * (0.1 + 0.8 * share))
            points = (polar(*along(spine, share - 0.1), width * 0.85, heading + side * 75),
                      polar(*along(spine, share), width, heading + side * 55),
                      polar(*along(spine, share), width * 0.5, heading + side * 75))
            data += "Q{:.1f} {:.1f} {:.1f} {:.1f}L{:.1f} {:.1f}".format(*(value for at in points for value in at))
        return data + "L" + smooth([along(spine, 1 - i / 6) for i in range(7)], closed=False)[1:] + "Z"

    return [path(edge(bow), mix(colour, "#1f6f6a", 0.25)), path(edge(-bow), colour),
            stroke(smooth([along(spine, i / 6) for i in range(6)], closed=False), mix(colour, "#f4ffa8", 0.45),
                   length * 0.018)]


def palm(x, y, height, lean, leaves, bark, crown=None):
    """`crown` is the length of its fronds."""
    crown = crown or height * 0.42
    width = crown * 0.2
    spine = [(0, 0, width * 1.3), (lean * 0.22, -height * 0.5, width * 0.9), (lean, -height, width * 0.65)]
    stem = path(tapered(spine), bark)
    count = round(height / width * 1.1)
    rings = [stroke(f"M{across - wide:.1f} {up:.1f}q{wide:.1f} {wide * 0.55:.1f} {2 * wide:.1f} 0", darker(bark, 0.16),
                    width * 0.11) for across, up, wide in (along(spine, i / count) for i in range(count))]
    shade = transform(path(tapered(spine), darker(bark, 0.12)), at=(width * 0.62, 0))
    nuts = [[circle(across * crown, down * crown, crown * 0.085, darker(bark, 0.32)),
             circle((across - 0.025) * crown, (down - 0.02) * crown, crown * 0.03, darker(bark, 0.08))]
            for across, down in ((-0.1, 0.08), (0.1, 0.09), (0, 0.15))]
    behind = [frond(crown * 0.82, turn, mix(leaves, "#1f6f6a", 0.22)) for turn in (-128, -48, 12, 122)]
    before = [frond(crown * size, turn, leaves) for turn, size in ((-18, 0.78), (44, 0.9), (-82, 1), (84, 1))]
    return transform(stem, clipped(stem, shade, rings), transform(behind, before, nuts, at=(lean, -height)), at=(x, y))


def parasol(x, y, size, colour, turn=0):
    hem = "M-25-30C-20-50 20-50 25-30q-5-3-10 1q-5-4-10 .5q-5-4-10 0q-5-4.5-10-.5q-5-4-10-1Z"
    panels = path("M0-46Q-12-42-15-27H-5Q-4-40 0-46Q4-40 5-27H15Q12-42 0-46Z", PAPER)
    shade = path("M8-48Q20-38 18-26H30V-48Z", darker(colour, 0.6), opacity=0.16)
    return transform(ellipse(3, 0, 22, 3, darker(SAND, 0.1)),
                     transform(stroke("M0 0V-47", PAPER, 1.8), path(hem, colour),
                               clipped(path(hem, "#000"), panels, shade), turn=turn), at=(x, y), scale=size / 50)


def towel(x, y, colour):
    return transform(path("M-14 2L-8-3H18L13 2Z", colour), stroke("M-8 1.5L-4-2.5M8 1.5L12-2.5", PAPER, 1.6),
                     at=(x, y))


def beach_ball(x, y, radius):
    return transform(circle(0, 0, 10, PAPER), path("M2-7Q-8-7-10 0A10 10 0 0 0-5 8.7Q-5-2 2-7Z", CORAL),
                     path("M2-7Q5 1 3 9.5A10 10 0 0 0 9.7 2.5Q8-4 2-7Z", SKY_BLUE),
                     path("M2-7L-4-9.2A10 10 0 0 1 6-8Z", GOLD), at=(x, y - radius), scale=radius / 10)


def beach_hut(x, y, colour):
    wall = path("M-19-4V-38L0-53L19-38V-4Z", lighter(colour, 0.75))
    stripes = [rect(left, -55, 4.3, 52, colour) for left in (-19, -10.6, -2.2, 6.2, 14.7)]
    eaves = path("M-21-39L0-56L21-39V-33L0-48L-21-33Z", darker(colour, 0.7), opacity=0.16)
    return transform(rect(-17, -5, 3, 7, darker(WOOD)), rect(14, -5, 3, 7, darker(WOOD)), wall,
                     clipped(wall, stripes, eaves), path("M-8-4V-25a8 8 0 0 1 16 0V-4Z", PAPER),
                     path("M-6-4V-25a6 6 0 0 1 12 0V-4Z", darker(colour, 0.14)), circle(0, -24, 2.8, "#dff4fb"),
                     circle(3.5, -14, 0.9, GOLD), stroke("M-23-36L0-55L23-36", PAPER, 4), rect(-22, -5, 44, 3, WOOD, 1),
                     rect(-9, -2, 18, 3, lighter(WOOD), 1), at=(x, y))


def surfboard(x, y, colour, turn):
    return transform(path("M-5 0C-9-18-7-34 0-44C7-34 9-18 5 0Z", colour), stroke("M0-1V-40", PAPER, 2.2), at=(x, y),
                     turn=turn)


def sailing_boat(x, y, size, colour):
    return transform(stroke("M-20 2H16", WHITE, 1.6, opacity=0.6), path("M1-8V-38Q14-26 17-8Z", WHITE),
                     path("M-2-8V-33Q-9-20-16-8Z", lighter(colour, 0.4)), stroke("M-.5-6V-42", darker(WOOD), 1.1),
                     path("M0-42l8 2.2l-8 2.2Z", colour), path("M-17-6H19Q16 1 10 1H-11Q-15 0-17-6Z", colour),
                     at=(x, y), scale=size / 40)


def lighthouse(x, y, height):
    tower = path("M-9 0L-5.5-38H5.5L9 0Z", "#fdf8f0")
    bands = [path(f"M-10 {top}l20-4v8l-20 4Z", "#f0949c") for top in (-10, -27)]
    return transform(tower, clipped(tower, bands, rect(3, -40, 8, 40, "#7c8fc0", opacity=0.2)),
                     rect(-4, -47, 8, 8, "#fff0a0"), rect(-8, -40, 16, 2.6, "#8298bb", 1),
                     path("M-6.5-46Q0-58 6.5-46Z", "#f0949c"), at=(x, y), scale=height / 52)


def whale(x, y):
    blue = "#5f9fd4"
    return transform(path("M-17 0C-17-15 6-16 11-4Q16-3 17-9Q12-11 13-15Q18-15 19-12Q22-15 26-13Q25-9 21-9Q21-2 16 0Z",
                          blue), circle(-9, -5, 1, "#34517c"), stroke("M-15-2.5q3 2 6 .5", "#34517c", 0.7),
                     stroke("M-5-13V-18q-1-5-6-3M-5-18q1-5 6-3", WHITE, 1.4), stroke("M-21 .5H21", WHITE, 1.5),
                     at=(x, y))


def gull(x, y, size):
    return transform(path("M-10-1Q-5-7 0-1Q5-8 11-3Q5-4.5 0 1.5Q-5-3.5-10-1Z", WHITE), at=(x, y), scale=size / 20)


def shell(x, y, size, colour, turn=0):
    fan = "M-2 4L-7-1Q-8-5-4.5-5Q-3.5-8.5 0-7Q3.5-8.5 4.5-5Q8-5 7-1L2 4L3 6H-3Z"
    return transform(path(fan, colour), stroke("M0 3V-5.5M-1 3L-4-4M1 3L4-4", darker(colour, 0.16), 0.7), at=(x, y),
                     scale=size / 14, turn=turn)


def starfish(x, y, size, colour, turn=0):
    arms = star(0, 0, 6, 2.6, colour, stroke=colour, stroke_width=2.4, stroke_linejoin="round")
    spots = [circle(*polar(0, 0, reach, 72 * i), 0.55, lighter(colour, 0.6)) for i in range(5) for reach in (2, 4.4)]
    return transform(arms, spots, at=(x, y), scale=size / 14, turn=turn)


def crab(x, y, size, colour="#f47b5e"):
    half = [stroke("M6-3l5 1l1 3M5-2l3 2v2M6-6q5-1 6-5M3-8v-4", darker(colour, 0.1), 1.3),
            path("M12-10a4 4 0 0 1-1-8l1.5 4l2.5-3.5a4 4 0 0 1-3 7.5Z", colour), circle(3, -13, 2.2, WHITE),
            circle(3, -13, 1.1, darker(colour, 0.9))]
    return transform(half, transform(half, scale=(-1, 1)), ellipse(0, -5, 8.5, 5.2, colour),
                     stroke("M-2.5-5q2.5 2.6 5 0", darker(colour, 0.7), 0.9), at=(x, y), scale=size / 30)


def dune_grass(x, y, height, colour):
    blades = [path(f"M{lean * 0.12 - 1.6:.1f} 0Q{lean * 0.2:.1f} {-tall * 0.7:.1f} {lean} {-tall}"
                   f"Q{lean * 0.3 + 1.5:.1f} {-tall * 0.55:.1f} {lean * 0.12 + 1.6:.1f} 0Z", tone)
              for lean, tall, tone in ((-8, 27, darker(colour, 0.1)), (10, 28, darker(colour, 0.1)), (-17, 15, colour),
                                       (18, 17, colour), (1, 30, lighter(colour, 0.12)), (-11, 20, colour))]
    return transform(blades, at=(x, y), scale=height / 30)


def hibiscus(x, y, radius, colour):
    petals = [transform(path("M0 0C-9-4-6-12 0-10C6-12 9-4 0 0Z", colour), turn=72 * i + x) for i in range(5)]
    return transform(petals, star(0, 0, 5, 2, darker(colour, 0.2)), stroke("M0 0L3-5", GOLD, 1.1),
                     circle(3.3, -5.5, 1.4, GOLD), at=(x, y), scale=radius / 10)
