"""SVG as Python calls. Keyword arguments become attributes, with `_` for `-`."""

import hashlib
import math
import re

from .palette import INK, LINE

_definitions = {}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def flatten(content):
    """Joins drawings nested in lists and generators; None and False draw nothing."""
    if not content:
        return ""
    return content if isinstance(content, str) else "".join(flatten(item) for item in content)


def element(tag, *children, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{flatten(children)}</{tag}>"


def define(tag, *children, **attributes):
    """A gradient, clip or filter as a `url(#...)`. It is named after its content, so drawings combine freely."""
    content = flatten(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def with_definitions(drawing):
    """The drawing with everything that it refers to in front of it."""
    needed, unread = {}, [drawing]
    while unread:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", unread.pop()):
            if name not in needed and name in _definitions:
                needed[name] = _definitions[name]
                unread.append(needed[name])
    return element("defs", needed.values()) + drawing if needed else drawing


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def polygon(points, fill, **style):
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=fill, **style)


def stroke(data, colour=INK, width=LINE, **style):
    """An open line with round ends."""
    return path(data, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **style)


def star(x, y, outer, inner, fill, points=5, **style):
    angles = (math.pi * i / points for i in range(2 * points))
    corners = [(x + radius * math.sin(angle), y - radius * math.cos(angle))
               for angle, radius in zip(angles, [outer, inner] * points)]
    return polygon(corners, fill, **style)


def smooth(points, closed=True):
    """Path data for a round curve through the points."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[min(max(i, 0), count - 1)]

    data = "M{:.2f} {:.2f}".format(*points[0])
    for i in range(count if closed else count - 1):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = at(i - 1), at(i), at(i + 1), at(i + 2)
        data += (f"C{x1 + (x2 - x0) / 6:.2f} {y1 + (y2 - y0) / 6:.2f} "
                 f"{x2 - (x3 - x1) / 6:.2f} {y2 - (y3 - y1) / 6:.2f} {x2:.2f} {y2:.2f}")
    return data + "Z" * closed


def group(*children, **style):
    return element("g", *children, **style)


def transform(*children, at=(0, 0), scale=1, turn=0, **style):
    """Scales (by a number or a pair), turns clockwise by degrees, then moves to `at`."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*children, **style, transform=f"translate({number(at[0])} {number(at[1])}) rotate({number(turn)}) "
                                               f"scale({number(scale_x)} {number(scale_y)})")


def inked(*children, width=LINE, colour=INK):
    """Gives each shape its own ink line."""
    return group(*children, stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def merged(*children, width=LINE, colour=INK):
    """Gives the shapes one ink line round their common silhouette."""
    drawing = flatten(children)
    return inked(drawing, width=2 * width, colour=colour) + group(drawing, stroke="none")


def clipped(shape, *children):
    """The children, cut to `shape` (plain shapes, not groups): how a shade is kept inside its body."""
    return group(*children, clip_path=define("clipPath", shape))


def blurred(radius, *children):
    blur = element("feGaussianBlur", stdDeviation=radius)
    return group(*children, filter=define("filter", blur, x="-100%", y="-100%", width="300%", height="300%"))


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A fill that runs across its shape's box, by default from top to bottom."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def emoji(code_point, x, y, size):
    """A picture of the colour emoji font, centred on (x, y). The baker fetches it."""
    width = size * 136 / 128
    return element("image", href=f"emoji:{code_point:X}", x=x - width / 2, y=y - size / 2, width=width, height=size)
