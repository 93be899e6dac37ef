"""The eight heroes' own parts."""

import math

from characters import face
from characters.pen import (BLUE, CREAM, FINE, GREEN, ORANGE, PINK, RED, TEAL, YELLOW, dots, flat, fluff, form, gleam,
                            hinged, oval, tube)
from characters.rig import ROUND_HEAD, Hero
from kit import GOLD, INK, WHITE, circle, darker, ellipse, lighter, path, rect, stroke, transform

BROW_GLEAM = "M5 -12Q10.5 -10.8 13 -6.5"


def pear(height, girth):
    """Path data for a torso that is widest at the belly."""
    return (f"M0 {-height - 1}C{girth * 0.75} {-height - 1} {girth} {-height * 0.55} {girth} {-height * 0.25}"
            f"C{girth} 1.5 {girth * 0.5} 3 0 3C{-girth * 0.5} 3 {-girth} 1.5 {-girth} {-height * 0.25}"
            f"C{-girth} {-height * 0.55} {-girth * 0.75} {-height - 1} 0 {-height - 1}Z")


def round_ears(pose, colour, inner):
    for x, side in ((-13, -1), (12.5, 1)):
        ear = form(oval(0, -5.5, 6), colour, circle(0.3, -5.4, 3.3, inner), depth=1.4)
        yield hinged(x, -7.5, side * (42 - pose.sway * 0.3), ear)


class Eve(Hero):
    """A girl in a yellow raincoat and red boots."""

    name, added, blink = "eve", (0, 1), (4, 4)
    fur, sleeve, trouser, shoe = "#d99a68", YELLOW, "#5570d8", RED
    hair = "#643640"
    leg_length, leg_width, arm_width, shoulders, girth = 13, 4, 4.2, 5.5, 11
    portrait_shift, portrait_scale = (0.6, 0), 0.86

    def bunch(self, pose, side):
        curls = form(fluff(0, -8, 5.6, 5.4, 8), self.hair, gleam("M0 -11Q3 -10.5 3.6 -8", 1.2, 0.3))
        bobble = flat(oval(0, -3.4, 4.2, 1.8), TEAL, 0.9)
        return hinged(side * 13, -7.5, side * (58 - pose.sway * 0.6), curls, bobble)

    def open_eye(self, side):
        return [super().open_eye(side), stroke(f"M{side * 2} -1.2q{side * 1.3} 0.4 {side * 2.1} -0.4", INK, 0.9)]

    def head(self, pose):
        fringe = ("M-20 8L-20 -18H20V0Q17 -7 8.5 -9L6 -11Q3 -7.5 -2 -7Q-9 -6 -10.5 -1Q-11 2 -13 3.5L-14 9Z")
        hair = [transform(path(fringe, darker(self.fur)), at=(0, 1.2)), path(fringe, self.hair),
                gleam("M-9 -9Q-5 -12.5 1 -12.3", 1.5, 0.28)]
        ear = [flat(oval(-15.5, 5, 2.8, 3.2), self.fur),
               stroke("M-16.4 4.4q1.4 -0.6 1.6 1.4", darker(self.fur, 0.4), 0.8)]
        return [self.bunch(pose, -1), self.bunch(pose, 1),
                form(ROUND_HEAD, self.fur, face.cheeks((-7, 8), colour="#f2605f"), hair, depth=1.6), ear,
                self.eyes(pose), stroke("M-4.4 -3.4q2 -1.8 4.2 -1M8.8 -4.8q2 -0.8 3.8 0.9", self.hair, 0.8),
                stroke("M4.2 5.8q1.3 1 2.4 -0.2", darker(self.fur, 0.45), 1),
                transform(face.mouth(pose.mouth), at=(4.8, 9))]

    def torso(self, pose):
        hem = 11.5 + pose.sway * 0.05
        coat = f"M-5 -20H5Q9 -12 11 0Q1 4 {-hem} {-pose.sway * 0.04}Q-9 -12 -5 -20Z"
        trim = [stroke("M3 -18Q4.4 -8 4.4 3", darker(YELLOW, 0.3), 0.8), dots([(6, -8), (6.8, -3.5)], 1.15, RED),
                path("M-4.5 -5.5h5.5v2.5a2.7 2.7 0 0 1 -5.5 0Z", ORANGE)]
        return form(coat, YELLOW, trim)

    def collar(self, pose):
        return [flat("M-6 2Q-5 8.5 2 5Q7 8.5 8 2Z", WHITE, 0.9)]

    def foot(self, colour):
        boot = "M-2.9 -6.2H2.8V-4.8C7 -4.8 7.4 -0.8 5.6 -0.8H-2.9Z"
        return form(boot, colour, rect(-4, -1.9, 12, 2, CREAM), gleam("M3.2 -3.7l1.4 0.3", 0.9), depth=0.8, line=1.4)


