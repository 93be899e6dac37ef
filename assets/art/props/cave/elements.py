"""Fire, mud and snow."""

import math

from cave.monster import BODY, draw_horns
from kit import INK, WHITE, circle, ellipse, inked, linear, path, prop, stroke, transform
from pictures.words import picture
from scenery import blob, shaded
from scenery.forms import slab

from props.cave.common import SHARED, solid

MUD, FROST = "#94603a", "#c9e0f7"
FLICKERS = 4


def flame(phase):
    lick, leap = 7 * math.sin(math.tau * phase), 5 * math.cos(math.tau * phase)
    outer = (f"M0 0C-40 0-44-36{-27 - lick / 2:.1f} {-64 + leap:.1f}Q-26-52-19-47C-20-66 2-72 {-10 + lick:.1f} -94"
             f"C18-88 24-66 21-48Q28-46 {30 + lick / 2:.1f} {-58 - leap:.1f}C46-36 40 0 0 0Z")
    inner = (f"M0-3C-20-3-22-20-15-32Q-13-25-8-24C-12-40-4-50 {4 - lick:.1f} {-60 + leap:.1f}"
             "C3-42 20-34 19-19Q17-3 0-3Z")
    return [inked(path(outer, linear("#f4453a", "#ff7d14", "#ffa114"))), path(inner, linear("#ffe94f", "#fffbd0"))]


def logs():
    log = [solid(slab(-40, -7, 40, 7, 6), "#a4693f", depth=2.5), inked(ellipse(35, 0, 5, 6.4, "#f3cf92"), width=1.2)]
    return [transform(log, at=(0, -10), turn=10 * side, scale=(side, 1)) for side in (-1, 1)]


def puddle():
    shore = ("M-78 0C-84-9-60-9-50-8C-44-16-14-13-2-11C14-16 44-14 50-8C70-11 88-3 76 3C70 7 60 5 54 7"
             "C50 14 24 13 14 10C0 15-30 14-38 8C-54 11-74 8-78 0Z")
    return solid(shore, MUD, ellipse(2, 0, 44, 4.5, "#764b34"),
                 stroke("M-58-2q6-4 16-4M30 6h14", "#c9a27e", 2), depth=2.5)


def mud_drop():
    return solid("M0-44C6-24 26-12 26 6C26 34-26 34-26 6C-26-12-6-24 0-44Z", MUD,
                 stroke("M-16 6Q-16-4-9-12", "#c9a27e", 3.4))


def mud_spots():
    spots = ((-26, -24, 13), (10, -14, 17), (30, -40, 9), (20, -86, 8), (-34, -50, 6), (-4, -36, 6), (-16, -98, 7))
    return [shaded(blob(x, y, size, size * 0.7, i, 9, 0.25), MUD, 1.5) for i, (x, y, size) in enumerate(spots)]


def snowy(outline, depth):
    return [shaded(outline, WHITE, depth, shade=FROST), stroke(outline)]


def snowflake():
    arm = "M0 0V-26M-8-22L0-14L8-22"
    return [[transform(stroke(arm, colour, width), turn=60 * i) for i in range(6)]
            for colour, width in (("#5b9fe3", 6.6), (WHITE, 3.8))]


def snowman():
    twig = stroke("M44-48L66-62M58-57L60-70M60-58L71-54", "#7a4c34", 3.4)
    scarf = [solid("M18-44L32-46L38-16L23-14Z", "#ee5350", depth=2),
             solid("M-45-52Q0-38 44-52L47-41Q0-26-48-41Z", "#ee5350", depth=2)]
    return [twig, transform(twig, scale=(-1, 1)), draw_horns(),
            transform(snowy(BODY, 8), at=(0, 3), scale=(1.02, 1.04)),
            scarf, [circle(-9, y, 3.4, INK) for y in (-25, -12)]]


def sprites():
    drift = "M-100 4C-84-8-70-20-48-16C-24-26 20-24 44-16C70-22 84-6 100 4Q0 14-100 4Z"
    cap = "M-34 8C-38-22 34-24 35 8Q28 16 20 8Q10 15 0 7Q-10 15-19 7Q-28 16-34 8Z"
    smile = [circle(x, 5 - x * x / 36, 2.2, INK) for x in range(-14, 15, 7)]
    yield prop("flame", SHARED, (-41, -97, 42, 2), *(flame(i / FLICKERS) for i in range(FLICKERS)))
    yield prop("fire_logs", "seq_fire", (-43, -26, 43, 6), logs())
    yield prop("mud_splash", "seq_mud", (-70, -118, 70, 10), picture("mud", 0, -52, 132))
    yield prop("mud_drop", "seq_mud", (-28, -46, 28, 29), mud_drop())
    yield prop("mud_puddle", "seq_mud", (-88, -15, 88, 15), puddle())
    yield prop("mud_spots", "seq_mud", (-44, -106, 44, 2), mud_spots())
    yield prop("snow_globe", "seq_snow", (-62, -62, 62, 62), picture("snow", 0, 0, 120))
    yield prop("snowflake", "seq_snow", (-31, -31, 31, 31), snowflake())
    yield prop("snow_drift", "seq_snow", (-102, -26, 102, 12), snowy(drift, 4))
    yield prop("snow_cap", "seq_snow", (-37, -18, 37, 15), snowy(cap, 3))
    yield prop("snowman", "seq_snow", (-74, -120, 74, 4), snowman())
    yield prop("coal", "seq_snow", (-7, -7, 7, 7), [path(blob(0, 0, 5.4, 5.8, 1), INK), circle(-1.6, -2, 1.6, WHITE)])
    yield prop("coal_smile", "seq_snow", (-18, -4, 18, 9), smile)
    yield prop("carrot", "seq_snow", (-38, -8, 7, 8), solid("M0-6C7-5 7 5 0 6L-36 2Z", "#f98a2b", depth=2))
