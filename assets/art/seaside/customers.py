"""The goat, the rhino and the turtle who queue for churros, and two caps that fit all three.

They are drawn facing right like the heroes, and mirrored, since they come from the right.
"""

import math
from dataclasses import dataclass

from characters.face import bead_eye, closed_eye, mouth
from characters.pen import BLUE, CREAM, FINE, PINK, RED, TEAL, YELLOW, dots, flat, form, gleam, hinged, oval, tube
from kit import INK, PAPER, WHITE, ContactSheet, Sprite, circle, darker, ellipse, rect, star, stroke, transform

GROUND, HIP, NECK = 16, 7, -6
HEAD = -14  # from the neck; the letter slot frames it


@dataclass
class Pose:
    lift: float = 0
    lean: float = 0
    nod: float = 0
    stride: float = 0  # the near leg's swing; the far leg goes the other way
    near_arm: float = 12
    far_arm: float = -20
    ears: float = 0
    eyes: str = "open"
    mouth: str = "smile"


def swing(count):
    """The sine and cosine of each frame of a loop."""
    return [(math.sin(math.tau * i / count), math.cos(math.tau * i / count)) for i in range(count)]


ANIMATIONS = {
    "idle": [Pose(lift=0.6 * sine, nod=1.5 * cosine, ears=5 * sine, near_arm=12 + 5 * sine)
             for sine, cosine in swing(4)],
    "walk": [Pose(lift=1.6 * abs(cosine), lean=3, nod=2 * sine, stride=42 * sine, near_arm=-35 * sine,
                  far_arm=35 * sine, ears=9 * cosine) for sine, cosine in swing(6)],
    "run": [Pose(lift=3.5 * abs(sine), lean=8, nod=-6, stride=64 * sine, near_arm=150, far_arm=-50 + 40 * sine,
                 ears=18 * cosine, eyes="joy", mouth="laugh") for sine, cosine in swing(6)],
    "ask": [Pose(lift=lift, nod=-9, near_arm=50, far_arm=-112 - 4 * lift, ears=6 * lift, mouth=look)
            for lift, look in ((0.5, "oh"), (2.5, "laugh"), (3, "laugh"), (1, "grin"))],
    "ask_idle": [Pose(lift=0.6 * sine, nod=-5 + 2 * cosine, near_arm=-45, far_arm=-85 + 8 * sine, ears=6 * sine,
                      mouth="grin") for sine, cosine in swing(4)],
}


def eyes(pose, iris, near, far):
    def eye(x, y, narrow):
        return transform(bead_eye(iris) if pose.eyes == "open" else closed_eye(pose.eyes, INK), at=(x, y),
                         scale=(narrow, 1))

    return [eye(*near, 1), eye(*far, 0.88), ellipse(near[0] - 5, near[1] + 6.5, 3.2, 2.1, "#ff7d8c", opacity=0.6)]


class Goat:
    name, skin, feet = "goat", "#fbf3e6", "#8c6a62"

    def head(self, pose):
        horn = form("M-3 2C-4-7-8-11-14-11C-9-17 3-13 4 2Z", "#e7b56c", stroke("M-4-4l7-2M-7-9l5-4", "#b9853f", 0.9),
                    line=1.3, depth=1.2)
        ear = form("M0-3C-7-7-15-2-17 4C-10 7-3 5 0 2Z", self.skin, ellipse(-9, 1, 5, 1.8, "#ffb3bd"), line=1.3)
        return [hinged(9, -11, 14, horn), transform(hinged(0, 0, pose.ears + 8, ear), at=(9, -6), scale=(-0.8, 0.8)),
                flat("M6 12Q6 21 11 23Q11 20 14 20Q16 16 15 11Z", "#e6d5c0", 1.3),
                form([oval(0, 0, 15.5, 14), oval(9, 6, 10.5, 8.5)], self.skin, ellipse(-3, -2, 7, 8, "#e2bf98")),
                hinged(-4, -11, 0, horn), hinged(-12, -4, -pose.ears, ear), eyes(pose, "#9a6233", (-1, -1.5), (10, -2)),
                flat("M11.5 3.5q3-1.4 6 0q-1 3-3 3t-3-3Z", "#ff9aa8", 0.7), hinged(11.5, 8.5, 0, mouth(pose.mouth))]

    def back(self):
        return flat("M-8 5Q-16 4-16-3Q-11-3-7 1Z", self.skin, 1.3)

    def trunk(self, outline):
        stripes = stroke("M-12-1H12M-12 4H12", WHITE, 2)
        return [form(outline, BLUE, stripes), flat(oval(4, -1.5, 2.6), YELLOW, 0.8)]


class Rhino:
    name, skin, feet = "rhino", "#aaa6d6", "#efe6f4"

    def head(self, pose):
        ear = form("M-3 2C-8-4-6-11-2-13C4-10 5-3 3 2Z", self.skin, ellipse(-1, -5, 2, 4, "#ffb3c6"), line=1.3)
        return [hinged(5, -11, 12 + pose.ears, ear), hinged(-10, -9, -28 - pose.ears, ear),
                form([oval(-1, 0, 16, 14.5), oval(10, 6, 13, 9.5)], self.skin,
                     dots(((-11, -4), (-8, -8), (-12.5, 0)), 0.9, darker(self.skin))),
                eyes(pose, "#5a5fae", (-3, -1.5), (7, -3)),
                form("M13 0Q19-4 20-14Q26-6 22 2Q17 4 13 0Z", CREAM, line=1.3, depth=1.4),
                ellipse(18.5, 6, 1.1, 1.5, darker(self.skin, 0.6)), hinged(9, 8.5, 4, mouth(pose.mouth))]

    def back(self):
        return [tube("M-9 5q-5 1-6-3", self.skin, 1.4, 1.1), flat(oval(-15.5, 1, 1.8), darker(self.skin, 0.4))]

    def trunk(self, outline):
        flowers = [[star(x, y, 2.8, 1.7, WHITE), circle(x, y, 0.8, RED)] for x, y in ((-6, 4), (2, 6), (7, 0))]
        return form(outline, YELLOW, flowers)


