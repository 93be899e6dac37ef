"""What the cave's props are built with, and the small signs that several of its cut-scenes show."""

from kit import GOLD, PAPER, WHITE, group, inked, path, prop, rect, stroke, transform
from pictures.words import ink_line
from scenery import billow, heart, shaded, sparkle

SHARED = "cave_props"


def solid(outline, colour, *details, depth=4):
    """A lit form with its details and an ink line."""
    return [shaded(outline, colour, depth), details, stroke(outline)]


def outlined(*drawing):
    """One ink line round a drawing that is no larger than a word picture."""
    return group(*drawing, filter=ink_line(1.6))


def sprites():
    alarm = inked([transform(path("M0-10L-3.5-27Q0-30 3.5-27Z", GOLD), turn=turn) for turn in (-38, 0, 38)], width=1.3)
    yield prop("cave_alarm", SHARED, (-22, -32, 22, -4), alarm)
    yield prop("cave_heart", SHARED, (-14, -13, 14, 13), solid(heart(0, 0, 24), "#f2506e", depth=2))
    yield prop("cave_twinkle", SHARED, (-17, -17, 17, 17), [sparkle(0, 0, 16, "#fff0a8"), sparkle(0, 0, 9)])
    yield prop("cave_puff", SHARED, (-22, -20, 22, 20), shaded(billow(0, 0, 18, 16, 7, 2), WHITE, 3, shade="#e2dcee"))
    yield prop("cave_wisp", SHARED, (-10, -24, 10, 24), stroke("M0 20C-14 8 12 2 1-9Q-5-15 1-20", WHITE, 5))
    yield prop("cave_thread", SHARED, (-3, -40, 3, 0), inked(rect(-1.3, -44, 2.6, 48, PAPER), width=0.9))
