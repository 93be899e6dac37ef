"""Small things for a child to find in the cave."""

from kit import circle, ellipse, group, path, rect, stroke, transform
from scenery import glow

from cave import rocks

TIMBER = "#a8684f"


def sleeping_bat(x, y):
    """It hangs from (x, y)."""
    fur = "#b08fd8"
    return transform(stroke("M-2-4V4M2-4V4", fur, 1.2), path("M-6 22L-7 31L-1 26H1L7 31L6 22Z", fur),
                     circle(0, 21, 6.4, "#cbb0ea"), path("M0 2C10 4 10 14 7 19L0 14L-7 19C-10 14-10 4 0 2Z", fur),
                     stroke("M0 4V14M-4.5 22q1.5-2 3 0M1.5 22q1.5-2 3 0", "#4a2c58", 0.8), at=(x, y))


def lantern(x, y, drop):
    return transform(glow(0, drop + 9, 30, rocks.EMBER, 0.6), stroke(f"M0 0V{drop}", "#5a3350", 1),
                     rect(-4.5, drop + 3, 9, 12, "#ffe596", 3), ellipse(0, drop + 10, 1.8, 3, "#fffdf0"),
                     path(f"M-6 {drop + 4}q6-8 12 0ZM-5 {drop + 14}h10v2.4h-10Z", "#5a3350"), at=(x, y))


def mine_cart(x, y):
    """A cart of crystals under a lantern's post."""
    load = [rocks.crystal(across, -17, height, across * 2.4, colour)
            for across, height, colour in ((-13, 19, rocks.ROSE), (13, 20, rocks.AMBER), (-6, 25, rocks.AMETHYST),
                                           (5, 28, rocks.AQUA))]
    wheels = [[circle(across, -5, 5.5, "#5a3350"), circle(across, -5, 2, "#c99583")] for across in (-11, 11)]
    return transform(stroke("M44 0V-78M47-74H22M44-62L33-74", TIMBER, 3.4), lantern(24, -73, 6), load,
                     path("M-21-25H21L17-6H-17Z", TIMBER), stroke("M-19-18H19M-18-12H18", "#8c5247", 0.8),
                     rect(-23, -27, 46, 4.5, "#c9876a", 2), wheels, at=(x, y))


def painting(x, y):
    """A mammoth, a sun and two people, daubed on the wall long ago."""
    paint = "#ffcfa0"
    mammoth = [path("M-16 10V0C-17-13 0-15 6-11C16-15 19-4 18 4Q18 10 22 9L21 12C13 13 14 4 12 1L8 3V10H3V4H-9V10Z",
                    paint),
               stroke("M14-1q8 4 11-3", paint, 1.2)]
    people = [[circle(across, -6, 2.4, paint), stroke(f"M{across} -4v8l-3 6m3-6l3 6m-8-13l5 3l5-3", paint, 1.3)]
              for across in (-42, -29)]
    sun = [circle(-22, -24, 3.6, paint), circle(-22, -24, 7, "none", stroke=paint, stroke_width=3,
                                                stroke_dasharray="1.2 4.3")]
    return transform(group(mammoth, people, sun, opacity=0.45), at=(x, y))
