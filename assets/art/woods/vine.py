"""The vine that blocks the woods: a cheeky climber with a bud for a head."""

import math

from kit import (INK, Sprite, clipped, darker, ellipse, inked, lighter, merged, mix, path, rect, smooth, stroke,
                 transform)
from scenery import along, blob, pebble, polar, shaded, tapered, tuft
from scenery.faces import MOODS, face
from scenery.sheets import pose_sheet

GREEN, WILTED, PETAL, SOIL = "#4cb648", "#b5a04a", "#f56fa1", "#94613f"
LENGTH, JOINTS, FRAMES = 88, 12, 10


def spine(phase=0, lean=0, wilt=0, length=LENGTH):
    """(x, y, heading) from the root to the head."""
    x, y, joints = 0, -2, []
    for i in range(JOINTS + 1):
        share = i / JOINTS
        sway = 9 * math.sin(math.tau * phase - share * 3.4) * (1 - wilt)
        heading = lean * share * 1.5 + sway + wilt * 135 * share ** 0.45
        joints.append((x, y, heading))
        x, y = polar(x, y, length / JOINTS, heading)
        y = min(y, -2 - 14 * share)
    return joints


def vine_leaf(x, y, length, turn, colour=GREEN):
    """One inked leaf, also for blowing about on its own."""
    outline = "M0 0C-12-3-12-19 0-28C12-19 12-3 0 0Z"
    blade = [path(outline, lighter(mix(colour, "#c8f04a", 0.35), 0.08)), path("M0 0C12-3 12-19 0-28Z", colour),
             stroke("M0-1V-20M0-7l-4.5-4M0-12l4-4", darker(colour, 0.35), 0.9),
             stroke(outline, width=1.6 * 28 / length)]
    return transform(blade, at=(x, y), turn=turn, scale=length / 28)


def mound():
    """The heap of earth that the vine grows from."""
    outline = "M-31 2Q-28-7-17-8Q-10-15 1-12Q12-14 18-7Q28-7 31 2Q0 8-31 2Z"
    return [shaded(outline, SOIL, 3), stroke(outline), pebble(-12, -2, 3, "#c9a27a"), pebble(13, 0, 2.2, "#c9a27a", 2),
            inked(tuft(-28, 3, 11, GREEN), tuft(27, 4, 9, GREEN), width=1.1)]


def head(mood="cheeky", eyes=None, mouth=None, look=(-1, 0), colour=GREEN, wilt=0, nod=0):
    """The bud with its curl and its ruff, centred on the origin and about 50 across. `nod` swings the curl."""
    skin, petal = mix("#c4ec62", colour, 0.22 + wilt * 0.4), mix(PETAL, WILTED, wilt * 0.6)
    blade = "M-6 12C-11 22-6 29 0 29C6 29 11 22 6 12Z"
    ruff = [transform(inked(path(blade, petal)), path("M-2 16Q-3 22 0 25Q3 22 2 16Z", lighter(petal, 0.4)), turn=turn)
            for turn in (-64, 64, -32, 32, 0)]
    coil = [(0, 8, 16), (1, -3, 9)] + [(*polar(-10, -15, 12 - 0.85 * i, 90 - 45 * i), 6.4 - 0.36 * i)
                                       for i in range(10)]
    curl = transform(path(tapered(coil), skin), at=(2, -18), turn=nod + 14)
    bud = "M2-24C8-17 23-13 23 3C23 25-23 25-23 3C-23-13-6-16 2-24Z"
    shade = clipped(path(bud, "#000"), path("M14-16C25 6 6 22-22 11V26H26V-16Z", mix(skin, colour, 0.55)))
    return [ruff, merged(curl, path(bud, skin), width=1.5), shade, stroke("M-14-11q3-3 8-5", lighter(skin, 0.6), 1.6),
            transform(face(mood, skin, eyes, mouth, look, spread=10), at=(-1, -2), scale=0.74)]


