"""The few strokes that the heroes, their hats and the unicorn are all drawn with."""

import math

from kit import INK, LINE, WHITE, circle, clipped, darker, inked, path, stroke, transform

FINE = 1.1  # the ink line of small things, which the full line would drown
RED, ORANGE, YELLOW, GREEN = "#ee4f48", "#ff9238", "#ffd23f", "#62c554"
TEAL, BLUE, VIOLET, PINK, CREAM = "#35c4bd", "#4a8fe7", "#9a6fe0", "#ff86b0", "#fff1d6"


def oval(x, y, radius_x, radius_y=None):
    """Path data for an ellipse, or a circle."""
    arc = f"A{radius_x} {radius_y or radius_x} 0 0 1"
    return f"M{x - radius_x:.2f} {y:.2f}{arc} {x + radius_x:.2f} {y:.2f}{arc} {x - radius_x:.2f} {y:.2f}Z"


def ring_of(x, y, radius_x, radius_y, count, start=0):
    """Points evenly round an ellipse, clockwise from `start` degrees past its top."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + radius_x * math.sin(angle), y - radius_y * math.cos(angle)) for angle in angles]


def fluff(x, y, radius_x, radius_y, count, start=0):
    """Path data for a scalloped cloud of wool, curls or petals."""
    points = ring_of(x, y, radius_x, radius_y, count, start)
    data = "M{:.2f} {:.2f}".format(*points[-1])
    for previous, point in zip(points[-1:] + points, points):
        bulge = 0.58 * math.dist(previous, point)
        data += f"A{bulge:.2f} {bulge:.2f} 0 0 1 {point[0]:.2f} {point[1]:.2f}"
    return data + "Z"


def form(outline, colour, *markings, line=LINE, depth=2.2, shade=0.17):
    """A solid thing lit from the upper right: one ink line round its outlines, with markings and a shade inside."""
    outlines = [outline] if isinstance(outline, str) else outline
    shapes = [path(data, colour) for data in outlines]
    lit = transform(shapes, at=(0.6 * depth, -depth))
    inside = [[path(data, darker(colour, shade)) for data in outlines], clipped(shapes, lit, markings)]
    return [inked(shapes, width=2 * line) if line else None, inside]


def flat(outline, colour, line=FINE):
    """A thing too small for a shade."""
    return [inked(path(outline, colour), width=2 * line), path(outline, colour)]


def tube(data, colour, width, line=LINE):
    """A thick inked line: a limb, a straw, a handle."""
    return [stroke(data, INK, width + 2 * line), stroke(data, colour, width)]


def gleam(data, width=1.6, opacity=0.55):
    return stroke(data, WHITE, width, opacity=opacity)


def dots(points, radius, colour, **style):
    return [circle(x, y, radius, colour, **style) for x, y in points]


def hinged(x, y, turn, *children):
    """A part drawn about its own joint, set at (x, y) and swung."""
    return transform(*children, at=(x, y), turn=turn)


def blossom(x, y, radius, colour, heart=YELLOW):
    return [flat(fluff(x, y, radius * 0.72, radius * 0.72, 5), colour, 0.9), circle(x, y, radius * 0.33, heart)]
