"""The ant of the card, on the march."""

import math

from kit import WHITE, circle, darker, ellipse, inked, prop, stroke, transform
from props.features import cheek, eye
from scenery.forms import oval, solid

SHELL = "#666c76"
STEPS = 4


def limb(data, colour):
    return [stroke(data, width=6.6), stroke(data, colour, 3.6)]


def legs(phase, colour):
    """Three of one side; the middle one is always out of step with its neighbours."""
    def leg(index):
        angle = math.tau * (phase + index / 2)
        foot, lift = index * 19 - 6 * math.cos(angle), max(0, -6 * math.sin(angle))
        return limb(f"M{index * 5} -32L{index * 14 + (foot - index * 19) / 2 - 3:.1f} {-19 - lift:.1f}"
                    f"L{foot:.1f} {-3 - lift:.1f}h-5", colour)

    return [leg(index) for index in (-1, 0, 1)]


def ant(phase):
    """Facing left. Its back is 48 above the ground."""
    swing = 3 * math.sin(math.tau * phase)
    feelers = [limb(f"M{x} -62Q{x + 4} -80 {x - 8 + swing:.1f} -83", SHELL) for x in (-31, -18)]
    belly = solid(oval(0, 0, 23, 16.5), SHELL, stroke("M2-17Q8 0 0 17M12-17Q18 0 10 17", "#979da8", 2.6),
                  ellipse(-9, -8, 5, 3, WHITE, opacity=0.5))
    face = [inked([ellipse(x, -52, 6, 7, WHITE) for x in (-36, -24)], width=1.2), eye(-37.5, -51.5, size=0.85),
            eye(-25.5, -51.5, size=0.85), cheek(-18, -42, 0.8), stroke("M-37-41Q-31-35-25-41", WHITE, 1.7)]
    return [transform(legs(phase + 0.5, darker(SHELL, 0.3)), at=(3, 0)), legs(phase, SHELL),
            transform(belly, at=(29, -33), turn=14 + swing), solid(oval(0, -37, 11, 10), SHELL, shade=3),
            circle(-2, -41, 2.6, WHITE, opacity=0.45), feelers, solid(oval(-26, -49, 19, 17.5), SHELL, shade=3), face]


def sprites():
    yield prop("ant", "seq_ant", (-48, -88, 54, 2), *(ant(step / STEPS) for step in range(STEPS)))
