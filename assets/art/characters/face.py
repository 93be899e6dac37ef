"""Eyes and mouths, each drawn about its own centre."""

from characters.pen import FINE, flat, oval
from kit import INK, WHITE, circle, clipped, ellipse, inked, path, stroke

CLOSED_EYES = {"shut": "M-3 0.3Q0 3.6 3 0.3", "joy": "M-3 1.5Q0 -3.6 3 1.5", "squeeze": "M-2.5 -2.4L2.2 0L-2.5 2.4"}
OPEN_MOUTHS = {
    "grin": "M-3.3 -0.4Q0 0.6 3.3 -0.6C3 4.2 -2.8 4.4 -3.3 -0.4Z",
    "laugh": "M-4 -0.7Q0 0.3 4 -0.9C4 6 -3.6 6.2 -4 -0.7Z",
    "oh": oval(0, 1.8, 2, 2.4),
}
THROAT, TONGUE = "#7c2844", "#ff8896"


def bead_eye(iris):
    return [ellipse(0, 0, 2.8, 3.6, INK), ellipse(0.1, 1.6, 1.8, 1.4, iris), ellipse(0.1, 0.2, 1.8, 1.9, INK),
            circle(0.9, -1.4, 1.2, WHITE), circle(-1, 1.5, 0.55, WHITE)]


def goggle_eye(iris):
    return [flat(oval(0, 0, 3.9, 4.5), WHITE, 0.9), ellipse(0.7, 0.2, 3.1, 3.8, iris),
            ellipse(0.8, -0.1, 2.6, 3.1, INK), circle(1.7, -1.4, 1.25, WHITE), circle(0.1, 1.5, 0.5, WHITE)]


def closed_eye(look, colour):
    return stroke(CLOSED_EYES[look], colour, 1.5)


def mouth(look, smile="M-3.2 0.3Q0 3.6 3.2 0.1"):
    if look == "smile":
        return stroke(smile, INK, 1.25)
    opening = path(OPEN_MOUTHS[look], THROAT)
    return [inked(opening, width=1.8), opening, clipped(opening, ellipse(0, 4, 2.8, 2, TONGUE))]


def muzzle_mouth(look):
    """The mouth of a furry face: two curls under the nose."""
    curls = "M-3.8 -0.2Q-2 2.6 0 0Q2 2.6 3.8 -0.4"
    return [stroke("M0 -3V0", INK, FINE), mouth(look, curls)]


def nose(x, y, colour=INK):
    shape = f"M{x - 2.9} {y - 0.8}q0 -1.5 2.9 -1.5t2.9 1.5q-0.5 2.4 -2.9 2.8q-2.4 -0.4 -2.9 -2.8Z"
    return [path(shape, colour), ellipse(x + 0.7, y - 1.2, 1.2, 0.5, WHITE, opacity=0.7)]


def cheeks(near=(-8.5, 8), far=(15, 7.5), colour="#ff7d8c", opacity=0.6):
    return [ellipse(*near, 3.3, 2.2, colour, opacity=opacity), ellipse(*far, 2.2, 2, colour, opacity=opacity)]
