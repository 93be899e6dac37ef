"""Outlines of made things (doors, posts, pots) as path data, and a way to light them that keeps their markings."""

from kit import INK, clipped, darker, lighter, path, stroke, transform

EVERYWHERE = "M-999-999H999V999H-999Z"


def oval(x, y, radius_x, radius_y=None):
    radius_y = radius_y or radius_x
    arc = f"a{radius_x} {radius_y} 0 1 0"
    return f"M{x - radius_x} {y}{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


def slab(left, top, right, bottom, corner=3):
    """A box with round corners."""
    return (f"M{left + corner} {top}H{right - corner}Q{right} {top} {right} {top + corner}V{bottom - corner}"
            f"Q{right} {bottom} {right - corner} {bottom}H{left + corner}Q{left} {bottom} {left} {bottom - corner}"
            f"V{top + corner}Q{left} {top} {left + corner} {top}Z")


def arch(x, bottom, width, height):
    """A doorway with a round top."""
    radius = width / 2
    return f"M{x - radius} {bottom}V{bottom - height + radius}a{radius} {radius} 0 0 1 {width} 0V{bottom}Z"


def lathed(x, profile):
    """A vase or a post: (half width, y) pairs from top to bottom, joined by curves on both sides of x."""
    def side(points):
        return "".join(f"C{x0} {(y0 + y1) / 2} {x1} {(y0 + y1) / 2} {x1} {y1}"
                       for (x0, y0), (x1, y1) in zip(points, points[1:]))

    right = [(x + half, y) for half, y in profile]
    left = [(x - half, y) for half, y in reversed(profile)]
    return f"M{right[0][0]} {right[0][1]}{side(right)}H{left[0][0]}{side(left)}Z"


def form(outline, colour, *markings, shade=5, edge=0.9):
    """A solid thing: a lit rim, its markings, a shade `shade` pixels deep, and an edge in its own darker colour."""
    def rim(shift, fill, opacity):
        return transform(path(EVERYWHERE + outline, fill, fill_rule="evenodd", opacity=opacity), at=shift)

    return [path(outline, colour),
            clipped(path(outline, INK), markings, rim((shade * 0.35, shade * 0.4), lighter(colour, 0.7), 0.5),
                    rim((-shade, -shade * 0.5), INK, 0.17)),
            edge and path(outline, "none", stroke=darker(colour, 0.45), stroke_width=edge, stroke_linejoin="round")]


def solid(outline, colour, *markings, shade=4):
    """A lit form with an ink line, for what acts."""
    return [form(outline, colour, *markings, shade=shade, edge=0), stroke(outline)]


def blade(x, y, length, turn, colour, plump=0.3):
    """A pointed leaf. It grows upward from (x, y), leaning `turn` degrees to the right."""
    bulge = length * plump
    return transform(path(f"M0 0Q{-2 * bulge} {-length / 2} 0 {-length}Q{2 * bulge} {-length / 2} 0 0Z", colour),
                     path(f"M0 0V{-length}Q{2 * bulge} {-length / 2} 0 0Z", darker(colour, 0.13)), at=(x, y), turn=turn)
