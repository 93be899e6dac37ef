"""What the props of the sky are made with."""

from characters.pen import oval
from kit import INK, WHITE, circle, clipped, merged, path, stroke, transform
from scenery import billow, polar
from scenery.forms import EVERYWHERE, solid

RAINBOW = ("#ff6f91", "#ffa65c", "#ffe066", "#78dc9a", "#6cc3f5", "#a98af0")
GLASS = "#aee3fb"


def glazed(body, windows):
    """The body with see-through windows, for passengers to sit behind."""
    return [clipped(path(EVERYWHERE + windows, INK, clip_rule="evenodd"), body),
            path(windows, GLASS, opacity=0.22), stroke(windows)]


def tyre(radius):
    """A road wheel, with bolts that show it turning."""
    return [solid(oval(0, 0, radius), "#5a4b52", shade=0), solid(oval(0, 0, radius * 0.55), "#dcdce4", shade=0),
            [circle(*polar(0, 0, radius * 0.3, 120 * i), radius * 0.1, "#77708a") for i in range(3)]]


def white_cloud(radius_x, radius_y, seed):
    outline = billow(0, 0, radius_x, radius_y, 9, seed)
    return [merged(path(outline, WHITE), width=1.3),
            clipped(path(outline, INK), path(outline, "#e6dcf7"), transform(path(outline, WHITE), at=(-2, -6)))]


def arc(radius, start, end):
    """Path data for a part of a circle round the origin, in degrees clockwise from its top."""
    (start_x, start_y), (end_x, end_y) = (polar(0, 0, radius, angle) for angle in (start, end))
    return f"M{start_x:.2f} {start_y:.2f}A{radius} {radius} 0 0 1 {end_x:.2f} {end_y:.2f}"


def band(data, colour, width):
    """A line with square ends, which joins the next without a seam."""
    return path(data, "none", stroke=colour, stroke_width=width)