class Bear(Hero):
    """Big, slow and kind, in patched dungarees."""

    name, added, blink = "bear", (0, -10), (3, 11)
    fur, trouser = "#c07c45", BLUE
    leg_length, leg_width, stride = 14, 8, 1.25
    arm_width, reach, shoulders, girth = 6.8, 1, 10, 16.5
    eye_places = ((-2.5, 0.8), (11, 0.4))
    portrait_shift, portrait_scale = (0.8, 0), 0.94

    def head(self, pose):
        skull = "M0 -15C10 -15 16 -9 18 0C22 12 12 18 1 18C-11 18 -21.5 12 -18 0C-16 -9 -10 -15 0 -15Z"
        markings = [face.cheeks((-9.5, 7.5), (16.5, 6.5)), ellipse(5.5, 10, 8.4, 6.8, "#f8dcab"),
                    gleam(BROW_GLEAM, opacity=0.3)]
        return [round_ears(pose, self.fur, "#f8c9a0"), form(skull, self.fur, markings), self.eyes(pose),
                stroke("M-5 -5.4q2 -1.4 4 -0.6M9.5 -6.2q2 -0.7 3.6 0.6", darker(self.fur, 0.5), 1),
                transform(face.muzzle_mouth(pose.mouth), at=(6, 10.4)), face.nose(6, 6.6)]

    def torso(self, pose):
        cloth = "M-18 -9Q-8 -7 -6 -11V-16H11V-11Q13 -8 18 -10V6H-18Z"
        dungarees = [tube("M-4.5 -16L-7 -28M9.5 -16L8 -28", BLUE, 2.4, 0.8), form(cloth, BLUE, line=0.9),
                     path("M-18 -8Q-12 3 8 2V6H-18Z", darker(BLUE)), dots([(-3.6, -13.6), (8.6, -13.6)], 1.4, GOLD),
                     flat("M-1 -9.5h8v3a4 3.6 0 0 1 -8 0Z", lighter(BLUE, 0.35), 0.6)]
        return form(pear(self.torso_height, self.girth), self.fur, dungarees)

    def tail(self, pose):
        return hinged(-14, -5, pose.sway, form(fluff(-3, 0, 3.4, 3.4, 6), self.fur, depth=1))

    def foot(self, colour):
        return transform(super().foot(colour), scale=(1.25, 1.1))


