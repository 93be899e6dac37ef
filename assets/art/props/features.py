"""The eyes and cheeks of the cut-scenes' animals."""

from kit import INK, WHITE, circle, ellipse, stroke, transform
from scenery.faces import BLUSH, EYE_LINES


def eye(x, y, kind="open", side=1, size=1):
    """An animal's eye: open, keen, or one of the shut kinds of scenery.faces. `side` is -1 for the left one."""
    if kind in EYE_LINES:
        return transform(stroke(EYE_LINES[kind], width=2.6), at=(x, y), scale=(-side * 0.75 * size, 0.75 * size))
    brow = kind == "keen" and stroke(f"M{side * 5}-8.5L{-side * 4.5}-4.5", width=2)
    return transform(ellipse(0, 0, 3.7, 4.7, INK), circle(-0.9, -1.8, 1.5, WHITE), circle(1.3, 1.8, 0.7, WHITE), brow,
                     at=(x, y), scale=size)


def eyes(left, right, y, kind, size=1):
    return [eye(left, y, kind, -1, size), eye(right, y, kind, 1, size)]


def cheek(x, y, size=1):
    return ellipse(x, y, 4.6 * size, 3 * size, BLUSH, opacity=0.7)
