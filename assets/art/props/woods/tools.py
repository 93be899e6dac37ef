"""The axe, the saw and the log of the cards."""

from kit import INK, WHITE, circle, darker, ellipse, inked, path, prop, stroke
from scenery.forms import oval, solid

STEEL, PALE_WOOD, BARK = "#dfe8ee", "#f8cd8a", "#a4693f"


def axe():
    """It stands on the end of its handle, with the edge to the right."""
    handle = "M-6-104H7C5-76 9-58 5-36Q3-18 8-6Q7 2-3 1Q-11 0-10-7C-9-34-3-46-6-70Z"
    blade = "M-13-108Q-13-112-9-112H8Q24-113 38-122C48-108 48-84 38-70Q24-81 8-84H-9Q-13-84-13-88Z"
    return [solid(handle, PALE_WOOD, stroke("M0-72q2 10 0 20M-2-30q-2 8-1 16", "#d9a25c", 1.2), shade=3),
            solid(blade, "#f2453d", path("M29-126C38-108 38-84 29-66H54V-126Z", STEEL),
                  stroke("M-5-106v15", WHITE, 3.4, opacity=0.45), shade=3)]


def saw():
    """Teeth down and tip to the left, with the origin in the middle of the teeth."""
    teeth = "".join("l-2.4 6l-5.6-6" for _ in range(13))
    blade = f"M-56-20Q-10-26 50-42V-4{teeth}Z"
    grip = "M44-44Q42-48 50-48L78-45Q86-44 86-36V-8Q86-1 78-1H52Q46-1 44-7Q36-24 44-44Z"
    opening = "M66-36q6-2 7 4v17q-1 6-7 4q-3-12 0-25Z"
    return [solid(blade, "#c9e0e8", path("M-14-44H10L-6 4H-30ZM16-44h7L7 4H0Z", WHITE, opacity=0.6), shade=2),
            circle(-48, -14, 2.2, INK),
            inked(path(grip + opening, "#d98c52", fill_rule="evenodd")),
            stroke("M51-43L77-40", "#f0b482", 2), stroke("M53-5H78Q82-6 82-12", darker("#d98c52"), 2.4),
            inked([circle(51, y, 2.4, STEEL) for y in (-32, -16)], width=1)]


def sawdust():
    return solid("M-22 2Q-12-3-6-11Q0-17 6-11Q12-3 22 2Q0 6-22 2Z", "#f1ee9e",
                 [circle(x, y, 1, "#b9c65a") for x, y in ((-8, -2), (0, -8), (3, 0), (9, -2))], shade=2)


def log():
    """Lying about its middle, 164 long and 56 thick."""
    grain = "M-36-15H0M14-12H52M-30 0H-12M4 2H44M58 0H68M-38 14H16M30 16H56"
    return [solid("M-66-28H66C88-28 88 28 66 28H-66Z", BARK, stroke(grain, darker(BARK, 0.4), 2.4),
                  stroke("M-42-22H-16", WHITE, 2.4, opacity=0.35), shade=8),
            inked(path("M36-8L50 4Q42 16 26 10Q22 0 36-8Z", darker(BARK, 0.12)), ellipse(42, 2, 8, 9, PALE_WOOD),
                  width=1.3),
            ellipse(42, 2, 3.4, 4, "none", stroke="#cf9c58", stroke_width=1.4),
            inked(path(oval(-64, 0, 19, 28), darker(BARK, 0.3))), ellipse(-64.5, 0, 15, 24, PALE_WOOD),
            [ellipse(-64.5, 0, radius * 0.62, radius, "none", stroke="#cf9c58", stroke_width=1.8)
             for radius in (4, 10.5, 17)]]


def sprites():
    yield prop("axe", "seq_axe", (-16, -125, 49, 4), axe())
    yield prop("saw", "seq_saw", (-59, -51, 89, 5), saw())
    yield prop("sawdust", "seq_saw", (-25, -17, 25, 7), sawdust())
    yield prop("log", "seq_log", (-86, -31, 86, 31), log())
