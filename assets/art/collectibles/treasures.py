"""What the hero gathers at the end of each road. Each drawing loops as `phase` goes from 0 to 1."""

import math

from kit import (GOLD, INK, WHITE, ContactSheet, Sprite, circle, clipped, ellipse, inked, lighter, path, polygon, rect,
                 stroke, transform)
from scenery import heart, polar, shaded, sparkle

FRAMES, EDGE = 8, 1.4


def _smile(y):
    return [[ellipse(x, y, 1.05, 1.5, INK), ellipse(x * 1.75, y + 2.2, 1.4, 0.9, "#ff8f8f")] for x in (-2.8, 2.8)] + [
        stroke(f"M-1.5 {y + 2.2}q1.5 1.7 3 0", width=0.9)]


def _plump_star():
    data = ""
    for turn in range(0, 360, 72):
        corners = (polar(0, 0.8, reach, turn + aside) for reach, aside in ((7, -36), (11, -9), (14, 0), (11, 9)))
        data += "L{:.2f} {:.2f}L{:.2f} {:.2f}Q{:.2f} {:.2f} {:.2f} {:.2f}".format(*sum(corners, ()))
    return "M" + data[1:] + "Z"


def smiling_star(phase):
    outline, swing = _plump_star(), math.sin(math.tau * phase)
    return transform(shaded(outline, "#ffd83d", 2, shade="#f2a527", light="#fff3a8"), stroke(outline, width=EDGE),
                     _smile(0),
                     turn=14 * swing, scale=(1 - 0.12 * swing ** 2, 1))


def candy(phase):
    wrapper = path("M5 0L12-6Q14-3 12.4-1.5Q14 0 12.4 1.5Q14 3 12 6Z", "#ffd9e4")
    swirl = [transform(path("M0 0Q1-6 6-7L9-2Q4-4 0 0Z", "#f2485f"), turn=90 * (i + phase)) for i in range(4)]
    return transform(inked(wrapper, transform(wrapper, turn=180), width=EDGE), circle(0, 0, 7.6, WHITE),
                     clipped(circle(0, 0, 7.6, "#000"), swirl, path("M8-5Q6 7-6 6L0 12L12 6Z", INK, opacity=0.14)),
                     inked(circle(0, 0, 7.6, "none"), width=EDGE), turn=-18 + 14 * math.sin(math.tau * phase))


def beating_heart(phase):
    outline, beat = heart(0, 0.5, 22), math.sin(math.pi * phase) ** 4
    return transform(shaded(outline, "#ff5f8f", 2.2), stroke("M-7.5-4q.5-3 3.4-3", WHITE, 1.5),
                     stroke(outline, width=EDGE),
                     scale=(0.96 + 0.2 * beat, 0.98 + 0.12 * beat))


def diamond(phase):
    outline = "M-6.5-8.5H6.5L12-2L0 11.5L-12-2Z"
    tones = ("#c9f8ff", "#6fdcf2", "#3fb0e0")

    def facet(i):
        left, right = (12 * math.sin(math.radians(min(90, max(-90, 60 * (i + edge + 3 * phase) - 330))))
                       for edge in (0, 1))
        return [polygon([(left, -2), (right, -2), (0, 11.5)], tones[i % 3]),
                polygon([(left, -2), (right, -2), (right * 0.54, -8.5), (left * 0.54, -8.5)],
                        lighter(tones[i % 3], 0.4))]

    return [path(outline, tones[1]), [facet(i) for i in range(8)], stroke("M-11-2H11", WHITE, 0.6),
            stroke(outline, width=EDGE),
            sparkle(6.5, -7, 2.5 + 3.5 * math.sin(math.pi * phase))]


def slime(phase):
    outline = "M-9-7C-10-21 10-21 9-7Q9-4 11-3C13 1 7 2 5 0Q3 3 0 .6Q-3 2.6-5 0C-8 2-13 1-11-3Q-9-4-9-7Z"
    spring = math.sin(math.tau * phase)
    body = [shaded(outline, "#86e85c", 2.2, shade="#4fbd58"), stroke("M-6-12q1-2.5 3.5-3", WHITE, 1.3),
            stroke(outline, width=EDGE), _smile(-8.5)]
    drop = inked(circle(9 - spring, -8.5 - 2.5 * spring, 2, "#86e85c"), width=1)
    return [transform(body, at=(0, 9.5 - 2 * spring), scale=(1 - 0.12 * spring, 1.05 + 0.13 * spring)), drop]


def beach_ball(phase):
    colours = ("#f2555f", WHITE, "#3fa9e8", WHITE, GOLD, WHITE)
    panels = [transform(path("M0 0Q-4-9 0-18L16-9Q6-8 0 0Z", colour), turn=60 * i + 360 * phase)
              for i, colour in enumerate(colours)]
    return [circle(0, 0, 11, WHITE),
            clipped(circle(0, 0, 11, "#000"),
                    transform(panels, inked(circle(0, 0, 2.2, WHITE), width=0.7), at=(-2, -2.5)),
                    path("M10-7C11 6 0 12-9 7L0 16L16 8Z", INK, opacity=0.16)),
            inked(circle(0, 0, 11, "none"), width=EDGE)]


TREASURES = {"spr_stars": smiling_star, "spr_candy": candy, "spr_hearts": beating_heart, "spr_diamond": diamond,
             "spr_slime": slime, "spr_beach_ball": beach_ball}


def sprites():
    for name, drawing in TREASURES.items():
        yield Sprite(name, "collectibles", (30, 30), [drawing(i / FRAMES) for i in range(FRAMES)],
                     mask=(-11, -11, 11, 11))


def contact_sheets(art):
    rows = [art.place(name, 18 + 32 * frame, 18 + 32 * row, frame) for row, name in enumerate(TREASURES)
            for frame in range(FRAMES)]
    yield ContactSheet("collectibles", (260, 196), [rect(0, 0, 260, 196, "#a9d8ea"), rows])
