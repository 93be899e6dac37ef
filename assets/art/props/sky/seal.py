"""The circus seal, whose head, tail and flippers move by themselves."""

from characters.pen import gleam, oval
from kit import INK, circle, ellipse, inked, path, prop, stroke, transform
from props.features import eye
from scenery.faces import BLUSH, THROAT, TONGUE
from scenery.forms import solid

SCENE = "seq_seal"
COAT, PALE, SPOT = "#c3d6de", "#e9f2f5", "#9db6c2"


def body():
    """Its head belongs at (-30, -80) and its tail at (54, -44)."""
    outline = "M-55-80C-66-40-60 1-6 1C36 1 60-16 63-46L46-48C40-34 20-32 8-44C0-54-2-66-5-80Z"
    spots = [ellipse(x, y, size, size * 0.7, SPOT) for x, y, size in ((14, -26, 4), (28, -22, 3), (40, -28, 2.4))]
    return solid(outline, COAT, ellipse(-44, -30, 22, 36, PALE), spots, shade=6)


def tail():
    outline = "M-8 0C-10-8-24-14-22-30C-12-30-4-24 1-18C6-26 16-30 26-27C26-14 11-8 8 2"
    return [path(outline + "Z", COAT), stroke(outline), stroke("M-4-10L-13-22M6-10L16-20", SPOT, 1.5)]


def flipper():
    """It hangs from the origin."""
    outline = "M-8 0C-12 14-10 32-2 38C10 34 12 14 8 0"
    return [path(outline + "Q0-6-8 0Z", "#b0c7d2"), stroke(outline), stroke("M-3 33v-8M2 32v-8", "#7f9aa8", 1.2)]


def muzzle(barking):
    jaw = barking and inked(path("M-8 4C-8 22 8 22 8 4Z", THROAT), ellipse(0, 14, 4, 3, TONGUE, stroke="none"))
    return [jaw, inked([path(oval(x, 4, 7.5, 5.5), PALE) for x in (-6.5, 6.5)], width=1.2),
            path("M-5-3Q0-6 5-3Q4 3 0 3T-5-3Z", INK), circle(-1.4, -2.6, 1, PALE),
            stroke("M-11 3l-13-2M-11 6l-12 4M11 3l13-2M11 6l12 4", width=1)]


def head(mood):
    """Open at the neck. While it balances, the tip of its nose is 38 above the origin."""
    if mood == "balancing":
        outline = "M-26 10C-30-10-18-20-11-28C-6-38 6-38 10-28C18-20 28-10 26 10"
        face = [eye(5, -11), stroke("M-8-30Q-9-19-1-19", width=1.4), ellipse(0, -35, 5.5, 4, INK),
                stroke("M3-27l17-5M4-24l18 1M-10-27l-11-5", width=1)]
    else:
        outline = "M-26 10C-34-38 32-40 26 10"
        eyes = [stroke(f"M{x - 4} -6q4-7 8 0", width=2.2) if mood == "barking" else eye(x, -8) for x in (-13, 10)]
        face = [eyes, transform(muzzle(mood == "barking"), at=(-2, 2)), gleam("M-16-19q5-5 12-5", 2.4, 0.7)]
    return [path(outline + "Q0 26-26 10Z", COAT), stroke(outline),
            [ellipse(x, 2, 4.5, 3, BLUSH, opacity=0.7) for x in (-20, 18)], face]


def sprites():
    yield prop("seal", SCENE, (-63, -83, 66, 4), body())
    yield prop("seal_tail", SCENE, (-25, -33, 29, 4), tail())
    yield prop("seal_flipper", SCENE, (-13, -5, 13, 41), flipper())
    for mood in ("smiling", "barking", "balancing"):
        yield prop(f"seal_{mood}", SCENE, (-30, -41, 30, 23), head(mood))
