"""Hills, edges and clouds, and the means to make them repeat without a seam."""

import math
import random

from kit import WHITE, Sprite, clipped, darker, ellipse, lighter, path, smooth, transform
from kit.svg import flatten

from .outlines import blob

OVERLAP = 2  # by which a band passes its period, so that no hairline shows where it meets itself


def stacked_layer(name, group, period, top, bottom, *frames, **options):
    """Like the kit's `layer`, but a frame is a list of strata, back to front, and each comes round on its own.

    So a flower that hangs over the end is not buried under the next repeat's hill.
    """
    wrapped = [[transform(stratum, at=(shift, 0)) for stratum in map(flatten, strata) for shift in (-period, 0, period)]
               for strata in frames]
    return Sprite(name, group, (period + 1, bottom - top), wrapped, origin=(0, -top), **options)


class Wave:
    """A rolling line round the height `y`. Each ripple is (whole cycles in a period, amplitude)."""

    def __init__(self, period, y, *ripples, seed=0):
        chance = random.Random(seed)
        self.period, self.y = period, y
        self.ripples = [(cycles, amplitude, chance.uniform(0, math.tau)) for cycles, amplitude in ripples]

    def __call__(self, x):
        return self.y + sum(amplitude * math.sin(math.tau * cycles * x / self.period + phase)
                            for cycles, amplitude, phase in self.ripples)

    def line(self, drop=0):
        """Path data of the line, `drop` lower."""
        steps = 8 * max([3] + [cycles for cycles, _, _ in self.ripples])
        places = [-OVERLAP] + [self.period * i / steps for i in range(steps + 1)] + [self.period + OVERLAP]
        return smooth([(x, self(x) + drop) for x in places], closed=False)

    def band(self, to_y, fill, drop=0, **style):
        """Everything between the line and `to_y`: a hill if that lies below, a ceiling if above."""
        return path(f"{self.line(drop)}V{to_y}H{-OVERLAP}Z", fill, **style)


def spaced(period, count, seed=0, jitter=0.35):
    """`count` places along a period, evenly spread but not in step."""
    chance = random.Random(seed)
    return [(i + 0.5 + chance.uniform(-jitter, jitter)) * period / count for i in range(count)]


def scatter(period, top, bottom, count, seed=0):
    """(x, y, a share from 0 to 1 to size it by) for things strewn over a band without clumps."""
    chance = random.Random(seed)
    golden_step = 0.618
    return [(x, top + (bottom - top) * ((i * golden_step + chance.uniform(0, 0.25)) % 1), chance.random())
            for i, x in enumerate(spaced(period, count, seed, jitter=0.5))]


def grass_edge(period, straight_y, edge_y, fill, width=16, depth=5, seed=0):
    """A band with one straight side and one of uneven scallops, which bulge down by `depth` (up if negative)."""
    chance = random.Random(seed)
    corners = [0] + spaced(period, round(period / width), seed, jitter=0.22)[1:-1] + [period]
    data = f"M{-OVERLAP} {straight_y}V{edge_y}H0"
    for start, end in zip(corners, corners[1:]):
        bulge, inset = edge_y + depth * chance.uniform(0.9, 1.6), (end - start) * 0.15
        data += f"C{start + inset:.1f} {bulge:.1f} {end - inset:.1f} {bulge:.1f} {end:.1f} {edge_y}"
    return path(f"{data}h{OVERLAP}V{straight_y}Z", fill)


def cloud(x, y, width, fill=WHITE, shade="#dcecf8", seed=0):
    """A fair-weather cloud, about 0.4 of its width high, whose flat underside is centred on (x, y)."""
    outlines = ("M-42 0C-54 0-53-15-41-15C-42-26-29-31-21-25C-19-44 10-45 14-27C22-33 35-27 34-17C52-20 55 0 42 0Z",
                "M-44 0C-53 0-52-11-43-11C-42-20-31-22-26-18C-24-30-8-32-3-24C4-38 27-33 27-18C34-22 42-17 41-11"
                "C52-12 53 0 44 0Z",
                "M-40 0C-53 0-53-16-39-16C-39-34-13-39-6-24C0-30 13-28 15-19C22-23 32-19 32-12C48-15 54 0 42 0Z")
    outline = outlines[seed % len(outlines)]
    lit = path("M-60-50H60V-9Q44-2 30-8Q16 0 2-8Q-12-1-26-8Q-40-1-60-10Z", fill)
    mirror = -1 if seed % 2 else 1
    return transform(path(outline, shade), clipped(path(outline, "#000"), lit), at=(x, y),
                     scale=(mirror * width / 100, width / 100))


def pebble(x, y, size, colour, seed=0):
    """A stone about twice `size` wide, centred on (x, y)."""
    return [path(blob(x, y, size, size * 0.68, seed), darker(colour, 0.14)),
            path(blob(x - size * 0.08, y - size * 0.14, size * 0.88, size * 0.54, seed), colour),
            ellipse(x - size * 0.3, y - size * 0.32, size * 0.32, size * 0.14, lighter(colour, 0.25))]