class Croc(Hero):
    """All smile, with a bow tie."""

    name, added, blink = "croc", (-1, -4), (5, 7)
    fur, ridge, belly = "#66c552", "#2f9450", "#eef5a8"
    leg_length, leg_width, stride = 12, 6, 1.1
    arm_width, shoulders, girth = 5, 7.5, 12.5
    eye_places = ((1, -2.2), (11, -2.8))
    iris, long_snout = "#c98a2a", True
    portrait_shift, portrait_scale = (-5, -2), 0.84

    def open_eye(self, side):
        return face.goggle_eye(self.iris)

    def head(self, pose):
        gape = {"smile": 0, "grin": 9, "oh": 12, "laugh": 19}[pose.mouth]
        throat = [path(f"M-3 7H25Q22 {8 + gape * 0.25} 23 {10 + gape * 0.4}L-3 11Z", face.THROAT),
                  hinged(-2, 9, gape, ellipse(15, 1.6, 7, 2.6, face.TONGUE))]
        skull = ("M0 -15C8 -15 16 -12 17 -4Q17.5 0.6 21 0.2C22 -3.4 29 -3.4 30 0.6C33 4 31.5 9.5 26 10"
                 "Q8 13 -1 9.5L-1 15.5C-11 16 -18 10 -17 0C-16.5 -9 -10 -15 0 -15Z")
        markings = [path("M-14 -12C-18 2 -14 13 -3 15.6H-20Z", darker(self.fur)),
                    ellipse(-9.5, 4.5, 3.2, 2.3, "#ff9a8c"), gleam("M14 4Q18 4.4 21 3.4", 1.4, 0.4),
                    dots([(-10, -6), (-6.5, -9.5), (-13, -2)], 1.3, self.ridge, opacity=0.5)]
        teeth = [flat(f"M{x} {y}q1.7 4.4 3.4 0Z", WHITE, 0.6) for x, y in ((9, 11.6), (19.5, 11.4))]
        spikes = [hinged(0, 0, turn, flat("M-4 -15Q0 -27 4 -15Z", self.ridge, 1.4)) for turn in (-62, -88, -114)]
        corner = [path("M-4 8L3 12L2.4 15.8L-4 15.4Z", self.fur),
                  stroke("M4 11.8Q-2 11 -4.4 6.4M-6.2 7.2Q-5 5.2 -2.8 5.2", INK, 1.3)]
        lower_jaw = hinged(-2, 9, gape, self.jaw())
        return [spikes, throat, lower_jaw, form(skull, self.fur, markings, depth=0, line=1.4), teeth,
                corner, dots([(24.6, 1), (28.2, 1.4)], 0.9, INK), self.eyes(pose)]

    def jaw(self):
        return form("M-4 -2Q10 4.4 26 1Q26.5 6 16 6.8H2Q-6 6 -4 -2Z", self.fur,
                    path("M5 7Q12 4 28 3.6V9H5Z", self.belly), depth=0, line=1.4)

    def torso(self, pose):
        plates = stroke("M-4 -15q8 2 16 0M-4 -10q8 2 16 0M-4 -5q8 2 16 0", darker(self.belly, 0.2), 0.8)
        spikes = [hinged(x, y, turn, flat("M-3 1Q0 -8 3 1Z", self.ridge, 1.4))
                  for x, y, turn in ((-9, -19, -65), (-11.5, -12, -80))]
        return [spikes, form(pear(self.torso_height, self.girth), self.fur, ellipse(4, -9, 7.5, 12, self.belly),
                             plates)]

    def collar(self, pose):
        bow = [flat("M0 0L-4.6 -2.6V2.8ZM0 0L4.4 -2.6V2.8Z", ORANGE), flat(oval(0, 0, 1.2), YELLOW, 0.8)]
        return hinged(3.5, 8.5, 0, bow)

    def tail(self, pose):
        spikes = [hinged(x, y, turn, flat("M-2.6 1Q0 -7 2.6 1Z", self.ridge, 1.3))
                  for x, y, turn in ((-8, -4.5, -15), (-14, -3.6, 0), (-19.5, -4.6, 18))]
        shape = "M2 -8Q-12 0 -25 -7C-22 3 -10 8 3 5Z"
        return hinged(-6, -3, pose.sway * 0.5 - 4, spikes, form(shape, self.fur))


