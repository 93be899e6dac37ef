"""The monster that blocks the cave: a sulky lump, who faces left."""

import math

from kit import (INK, PAPER, Sprite, circle, clipped, darker, ellipse, inked, lighter, merged, mix, path, stroke,
                 transform)
from scenery import billow, polar, shaded, tapered
from scenery.faces import MOODS, face
from scenery.sheets import pose_sheet

FUR, HORN, TUFT = "#58c4bc", "#ffe2a0", "#f58a5b"
FRAMES = 8
CROWN, MOUTH = (-3, -100), (-9, -52)  # where a wig sits and where food goes

BODY = ("M-3-102C20-103 33-88 37-70L42-67L39-63C42-54 47-46 49-38L54-34L50-31C55-10 40-3 24-3H-24"
        "C-42-3-54-10-49-31L-53-35L-48-38C-46-46-42-54-40-63L-44-67L-39-70C-36-88-26-101-3-102Z")

ARMS = {  # the left and the right of the picture, each through shoulder, elbow and hand
    "crossed": (((-37, -47), (-30, -31), (8, -35)), ((34, -48), (24, -28), (-19, -31))),
    "down": (((-39, -48), (-51, -36), (-54, -20)), ((36, -48), (48, -36), (51, -20))),
    "up": (((-38, -52), (-55, -66), (-59, -88)), ((35, -52), (53, -66), (57, -88))),
    "out": (((-38, -50), (-54, -52), (-69, -58)), ((35, -50), (52, -52), (67, -58))),
    "belly": (((-39, -48), (-43, -32), (-26, -23)), ((36, -48), (37, -31), (16, -22))),
    "cheeks": (((-33, -34), (-45, -45), (-41, -62)), ((33, -33), (34, -46), (23, -60))),
    "reach": (((-38, -50), (-54, -52), (-70, -54)), ((30, -46), (8, -34), (-22, -36))),
    "tail": (((-39, -48), (-52, -56), (-56, -74)), ((34, -48), (48, -40), (58, -28))),
    "preen": (((-38, -50), (-52, -38), (-45, -22)), ((35, -54), (52, -72), (36, -92))),
}


def draw_arm(joints, colour):
    """An arm whose ink line stays open at the shoulder."""
    shoulder, elbow, hand = joints
    bend = [2 * middle - (start + end) / 2 for start, middle, end in zip(shoulder, elbow, hand)]
    line = "M{} {}Q{} {} {} {}".format(*shoulder, *bend, *hand)
    heading = math.degrees(math.atan2(hand[0] - bend[0], bend[1] - hand[1]))
    fingers = transform(stroke("M-2.4-7v4M2.4-7v4", width=1.1), at=hand, turn=heading)
    return [path(line, "none", stroke=INK, stroke_width=16.6), circle(*hand, 8.3, INK), stroke(line, colour, 13.4),
            stroke(line, lighter(colour, 0.16), 3.4, transform="translate(-1 -3)"), fingers]


def draw_foot(x, lift, turn, colour):
    toes = [path(f"M{toe - 2.6} 0q0-5 2.6-5t2.6 5Z", PAPER) for toe in (-12, -6, 0)]
    return transform(inked(path("M-17 0C-19-14 11-17 12 0Z", darker(colour, 0.1))), inked(toes, width=1),
                     at=(x, 1 - lift), turn=turn)


def draw_feet(phase, stride, colour):
    if stride is None:
        tap = max(0, math.sin(2 * math.tau * phase + 0.8))
        return [draw_foot(-21, 2.5 * tap, 13 * tap, colour), draw_foot(23, 0, 0, colour)]
    steps = ((-21, math.tau * stride), (23, math.tau * stride + math.pi))
    return [draw_foot(x + 11 * math.cos(step), 9 * max(0, math.sin(step)), -16 * math.cos(step), colour)
            for x, step in steps]


def draw_nose(colour):
    return merged(ellipse(-10, -63, 4.6, 3, darker(colour, 0.3)), width=0.6)


def draw_tail(wag, colour):
    tip = polar(54, -18, 17, 12 + wag)
    return [inked(path(tapered([(38, -12, 14), (55, -17, 8), (*tip, 5)]), darker(colour, 0.1))),
            inked(path(billow(*tip, 7.5, 8, 6, 3), TUFT))]


def draw_horns():
    horn = "M-7 3C-8-8-2-16 7-19C5-12 8-6 8 3Z"
    drawing = [shaded(horn, HORN, 2.4), stroke("M-6.5-4Q0-6 7-3M-4-10Q1-11 5.5-9", darker(HORN, 0.3), 0.9),
               stroke(horn)]
    return [transform(drawing, at=(-24, -93), turn=-20, scale=(-1, 1)), transform(drawing, at=(20, -94), turn=20)]


def draw_body(colour):
    belly = mix(colour, "#fff6d0", 0.6)
    freckles = [ellipse(x, y, size, size * 0.8, darker(colour, 0.13))
                for x, y, size in ((24, -80, 3.6), (30, -70, 2.4), (17, -88, 2), (40, -22, 3.4), (33, -13, 2.2))]
    hair = path("M-13-99Q-19-108-12-112Q-10-107-6-106Q-8-116 1-117Q-1-110 2-106Q6-111 11-108Q6-105 6-99Q-3-95-13-99Z",
                TUFT)
    return [shaded(BODY, colour, 7, light=lighter(colour, 0.22)), freckles,
            clipped(path(BODY, "#000"), path(billow(-7, -17, 33, 26, 12, 1), belly)),
            stroke("M-17-13q3 3 6 0M-4-10q3 3 6 0M-9-20q3 3 6 0", darker(belly, 0.2), 1), stroke(BODY), inked(hair)]


def monster(phase=0, mood="sulky", eyes=None, mouth=None, look=(-1, 0), arms="crossed", lean=0, squash=0, stride=None,
            colour=FUR, shadow=True):
    """The monster on the origin, about 115 wide and 117 high.

    It breathes and taps its foot as `phase` goes from 0 to 1, and takes two steps as `stride` does. `arms` is a key of
    ARMS, or a pair like theirs. `lean` tips it to the right by degrees; `squash` flattens it, or stretches it if
    negative (0.2 is a lot). The moods, eyes and mouths are those of scenery.faces.
    """
    breath = math.sin(math.tau * phase)
    figure = [draw_tail(14 * breath, colour), draw_horns(), draw_body(colour),
              transform(face(mood, colour, eyes, mouth, look, spread=11, teeth=True), at=(-9, -73), scale=1.15),
              draw_nose(colour),
              [draw_arm(joints, colour) for joints in (ARMS[arms] if isinstance(arms, str) else arms)]]
    flattened = squash + 0.018 * breath
    return [shadow and ellipse(0, 1, 56, 6, INK, opacity=0.22),
            transform(figure, scale=(1 + flattened * 0.7, 1 - flattened), turn=lean),
            draw_feet(phase, stride, colour)]


def sprites():
    frames = [monster(i / FRAMES) for i in range(FRAMES)]
    yield Sprite("spr_obstacle_monster", "dl_road", (130, 130), frames, origin=(58, 122), mask=(-50, -105, 50, 0))


def contact_sheets(art):
    poses = [monster(mood=mood, arms=list(ARMS)[i % len(ARMS)]) for i, mood in enumerate(MOODS)]
    poses += [monster(mood="shrieking", arms="up", colour="#f2605b", squash=-0.15), monster(stride=0.1, lean=-8)]
    yield pose_sheet("cave_monster", poses, "#8a4f73")