def _strands(joints, colour):
    """Two stems that wind round each other."""
    def strand(side, tone):
        points = [(*polar(x, y, side * 12 * (1 - i / JOINTS) ** 0.7 * math.cos(i * 0.6), heading + 90), 14 - i * 0.55)
                  for i, (x, y, heading) in enumerate(joints)]
        outline = tapered(points, steps=2)
        shine = smooth([(x - width * 0.2, y) for x, y, width in points], closed=False)
        return [shaded(outline, tone, 3.2), stroke(shine, lighter(tone, 0.4), 1.2, stroke_dasharray="9 13"),
                stroke(outline)]

    return [strand(1, darker(colour, 0.2)), strand(-1, colour)]


def _growth(joints, phase, wilt, arms, colour, low):
    """Two leaves that serve as arms, and the tendrils `low` on the stem."""
    def tendril(share, side):
        x, y, heading = along(joints, share)
        curl = "M0 0C12 3 24 2 32-2C43-9 38-22 29-20C22-18 24-9 31-13"
        return transform(stroke(curl, width=5.4), stroke(curl, lighter(colour, 0.15), 2.4), at=(x, y), scale=(side, 1),
                         turn=heading + side * (8 * math.sin(math.tau * phase + side) - 45 * wilt))

    def sprout(share, side, length, spread):
        x, y, heading = along(joints, share)
        flap = 11 * math.sin(math.tau * phase + share * 5) * (1 - wilt)
        return vine_leaf(*polar(x, y, 6, heading + side * 90), length * (1 - 0.25 * wilt),
                         heading + side * (spread + flap + 85 * wilt), colour)

    return [low and [tendril(0.14, -1), tendril(0.12, 1)],
            [sprout(0.58, side, 34, 82 - 45 * arms) for side in (-1, 1)]]


def vine(phase=0, mood="cheeky", eyes=None, mouth=None, look=(-1, 0), lean=0, wilt=0, arms=0, length=LENGTH,
         colour=GREEN, rooted=True, tendrils=True, headless=False):
    """The vine on the origin, about 90 wide and 136 high.

    It sways once as `phase` goes from 0 to 1. `lean` bends it to the right by degrees, `wilt` (0 to 1) browns it and
    lays it flat, `arms` (-1 to 1) lowers or raises its top leaves. Not `rooted`, it has bare roots instead of a mound.
    The moods, eyes and mouths are those of scenery.faces.
    """
    colour = mix(colour, WILTED, wilt * 0.8)
    joints = spine(phase, lean, wilt, length)
    x, y, heading = joints[-1]
    roots = merged([path(tapered([(foot, -4, 7), (foot * 1.2 + 3, 6, 4), (foot * 1.7, 15, 1.5)]), "#e8cf9f")
                    for foot in (-12, 0, 11)], width=1.3)
    bud = head(mood, eyes, mouth, look, colour, wilt, nod=9 * math.cos(math.tau * phase))
    return [ellipse(0, 3, 38, 5, INK, opacity=0.16) if rooted else roots,
            _growth(joints, phase, wilt, arms, colour, tendrils), _strands(joints, colour),
            mound() if rooted else inked(path(blob(0, -2, 21, 8, 2), SOIL)),
            not headless and transform(bud, at=(x, y), turn=heading * 0.7)]


def cut_vine(height=22, **pose):
    """(the stump, the part that falls) of a vine cut `height` above the ground, both still in place."""
    whole = vine(tendrils=False, **pose)
    stems = _strands(spine(pose.get("phase", 0)), GREEN)
    wound = inked(ellipse(0, -height, 11, 2.8, "#e9f5b0"), width=1.3)
    return ([clipped(rect(-34, -height, 68, height + 12, "#000"), stems), mound(), wound],
            [clipped(rect(-200, -200, 400, 200 - height, "#000"), whole), wound])


def sprites():
    frames = [vine(i / FRAMES) for i in range(FRAMES)]
    yield Sprite("spr_obstacle_vine", "woods_road", (102, 150), frames, origin=(51, 141), mask=(-35, -135, 35, 0))


def contact_sheets(art):
    poses = [vine(lean=-30, arms=1, mood="startled"), vine(wilt=0.4, mood="sad"), vine(wilt=1, mood="asleep"),
             vine(rooted=False, mood="shrieking"), *cut_vine(mood="dizzy")]
    yield pose_sheet("woods_vine", [vine(i / 6, mood) for i, mood in enumerate(list(MOODS)[:12])] + poses, "#bfe3c8")