class Penguin(Hero):
    """The smallest, in a long striped scarf."""

    name, added, blink = "penguin", (4, 13), (4, 9)
    fur, trouser, shoe = "#45568f", ORANGE, ORANGE
    leg_length, leg_width, stride = 6, 3, 1
    reach, shoulders, girth = 0.85, 12, 15.5
    iris, feet_in_front = "#5a86d0", True
    portrait_shift, portrait_scale = (2.5, 0), 0.95

    def head(self, pose):
        bib = "M4.5 -2.5C1 -10 -11 -8.5 -11.5 3C-12 13 -4 17 4 17C13 17 18 11 17 2C16.5 -8 8 -10 4.5 -2.5Z"
        tuft = hinged(0, -13, -pose.sway * 0.5, flat("M-3 0Q-6 -3 -5 -5Q-2 -4.5 -1 -2.5Q-1 -6 2 -6.5Q3.5 -3 2 0Z",
                                                     self.fur, 1.4))
        gape = {"smile": 0, "grin": 1.6, "oh": 2.4, "laugh": 3.2}[pose.mouth]
        beak = [flat(f"M1.5 7.5Q5 {12 + gape * 1.7} 9.5 7.5Z", ORANGE, 0.9),
                path(f"M2.8 8Q5.3 {9 + gape * 1.7} 8.4 8Z", face.THROAT),
                flat("M0.8 7.4Q5 2.6 11.6 7Q6 10 0.8 7.4Z", "#ffb030", 0.9), gleam("M4.5 6.2l2 -0.2", 0.8)]
        return [tuft, form(ROUND_HEAD, self.fur, path(bib, WHITE), face.cheeks((-7, 8), (14.5, 7.6)),
                           gleam("M-10 -9Q-6 -12.5 -1 -12.6", opacity=0.3)), self.eyes(pose), beak]

    def torso(self, pose):
        egg = "M-12 -18H12C17 -10 18 1.5 0 1.5C-18 1.5 -17 -10 -12 -18Z"
        return form(egg, self.fur, ellipse(3.5, -7, 10.5, 10, "#dfe6f5"), ellipse(4.3, -8.4, 9.6, 9.4, WHITE))

    def collar(self, pose):
        stripes = stroke("M-8 0v9M-1 0v9M6 0v9M12 -2v9", CREAM, 2.2)
        end = form("M0 -2.4Q-7 -4 -14 -2.5L-13.5 3.4Q-7 1.6 0 2.6Z", RED, stroke("M-5 -5v9M-10.5 -5v9", CREAM, 2),
                   depth=1, line=1.3)
        return [hinged(-11, 1.5, pose.sway - 8, end),
                form("M-14 -2Q0 3 14 -2Q16 1 14 4Q0 12 -14 4Q-16 1 -14 -2Z", RED, stripes, depth=1, line=1.3)]

    def tail(self, pose):
        return hinged(-11, -3, pose.sway * 0.6, flat("M2 -4Q-4 -1 -8 -2Q-6 4 3 3Z", self.fur, 1.5))

    def arm(self, shoulder, hand, shade, fingers):
        length = math.dist(shoulder, hand) + 3
        heading = math.degrees(math.atan2(hand[1] - shoulder[1], hand[0] - shoulder[0]))
        flipper = f"M0 -2.8Q{length * 0.6:.1f} -4.6 {length:.1f} 0Q{length * 0.6:.1f} 4 0 2.8A2.8 2.8 0 0 1 0 -2.8Z"
        return hinged(*shoulder, heading, form(flipper, darker(self.fur, shade), depth=1, line=1.4))

    def foot(self, colour):
        return form("M-2.6 -0.8Q-3.4 -5 1 -4.8Q6.4 -4.4 6.4 -0.8Z", colour, depth=0.9, line=1.3)


class Liz(Hero):
    """A spotted lizard with a frill and a curly tail."""

    name, added, blink = "liz", (0, 1), (5, 7)
    fur, spot, belly = "#b088f5", "#7f58d6", "#ffe79a"
    leg_length, leg_width, arm_width, shoulders, girth = 13, 4, 3.6, 5, 9
    eye_places = ((-1.5, -0.5), (11.5, -1))
    iris = "#23b3a4"
    hand_clearance = 6
    portrait_shift, portrait_scale = (1, -2), 0.9

    def open_eye(self, side):
        return face.goggle_eye(self.iris)

    def frill(self, pose):
        petal = "M-4.6 -12Q-6 -21 0 -25Q6 -21 4.6 -12Z"
        for turn, colour in ((-128, ORANGE), (-104, YELLOW), (-80, ORANGE), (-56, YELLOW)):
            fin = form(petal, colour, stroke("M0 -14V-21.5", darker(colour, 0.25), 0.8), depth=1, line=1.4)
            yield hinged(1, 1, turn + pose.sway * 0.25, fin)

    def head(self, pose):
        skull = "M0 -15C9 -15 16 -10 18 -2C24 1 24 13.5 6 14.5C-8 15.5 -17.5 11 -17 0C-16.5 -9 -10 -15 0 -15Z"
        markings = [path("M-8 18Q-2 10.5 8 11.5Q17 11.5 24 6V18Z", lighter(self.fur, 0.45)),
                    dots([(-9, -7), (-3, -11), (4, -10)], 1.8, self.spot),
                    dots([(-12.5, -2), (9, -11)], 1.1, self.spot), ellipse(-7.5, 6.5, 3.2, 2.2, "#ff78a8", opacity=0.8)]
        mouth = face.mouth(pose.mouth, "M-6.5 -0.6Q0 4.4 7 -0.4")
        return [self.frill(pose), form(skull, self.fur, markings), self.eyes(pose),
                dots([(17, 4.2), (19.6, 3.6)], 0.65, INK),
                transform(mouth, at=(8, 7.6), scale=(1 if pose.mouth == "smile" else 1.3, 1))]

    def torso(self, pose):
        markings = [ellipse(3.2, -6, 5.4, 9, self.belly), dots([(-5.5, -4), (-5, -10)], 1.4, self.spot),
                    stroke("M-1 -10q4 1.4 9 0M-1 -5.5q4 1.4 9 0", darker(self.belly, 0.2), 0.7)]
        return form(pear(self.torso_height, self.girth), self.fur, markings)

    def tail(self, pose):
        curl = ("M2 -4C-5 0 -14 2 -16.5 -4C-18 -8 -14 -11 -12 -8.5C-14 -8 -13.5 -4.5 -10.5 -5C-6 -6 -7 -14.5 -14 -14.5"
                "C-24 -14 -25 4 -10 5Q-3 5.5 3 3Z")
        spots = dots([(-6, 2.4), (-13, 2.2), (-18.6, -2), (-19, -9), (-13.5, -12.5)], 1.2, self.spot)
        return hinged(-5, -1, pose.sway * 0.45, form(curl, self.fur, spots, depth=1.3, line=1.4))


