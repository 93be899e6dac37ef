"""The end of the woods: a great stump to dance on."""

from kit import INK, clipped, darker, ellipse, inked, lighter, merged, path, stroke
from scenery import PODIUM_TOP, flower, mushroom, podium_sprite, rosette, shaded, tuft, winners_arch

BARK, WOOD, GRASS = "#a9713f", "#f6d9a0", "#5cbb4c"


def stump(phase):
    side = "M-49-32C-48-18-49-8-60 1Q-50 5-40 1Q-32 7-20 4Q0 8 18 4Q32 7 40 1Q50 5 60 1C49-8 48-18 49-32Z"
    furrows = stroke("M-38-22q1 10-3 18M-26-18q1 8-1 14M-16-22v8M19-21q-1 10 1 19M30-20v9M40-23q0 12 4 20",
                     darker(BARK, 0.3), 1.2)
    rings = [ellipse(1, PODIUM_TOP, width, width * 0.13, "none", stroke=darker(WOOD, 0.18), stroke_width=0.8)
             for width in (11, 25, 39)]
    moss = clipped(path(side, "#000"), path("M-52-30H-20q0 10-6 8q-3 8-9 3q-4 7-9 1q-4 3-8-1Z", lighter(GRASS, 0.12)))
    return [ellipse(0, 3, 66, 6, INK, opacity=0.16), winners_arch(phase), shaded(side, BARK, 5), furrows, moss,
            stroke(side), inked(ellipse(0, PODIUM_TOP, 50, 7.5, WOOD)), rings, rosette(0, -15, 9),
            merged(mushroom(-53, 5, 16, turn=-10), width=1.1), merged(flower(56, 4, 17, lean=3), width=0.9),
            inked(tuft(-30, 7, 9, GRASS), tuft(34, 7, 10, GRASS), width=1.1)]


def sprites():
    yield podium_sprite("spr_end_tree_trunk", "woods_road", stump)
