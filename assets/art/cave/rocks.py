"""What a cave is furnished with."""

import random

from kit import INK, WHITE, clipped, darker, ellipse, lighter, mix, path, polygon, stroke, transform
from scenery import glow, sparkle

AMETHYST, AQUA, ROSE, AMBER = "#b98af5", "#6fe0e6", "#ff8fc0", "#ffc85c"
LAVA, EMBER = "#ff8a3c", "#ffd45e"


def crystal(x, y, height, turn, colour, contrast=1):
    """One pointed prism standing on (x, y)."""
    facets = [polygon([(-3, 3), (-5.5, -22), (0, -30), (5.5, -22), (3, 3)], colour),
              polygon([(1.2, 3), (2, -20), (0, -30), (5.5, -22), (3, 3)], darker(colour, 0.2 * contrast)),
              polygon([(-3, 3), (-5.5, -22), (-2.4, -20), (-1.4, 3)], lighter(colour, 0.3 * contrast)),
              polygon([(-5.5, -22), (0, -30), (2, -20), (-2.4, -20)], lighter(colour, 0.55 * contrast))]
    return transform(facets, at=(x, y), turn=turn, scale=height / 30)


def crystals(x, y, height, colour, seed=0, contrast=1, shining=True):
    """A cluster, in its own glow."""
    chance = random.Random(seed)
    prisms = [crystal(x + turn * height / 190, y, height * size * chance.uniform(0.88, 1.05),
                      turn + chance.uniform(-6, 6), colour, contrast)
              for turn, size in ((-26, 0.7), (24, 0.76), (-2, 1), (-52, 0.42), (50, 0.45))]
    return [shining and glow(x, y - height * 0.45, height * 0.95, colour, 0.42 * contrast), prisms,
            shining and sparkle(x + height * 0.08, y - height * 0.8, height * 0.11, WHITE, opacity=0.9 * contrast)]


def spike(x, y, width, height, colour, light):
    """A stalagmite on (x, y), or with a negative `height` a stalactite, with `light` along one side."""
    outline = "M-24 7Q-13 3-10.5-5L-8.5-11L-6-13L-1.4-29Q0-31 1.4-29L4.4-19L6.6-17L10-5Q13 3 24 7Z"
    facet = "M-26 7V-32H0L-1-20L-2.6-17L-2-11L-5-7L-8 7Z"
    return transform(path(outline, colour), clipped(path(outline, "#000"), path(facet, light)), at=(x, y),
                     scale=(width / 28, height / 30))


def column(x, top, bottom, waist, colour, light):
    """Where a stalactite and a stalagmite have met."""
    height = bottom - top
    outline = ("M-50 0C-26 6-24 18-16 26C-9 32-12 42-8 50C-6 58-13 64-14 72C-22 80-20 92-46 100"
               "H46C22 92 24 82 15 74C12 64 7 60 8 52C12 42 10 34 18 26C24 16 28 6 50 0Z")
    lit = clipped(path(outline, "#000"), path("M-50 0H-22Q-4 30-3 52Q-6 80-22 100H-50Z", light),
                  stroke("M-18 25q18 4 37 0M-15 72q15 3 31 1M-9 48q9 2 19 0", INK, 0.7, opacity=0.07))
    return transform(path(outline, colour), lit, at=(x, top), scale=(waist / 16, height / 100))


def glow_cap(x, y, height, colour, turn=0):
    """A thin mushroom that shines."""
    return transform(glow(0, -15, 17, colour, 0.5), stroke("M0 0Q2-7 0-14", mix(colour, "#ffe9d6", 0.7), 2.2),
                     path("M-7-13C-7-23 7-23 7-13Q0-10.5-7-13Z", colour),
                     ellipse(-2.4, -17, 1.8, 1.1, WHITE, opacity=0.7),
                     at=(x, y), turn=turn, scale=height / 20)