class Turtle:
    name, skin, feet = "turtle", "#a5dc78", "#7cbd5e"

    def head(self, pose):
        freckles = dots(((-9, -7), (-4, -10), (-11, -2)), 1.7, darker(self.skin, 0.12))
        return [form([oval(1, 0, 15.5, 14), oval(7, 5, 12, 9)], self.skin, freckles, ellipse(8, 13, 12, 5, "#e4f5ae")),
                gleam("M4-11q5 .5 8 4"), eyes(pose, "#3f7d4a", (0, -1.5), (11, -2)),
                dots(((15, 3.5), (17.2, 3.2)), 0.55, INK), hinged(9, 7, 0, mouth(pose.mouth, "M-5 0Q0 4.6 5 0"))]

    def back(self):
        plates = stroke("M-20-2l6 2l5-4M-14 0l-1 6l-6 2M-15 6l6 4M-14-10l1 4l4 2", "#8a5230", FINE)
        return [form("M-2-10C-24-14-28 12-4 12Z", "#d98c4a", plates), tube("M-4-8Q-8 2-4 11", "#f3c873", 2.2, 1.1)]

    def trunk(self, outline):
        return form(outline, "#fbe9a0", stroke("M-8 0H12M-8 5H12M4-6V11", "#d9b662", 0.9))


def peaked_cap():
    return [form("M8-10Q20-13 25-7Q16-4 6-7Z", darker(RED, 0.1), line=1.3, depth=1), flat(oval(-1, -21, 1.8), PAPER),
            form("M-14-7C-16-24 12-26 13-9Q0-10-14-7Z", RED, star(5, -15, 3.8, 1.8, PAPER), line=1.4)]


def sun_hat():
    return [form("M-11-11C-13-27 11-28 11-12Z", "#f7d98b", stroke("M-13-14Q0-17 13-15", TEAL, 4), line=1.4),
            form("M-22-6Q-18-13 0-13.5T22-9Q18-6 0-8.5Q-14-7-22-6Z", "#f7d98b", line=1.4, depth=1.2),
            flat(oval(-8, -16, 2.8), PINK, 0.9), circle(-8, -16, 1, YELLOW)]


def upper_body(pose, *parts):
    return hinged(0, HIP - pose.lift, pose.lean, transform(parts, at=(0, -HIP)))


def on_head(pose, drawing):
    return upper_body(pose, hinged(1, NECK, pose.nod, transform(drawing, at=(0, HEAD))))


def figure(animal, pose):
    def leg(x, turn, shade):
        return hinged(x, HIP - max(pose.lift, 0), turn, tube("M0 0V6", darker(animal.skin, shade), 5.4, 1.4),
                      flat("M-2.8 5.5H2.8Q5.5 6.5 5 8.5H-2.8Z", darker(animal.feet, shade), 1.3))

    def arm(x, turn, shade):
        return hinged(x, -2, turn, tube("M0 0V8.5", darker(animal.skin, shade), 4.4, 1.4))

    trunk = animal.trunk("M-7-7H7Q12 1 10 6Q0 10.5-10 6Q-12 1-7-7Z")
    return [ellipse(0, GROUND, 15, 2.6, INK, opacity=0.2), leg(4.5, -pose.stride, 0.12), leg(-4.5, pose.stride, 0),
            upper_body(pose, arm(8, pose.far_arm, 0.12), animal.back(), trunk, arm(-5, pose.near_arm, 0)),
            on_head(pose, animal.head(pose))]


def sheet(name, drawings):
    """The mask sets the queue's spacing, and what counts as a drop on a customer."""
    return Sprite(f"spr_ft_{name}", "ft", (68, 78), [transform(drawing, scale=(-1, 1)) for drawing in drawings],
                  origin=(34, 58), mask=(-18, -46, 18, GROUND))


def sprites():
    for action, poses in ANIMATIONS.items():
        for animal in (Goat(), Rhino(), Turtle()):
            yield sheet(f"{animal.name}_{action}", [figure(animal, pose) for pose in poses])
        for name, cap in (("cap", peaked_cap()), ("cap2", sun_hat())):
            yield sheet(f"{name}_{action}", [on_head(pose, hinged(-1, -2.5, -7, cap)) for pose in poses])


def contact_sheets(art):
    shots = (("idle", 0, None), ("walk", 1, None), ("walk", 4, "cap"), ("run", 1, None), ("run", 3, "cap2"),
             ("ask", 0, None), ("ask", 2, "cap"), ("ask_idle", 1, "cap2"))
    drawing = [[art.place(f"spr_ft_{name}_{action}", 32 + 60 * column, 56 + 76 * row, frame)
                for name in (animal.name, cap) if name]
               for row, animal in enumerate((Goat, Rhino, Turtle)) for column, (action, frame, cap) in enumerate(shots)]
    yield ContactSheet("seaside_customers", (486, 232), [rect(0, 0, 486, 232, "#c4b4bd"), drawing])