class Sheep(Hero):
    """A cloud on stilts, with a bell."""

    name, added, blink = "sheep", (0, -10), (3, 11)
    fur, shoe, skin, wool = "#8b7590", "#54425c", "#f8cfb4", "#fffaf2"
    leg_length, leg_width, stride = 16, 3.8, 1.2
    arm_width, reach, shoulders, girth = 3.8, 0.95, 11, 16
    eye_places = ((-1.5, 3), (10, 2.6))
    portrait_scale = 0.86

    def ear(self, pose, side):
        leaf = form("M0 -2C5 -5.5 11 -3 12.5 1C8 5 3 4 0 2Z", self.skin, ellipse(6.5, 0.4, 3.8, 1.5, PINK), depth=1,
                    line=1.4)
        return transform(hinged(12.5, -1, 22 - pose.sway * 0.9, leaf), scale=(side, 1), at=(1, 0))

    def head(self, pose):
        muzzle = "M2 -11C12 -11 16.5 -4 16.8 4C17.5 13 12 17.5 4 17.5C-6 17.5 -13.5 13 -13.5 3C-13.5 -5 -8 -11 2 -11Z"
        fringe = form(fluff(0.5, -9, 14, 5, 10, 18), self.wool,
                      stroke("M-5 -10q2 -2.6 4 -0.4M5 -9q2 2 3.6 -0.6", "#d8c8d4", 0.9),
                      depth=1.5, shade=0.12, line=1.4)
        return [form(fluff(-1, 0, 15.5, 13, 11), self.wool, shade=0.12), self.ear(pose, 1),
                form(muzzle, self.skin, face.cheeks((-7, 9.4), (14.6, 8.6)), depth=1.4, shade=0.1, line=1.3),
                self.ear(pose, -1), fringe, self.eyes(pose),
                transform(face.muzzle_mouth(pose.mouth), at=(5, 11.6), scale=0.85),
                transform(face.nose(0, 0, "#d9607e"), at=(5, 8.4), scale=0.75)]

    def torso(self, pose):
        curls = stroke("M-9 -8q1 3.4 4.4 2M3 -4q3 2 4.6 -1M6 -13q3.4 1 4 -2M-3 -14q1 2.6 3.6 1.6", "#d8c8d4", 1)
        return form(fluff(0, -11.5, 15.5, 13, 12), self.wool, curls, depth=3, shade=0.12)

    def collar(self, pose):
        bell = form("M-3.4 6Q-3.2 0 0 0Q3.2 0 3.4 6Z", GOLD, gleam("M1 2l0.6 2", 0.8), depth=0.8, line=FINE)
        return [tube("M-8 3.5Q3 11 11 4", TEAL, 2, 0.9),
                hinged(3.5, 7.5, pose.sway * 0.7, circle(0, 7, 1.4, INK), bell)]

    def tail(self, pose):
        return hinged(-14, -7, pose.sway * 1.2, form(fluff(-4.5, 0, 3.8, 3.2, 6), self.wool, depth=1, shade=0.12))

    def foot(self, colour):
        return [flat("M-2.6 -4.6H2.6L4.2 -0.8H-2.8Z", colour, 1.4), stroke("M1.4 -2.6l0.4 2", INK, 0.8)]


