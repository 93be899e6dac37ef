"""The cap that flies."""

from characters.pen import gleam, oval
from kit import prop, stroke
from scenery.forms import solid

BLUE, SEAM, PEAK = "#2196f3", "#1565c0", "#6fbcf8"


def cap():
    """The origin is in the middle of the crown, and the rim 28 below it."""
    crown = "M-56 28C-62-18-32-38 0-38S58-16 55 24Q0 36-56 28Z"
    peak = "M-4 30Q26 14 55 19C74 24 92 34 99 44Q100 50 92 47C76 41 62 46 46 48C28 49 14 36-4 30Z"
    return [solid(oval(0, -39, 8, 5), SEAM, shade=1),
            solid(crown, BLUE, stroke("M0-38C-22-26-28 0-26 32M0-38C22-28 32-4 32 20", SEAM, 1.8), shade=7),
            gleam("M-46 0Q-42-20-26-28", 3.4, 0.45), [solid(oval(x, -14, 1.8), SEAM, shade=0) for x in (2, 38)],
            solid(peak, PEAK, stroke("M14 29Q34 42 50 41T86 39", "#4a9fe8", 1.2, stroke_dasharray="3 3"), shade=3)]


def sprites():
    yield prop("cap", "seq_cap", (-60, -47, 102, 51), cap())
