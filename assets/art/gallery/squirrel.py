"""The gallery's squirrel, a painter in a beret. It faces right, with the origin between its feet."""

import math
from dataclasses import dataclass

from kit import INK, WHITE, Sprite, circle, ellipse, inked, path, stroke, transform
from scenery.forms import form, oval

FUR, TAIL, CREAM, BERET = "#e5803a", "#d8692c", "#ffe9c4", "#3fa7b0"


@dataclass
class Pose:
    """Angles are degrees clockwise; a limb at 0 hangs straight down."""

    lift: float = 0
    lean: float = 0
    tail: float = 0
    nod: float = 0
    arm: float = -50
    far_arm: float = -65
    leg: float = 0
    far_leg: float = 0
    squash: float = 1
    cheering: bool = False


def part(outline, colour, *markings):
    return [form(outline, colour, markings, shade=2.4, edge=0), inked(path(outline, "none"), width=1.4)]


def tail():
    outline = "M2 2C-14 4-22-6-17-17C-15-22-17-24-20-22C-23-19-29-21-28-28C-26-41-6-42-2-28C0-20-6-12 2-6Z"
    return part(outline, TAIL, stroke("M-7-3C-16-9-7-19-9-27C-11-35-22-34-23-27", "#f7b06a", 4))


def head(cheering):
    def ear(x, turn):
        return transform(part("M-3.5 2Q-5-6 0-12Q5-6 3.5 2Z", FUR, ellipse(0, -3, 1.5, 3.5, "#f7b3a0")), at=(x, -15),
                         turn=turn)

    def eye(x):
        if cheering:
            return stroke(f"M{x - 1.9} -9q1.9-3.4 3.8 0", width=1.2)
        return [ellipse(x, -9.6, 1.8, 2.5, INK), circle(x - 0.5, -10.6, 0.8, WHITE)]

    mouth = path("M4.5-4q3.5 1 6.5-.3q-1 5-4 4.5q-2.5-.7-2.5-4.2Z", "#8c2f45") if cheering else None
    return [ear(-6, -22), ear(7, 16),
            part("M-10-7C-10-21 10-22 12-10Q16-8 14-4C11 3-10 4-10-7Z", FUR, ellipse(7, -1.5, 10, 5.2, CREAM)),
            eye(1.5), eye(8.4), circle(-3, -4.6, 2.3, "#ff8f8a", opacity=0.8), mouth,
            path("M6.6-3.6h2.8v2.6h-2.8Z", WHITE, stroke=INK, stroke_width=0.5),
            stroke("M3.5-4.8q3.5 2.4 8 .4", width=0.9), ellipse(13.2, -7, 1.9, 1.5, INK),
            transform(stroke("M0-4v-2.6", width=1.6), part("M-8 1C-11-6 9-7 8 0Q0 2.5-8 1Z", BERET), at=(0, -18),
                      turn=-10)]


def arm(at, turn):
    return transform(stroke("M0 0V8", width=6.2), stroke("M0-1V8", FUR, 3.5), at=at, turn=turn)


def leg(x, turn):
    return transform(part("M-4 5Q-4 3 0 3Q8 3 8 6Q8 7.5 5 7.5H-2Q-4 7.5-4 5Z", FUR),
                     part(oval(-0.5, 0.5, 5, 5), FUR), at=(x, 3), turn=turn)


def squirrel(pose):
    trunk = part("M-8 2C-10-8-5-14 1-14S11-6 9 2C7 10-6 10-8 2Z", FUR, ellipse(5, -1, 5, 9, CREAM))
    figure = [transform(tail(), at=(-6, 4), turn=pose.tail), arm((5, -8), pose.far_arm), leg(3, pose.far_leg), trunk,
              leg(-3, pose.leg), part("M-5-12H8L3-5Z", "#ef5f5a"),
              transform(head(pose.cheering), at=(1, -12), turn=pose.nod - pose.lean * 0.8), arm((-1, -7), pose.arm)]
    upright = transform(figure, at=(0, -11), turn=pose.lean)
    return transform(upright, at=(0, -pose.lift), scale=(2 - pose.squash, pose.squash))


def cycle(count):
    """Sine and cosine round a loop of `count` frames."""
    return [(math.sin(math.tau * i / count), math.cos(math.tau * i / count)) for i in range(count)]


ANIMATIONS = {
    "calm_idle": [Pose(tail=4 * sine, nod=2 * cosine, squash=1 + 0.02 * sine) for sine, cosine in cycle(4)],
    "idle": [Pose(lift=3 + 3 * sine, tail=9 * cosine, nod=-6, far_arm=-115 + 22 * cosine, arm=105 + 30 * cosine,
                  leg=12 + 12 * sine, squash=1 + 0.06 * sine, cheering=True) for sine, cosine in cycle(7)],
    "jump_up": [Pose(lean=lean, tail=tail_turn, arm=-95, far_arm=-125, leg=45, far_leg=30, squash=squash, cheering=True)
                for lean, tail_turn, squash in ((12, -45, 1.1), (22, -38, 1.05), (30, -26, 1))],
    "jump_down": [Pose(lean=24, tail=tail_turn, arm=-100, far_arm=-125, leg=-45, far_leg=-60)
                  for tail_turn in (-8, -1)],
    "run": [Pose(lift=3.5 + 3 * sine, lean=48 - 9 * cosine, tail=-62 + 13 * cosine, arm=-60 - 45 * sine,
                 far_arm=-70 - 40 * sine, leg=-10 + 50 * sine, far_leg=-25 + 45 * sine) for sine, cosine in cycle(6)],
}


def sprites():
    for name, poses in ANIMATIONS.items():
        yield Sprite(f"spr_squirrel_{name}", "artgal", (92, 72), [squirrel(pose) for pose in poses], origin=(54, 64),
                     mask=(-14, -42, 14, 0))