class Pup(Hero):
    """All ears and wag."""

    name, added, blink = "pup", (1, 1), (1, 6)
    fur, patch, hand_colour, shoe = "#fbd9a0", "#b9683a", "#fff8ec", "#fff8ec"
    leg_length, leg_width, shoulders, girth = 11.5, 5, 6, 10.5
    eye_places = ((-2, 0.8), (10.5, 0.4))
    portrait_scale = 0.92

    def ear(self, pose, side):
        flop = form("M-3 -1C3 -5 9 1 9.5 10C10 18 2 20 -0.5 14C-2 9 -2 4 -3 -1Z", self.patch,
                    gleam("M4.4 2.5Q6.4 5 6.8 9", 1.2, 0.25), depth=1.6)
        return transform(hinged(12.5, -10, -8 - pose.sway * (1.1 if side < 0 else 0.6), flop), scale=(side, 1))

    def head(self, pose):
        markings = [path("M2 -16Q5 -4 0 6H11Q5.5 -4 8 -16Z", self.shoe), ellipse(-3, 0, 6, 6.6, "#e0a062"),
                    face.cheeks((-8.5, 8.5)), ellipse(6.5, 9.6, 8.8, 6.2, self.shoe)]
        tongue = flat("M5.2 11.4v1.8a1.9 1.9 0 0 0 3.8 0v-1.8Z", face.TONGUE, 0.7)
        mouth = transform(face.muzzle_mouth(pose.mouth), at=(7, 9.6))
        return [self.ear(pose, 1), form(ROUND_HEAD, self.fur, markings), self.ear(pose, -1), self.eyes(pose),
                tongue if pose.mouth == "smile" else None, mouth, face.nose(7.2, 6)]

    def torso(self, pose):
        return form(pear(self.torso_height, self.girth), self.fur, ellipse(3.5, -8, 6, 9.5, self.shoe),
                    ellipse(-9, -5, 4.6, 4, self.patch))

    def collar(self, pose):
        return [tube("M-7.5 3Q1 8 9 3", RED, 2.4, 1), hinged(3.5, 6, pose.sway * 0.6, flat(oval(0, 2.8, 2), GOLD, 0.9))]

    def tail(self, pose):
        wag = form("M2 2C-8 3 -13 -5 -10 -13C-7 -7 -4 -4 2 -3Z", self.patch, circle(-11, -12, 5, self.shoe), depth=1,
                   line=1.4)
        return hinged(-8, -3, pose.sway * 1.1 - 28, wag)


class Panda(Hero):
    """Round and sleepy, in a green neckerchief."""

    name, added, blink = "panda", (2, 1), (1, 9)
    fur, coat = "#57506e", "#fffdf8"
    leg_length, leg_width, stride = 10.5, 6.6, 1.15
    arm_width, reach, shoulders, girth = 6.2, 0.88, 9.5, 15
    eye_places = ((-2.5, 2), (11.5, 1.6))
    lid = WHITE
    portrait_shift, portrait_scale = (0.8, -1.5), 0.92

    def open_eye(self, side):
        return [ellipse(0, 0, 3, 3.5, WHITE), transform(face.bead_eye(self.iris), at=(0.35, 0.1), scale=0.8)]

    def head(self, pose):
        skull = "M0 -15C10 -15 16.5 -9 18.5 0C21.5 11 12 16 1 16C-11 16 -21.5 11 -18.5 0C-16.5 -9 -10 -15 0 -15Z"
        patches = [hinged(-3.4, 2.6, 28, ellipse(0, 0, 5, 6.3, self.fur)),
                   hinged(12.2, 2.2, -26, ellipse(0, 0, 4.4, 6, self.fur))]
        return [round_ears(pose, self.fur, "#756a8a"),
                form(skull, self.coat, face.cheeks((-10.5, 9.4), (16, 9.4)), patches, shade=0.13), self.eyes(pose),
                transform(face.muzzle_mouth(pose.mouth), at=(5, 10.2), scale=0.85),
                transform(face.nose(0, 0), at=(5, 7), scale=0.8)]

    def torso(self, pose):
        return form(pear(self.torso_height, self.girth), self.coat, path("M-17 -8Q0 -15 17 -9V-28H-17Z", self.fur),
                    stroke("M3.4 -3.4l1.6 1.6m0 -1.6l-1.6 1.6", "#b9aec0", 0.7), shade=0.13)

    def collar(self, pose):
        return form("M-8 2H11Q9 8 4 11.5Q-4 8.5 -8 2Z", GREEN, dots([(0, 6), (4, 8), (7, 5.4)], 0.8, WHITE), depth=1,
                    line=FINE)

    def tail(self, pose):
        return hinged(-13, -3, pose.sway, form(fluff(-3, 0, 3, 3, 6), self.coat, depth=1))


CAST = [Eve(), Bear(), Croc(), Penguin(), Liz(), Sheep(), Pup(), Panda()]
