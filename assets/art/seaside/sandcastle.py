"""The seaside road's level end: a sandcastle to dance on."""

import math

from characters.pen import flat, form, tube
from kit import GOLD, INK, PAPER, circle, darker, ellipse, lighter, merged, path, stroke, transform
from scenery import PODIUM_TOP, bunting, podium_sprite, rosette, scatter
from seaside.beach import CORAL, PINK, SKY_BLUE, TURQUOISE, shell, starfish

WET_SAND = "#f6cf86"


def tower(x, colour, phase):
    flutter = 2 * math.sin(math.tau * phase + x)
    flag = f"M0-121q7 {flutter - 2:.1f} 15 {4 + flutter:.1f}q-8 {2 - flutter:.1f} -15 {7 - flutter:.1f}Z"
    courses = stroke("M-13-18H13M-13-34H13", darker(WET_SAND, 0.14), 0.9)
    return transform(tube("M0-66V-121", PAPER, 1.8, 1.1), flat(flag, colour), flat("M-2-123a2 2 0 1 1 0 .1Z", GOLD),
                     form("M-13 2L-10-58H10L13 2Q0 5-13 2Z", WET_SAND, courses, depth=3),
                     form("M-13-56V-70h6v5h4v-5h6v5h4v-5h6V-56Q0-53-13-56Z", lighter(WET_SAND, 0.15)),
                     path("M-3.5-39v-6a3.5 3.5 0 0 1 7 0v6Z", darker(WET_SAND, 0.5)), at=(x, 0))


def keep():
    grains = [circle(x - 48, y, 0.5 + 0.4 * size, darker(WET_SAND, 0.2)) for x, y, size in scatter(96, -22, 0, 26)]
    top = f"M-49 {PODIUM_TOP}H49q4 0 4 4v5h-9v4h-11v-4h-11v4h-11v-4h-22v4h-11v-4h-11v4h-11v-4h-9v-5q0-4 4-4Z"
    return [form("M-49-26H49L53 4Q0 9-53 4Z", WET_SAND, grains, depth=3), form(top, lighter(WET_SAND, 0.3)),
            merged(shell(-33, -7, 14, PINK, -14), starfish(33, -7, 15, CORAL, 14), width=1),
            rosette(0, -15, 10, SKY_BLUE)]


def sandcastle(phase):
    return [ellipse(0, 4, 70, 5, INK, opacity=0.18), bunting((-52, -108), (52, -108), 5, 7, phase),
            tower(-52, CORAL, phase), tower(52, TURQUOISE, phase), keep()]


def sprites():
    yield podium_sprite("spr_end_sand", "ft", sandcastle)
