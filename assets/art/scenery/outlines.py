"""Hand-drawn looking outlines as path data, and the light that gives them body."""

import math
import random

from kit import circle, clipped, darker, lighter, path, radial, smooth, transform


def polar(x, y, distance, degrees):
    """The point `distance` from (x, y), `degrees` clockwise from straight up."""
    return x + distance * math.sin(math.radians(degrees)), y - distance * math.cos(math.radians(degrees))


def billow(x, y, radius_x, radius_y, lobes=9, seed=0, roundness=0.6):
    """An oval of uneven round lobes: a tree's crown, a puff of smoke. A `roundness` of 0.5 gives half circles."""
    chance = random.Random(seed)
    start = chance.random()
    corners = [polar(0, 0, chance.uniform(0.8, 0.92), (i + start + chance.uniform(-0.2, 0.2)) * 360 / lobes)
               for i in range(lobes)]
    corners = [(x + across * radius_x, y + down * radius_y) for across, down in corners]
    data = "M{:.1f} {:.1f}".format(*corners[-1])
    for before, corner in zip(corners[-1:] + corners, corners):
        radius = math.dist(before, corner) * roundness
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {corner[0]:.1f} {corner[1]:.1f}"
    return data + "Z"


def blob(x, y, radius_x, radius_y, seed=0, corners=7, unevenness=0.14):
    """A lumpy oval: a stone, a puddle."""
    chance = random.Random(seed)
    points = (polar(0, 0, 1 + chance.uniform(-unevenness, unevenness), i * 360 / corners) for i in range(corners))
    return smooth([(x + across * radius_x, y + down * radius_y) for across, down in points])


def heart(x, y, size):
    """A plump heart, `size` wide."""
    def at(across, down):
        return f"{x + across * size:.2f} {y + down * size:.2f}"

    return (f"M{at(0, 0.45)}C{at(-0.2, 0.33)} {at(-0.5, 0.12)} {at(-0.5, -0.15)}"
            f"C{at(-0.5, -0.48)} {at(-0.1, -0.54)} {at(0, -0.24)}C{at(0.1, -0.54)} {at(0.5, -0.48)} {at(0.5, -0.15)}"
            f"C{at(0.5, 0.12)} {at(0.2, 0.33)} {at(0, 0.45)}Z")


def along(points, share):
    """The place `share` of the way along the round curve through the points. A point may have any number of values."""
    last = len(points) - 1
    index = min(int(share * last), last - 1)
    rest = share * last - index
    neighbours = (points[min(max(index + step, 0), last)] for step in (-1, 0, 1, 2))
    return tuple(start + rest * (end - before + rest * (2 * before - 5 * start + 4 * end - after
                                                        + rest * (3 * (start - end) + after - before))) / 2
                 for before, start, end, after in zip(*neighbours))


def tapered(points, steps=4):
    """A stem, branch or tail through (x, y, width) points, round at its far end."""
    count = steps * (len(points) - 1)
    spine = [along(points, i / count) for i in range(count + 1)]
    left, right = [], []
    for i, (x, y, width) in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, count)]
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        left.append(polar(x, y, width / 2, heading - 90))
        right.append(polar(x, y, width / 2, heading + 90))
    cap = f"A{width / 2:.2f} {width / 2:.2f} 0 0 1 "
    return smooth(left, closed=False) + cap + smooth(right[::-1], closed=False)[1:] + "Z"


def shaded(data, colour, depth=3, shade=None, light=None):
    """An outline lit from the upper left: a crescent of shade `depth` wide below, and a thinner one of light above."""
    def lit(fill, shift):
        return transform(path(data, fill), at=(shift * 0.7, shift))

    body = clipped(path(data, "#000", transform=f"translate({-depth * 0.7:.2f} {-depth:.2f})"),
                   path(data, light or lighter(colour, 0.25)), lit(colour, depth * 0.55))
    return [path(data, shade or darker(colour)), clipped(path(data, "#000"), body)]


def glow(x, y, radius, colour, strength=0.5):
    """A round light that fades to nothing without a rim."""
    stops = ((i / 6, colour, strength * math.cos(i * math.pi / 12) ** 3) for i in range(7))
    return circle(x, y, radius, radial(*stops))
