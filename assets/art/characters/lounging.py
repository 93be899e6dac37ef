"""How each friend passes the time by the van, how it greets a tap, and the driver."""

import math
from dataclasses import replace

from characters.cast import CAST
from characters.heroes import grid
from characters.pen import (BLUE, CREAM, FINE, GREEN, ORANGE, PINK, RED, TEAL, YELLOW, flat, form, gleam, hinged,
                            oval, tube)
from characters.poses import ANIMATIONS, Pose
from kit import GOLD, INK, WHITE, Sprite, circle, darker, ellipse, path, rect, star, stroke, transform

EVE, BEAR, CROC, PENGUIN, LIZ, SHEEP, PUP, PANDA = CAST
SITTING = Pose(near_foot=(5, 0, -65), far_foot=(14, -0.5, -60), hip=-1, seated=True, holding=True)
BOB = (0, 0.7, 1.2, 0.5)


def breathing(pose, frame, **changes):
    return replace(pose, shift=(0, BOB[frame % 4]), **{"sway": 8 * BOB[frame % 4], **changes})


def greeting(pose, frame):
    wave = ANIMATIONS["wave"][frame % 4]
    return replace(pose, shift=(-2, pose.shift[1]), far_hand=wave.far_hand, gesture="wave", holding=False,
                   tilt=wave.tilt, eyes="open", mouth="laugh")


def butterfly(x, y, spread):
    wing = [flat("M0 0C1 -8 8 -7 6 -2C8 2 2 4 0 0Z", PINK, 0.8), circle(3.8, -3.2, 1.1, WHITE)]
    return hinged(x, y, 12, [transform(wing, scale=(side * spread, 1)) for side in (-1, 1)],
                  stroke("M0 -3V2", INK, 1.4))


def eve(frame, waving):
    """Her hands are out in front, so behind a windscreen she seems to steer."""
    kick = (0, 14, 22, 10)[frame]
    pose = breathing(SITTING, frame, near_hand=(12, 4), far_hand=(11, 2), mouth="grin", near_foot=(7, 0, kick - 75),
                     far_foot=(15, -0.5, -50 - kick))
    x, y = EVE.hand_place(pose, 1)
    if waving:
        return [EVE.draw(greeting(pose, frame)), butterfly(30, -42 - BOB[frame] * 2, (1, 0.4)[frame % 2])]
    return [EVE.draw(pose), butterfly(x + 8, y - 6, (1, 0.75, 0.4, 0.75)[frame])]


def honey_pot(x, y):
    drip = path("M-9 -16H9V-11q-1.5 3 -3 0q-2 7 -4.4 0q-2 3 -4 0q-2 4.5 -4 0H-9Z", GOLD)
    pot = form("M-5.5 -14C-12 -9 -9 0 -5 0H5C9 0 12 -9 5.5 -14Z", "#e2694a", stroke("M-9 -4.5q9 3 18 0", CREAM, 1.4),
               drip)
    return hinged(x, y, 0, pot, flat(oval(0, -14, 6.4, 1.8), GOLD))


def bee(x, y):
    body = form(oval(0, 0, 3, 2.2), YELLOW, stroke("M-1.2 -3v6M0.9 -3v6", INK, 0.9), depth=0.5, line=0.8)
    return hinged(x, y, -10, flat(oval(0, -3.2, 1.5, 2), WHITE, 0.6), body)


def bear(frame, waving):
    hand = ((13, 3), (13, 5), (13, 3), (12, -3), (11, -7), (11, -6), (11, -7), (12, -2))[frame]
    tasting = 4 <= frame <= 6
    pose = breathing(SITTING, frame, near_hand=hand, far_hand=(7, 9), near_foot=(-3, 0, -60),
                     eyes="joy" if tasting else "open", mouth="grin" if frame in (3, 4) else "smile")
    angle = frame * math.tau / 8
    buzzing = bee(-26 + 3 * math.cos(angle), -36 + 4 * math.sin(angle))
    if waving:
        return [BEAR.draw(greeting(replace(pose, near_hand=(7, 9)), frame), honey_pot(8, -2)), buzzing]
    x, y = BEAR.hand_place(pose, -1)
    return [BEAR.draw(pose, honey_pot(8, -2)), ellipse(x + 1.4, y - 0.8, 2.4, 2.6, GOLD), buzzing]


def lemonade(x, y, level):
    glass = form("M-4.6 -6H4.6L3.6 6H-3.6Z", "#dff6ff", rect(-5, level, 10, 12, YELLOW), gleam("M2 -3L1.6 3", 1, 0.8),
                 depth=0, line=FINE)
    return hinged(x, y, 0, tube("M0 -4L1 -10L-3 -13", RED, 1.2, 0.7), flat(oval(5, -6, 2.6), ORANGE, 0.8), glass)


def croc(frame, waving):
    sipping = frame >= 4
    pose = breathing(Pose(), frame, near_hand=(-8, 5), far_hand=(19, 5), eyes="shut" if sipping else "open",
                     mouth="smile" if sipping else "grin")
    stripes = stroke("M-11 -20l-3 14M2 -17v12M14 -20l3 14", WHITE, 5)
    ring = form("M-12.5 -19Q0 -13 12.5 -19C23 -20 24 -8 0 -7.5C-24 -8 -23 -20 -12.5 -19Z", PINK, stripes)
    x, y = CROC.hand_place(pose, 1)
    drink = lemonade(x + 4, y - 1, -3.5 + 0.7 * max(0, frame - 3))
    if waving:
        pose = replace(greeting(pose, frame), near_hand=(-19, 5))
    return [CROC.draw(pose, lap=ring), drink]


def penguin(frame, waving):
    tug = (0, 1, 0, 1, 3, -5, -7, -3)[frame]
    biting = tug < 0 and not waving
    pose = breathing(Pose(), frame, near_hand=(-9, 1 if biting else 7), far_hand=(8, 1),
                     mouth="laugh" if biting else "smile", eyes="joy" if biting else "open")
    tip = -30 + (0 if waving else tug * 1.2)
    fish = [flat("M0 0C5 3 3 8 1 9L3.4 12H-3.4L-1 9C-3 8 -5 3 0 0Z", ORANGE, 0.9), circle(1, 3.2, 0.7, INK)]
    catch = hinged(0, tip + 15, frame % 2 * 30 - 15, fish) if biting else flat(oval(0, -12 + tug * 0.3, 1.6), RED, 0.7)
    pail = [flat(oval(0, -10, 6.6, 1.8), "#8fdcf5"), stroke(f"M0 {tip}V{tip + 15 if biting else -10}", INK, 0.6), catch,
            form("M-6.6 -9.4Q0 -6.6 6.6 -9.4L5 -1H-5Z", TEAL, depth=1, line=FINE)]
    tackle = [transform(pail, at=(41, 0)), tube(f"M20 {-2 if waving else -8}Q28 -24 41 {tip}", "#c98a52", 1.3, 0.8)]
    return transform(tackle, PENGUIN.draw(greeting(pose, frame) if waving else pose), at=(-9, 0))


def ball(x, y, radius, colour, turn=0):
    return hinged(x, y, turn, form(oval(0, 0, radius), colour, star(0, 0, radius * 0.62, radius * 0.3, WHITE),
                                   depth=radius / 4, line=FINE))


def liz(frame, waving):
    """A shower of three balls, one thrown every fourth frame."""
    toss = (0, -3, -1, 2)[frame % 4]
    pose = breathing(Pose(mouth="grin", gesture="cheer"), frame, near_hand=(-14, 2 + toss), far_hand=(15, 1 - toss))
    if waving:
        return [LIZ.draw(greeting(replace(pose, near_hand=(-13, 3)), frame)), ball(-21, -25, 4, RED)]
    angles = [math.tau * (place + frame / 4) / 3 for place in range(3)]
    balls = [ball(1 + 26 * math.sin(angle), -44 - 25 * math.cos(angle), 4, colour, frame * 30)
             for angle, colour in zip(angles, (RED, TEAL, BLUE))]
    return [LIZ.draw(pose), balls]


def sheep(frame, waving):
    click = (0, 2, 0, -2)[frame % 4]
    pose = breathing(SITTING, frame, near_hand=(8, 5 + click / 2), far_hand=(5, 5 - click / 2), near_foot=(-3, 0, -70),
                     eyes="shut" if frame >= 5 else "open")
    rows = stroke("M-2 -12h16M-2 -6.5h16", CREAM, 2)
    knitting = [stroke("M8 -4Q16 2 25 -3", PINK, 1), form("M1 -17H11L12 -3H2Z", PINK, rows, depth=1, line=FINE),
                form(oval(27, -5.5, 4.6), PINK, stroke("M23 -8q5 0 8 5M25 -10q5 1 7 5M23 -4l4 -2", darker(PINK, 0.3),
                                                       0.7),
                     depth=1, line=FINE),
                tube(f"M-6 {-14 + click}L13 {-20 - click}M19 {-14 - click}L1 {-20 + click}", GOLD, 1, 0.7)]
    return SHEEP.draw(greeting(pose, frame) if waving else pose, knitting)


def pup(frame, waving):
    height = (0, 8, 13, 15, 15, 13, 8, 2)[frame]
    wag = (-6, 16, 34, 16)[frame % 4]
    if waving:
        return [PUP.draw(greeting(breathing(Pose(), frame, sway=wag), frame)), ball(22, -7, 6, BLUE)]
    pose = breathing(Pose(), frame, sway=wag, near_hand=(-8, 8), far_hand=(15, 7 - height * 0.55), tilt=5,
                     mouth="smile" if frame < 4 else "laugh")
    return [ball(26, -7 - height * 0.55, 6, BLUE, frame * 9), PUP.draw(pose)]


def picture_book(x, y):
    bamboo = [stroke("M5 -1.5V-8", GREEN, 1.6), path("M5 -5q3 -4 5 -2q-2 3 -5 2Z", GREEN), circle(-6, -5.5, 2.4, GOLD)]
    return hinged(x, y, 0, flat("M-11 -13Q-4 -14 0 -10.5Q4 -14 11 -13V-4H-11Z", WHITE, 0.9),
                  form("M-12 -11.4L0 -9.4L12 -11.4V0L0 2L-12 0Z", RED, bamboo, depth=0.8, line=FINE),
                  stroke("M0 -9V2", INK, 0.8))


def panda(frame, waving):
    """Each frame lasts well over a second: it reads, laughs at the story, and nods off."""
    eyes, mouth, tilt = (("open", "smile", 3), ("joy", "laugh", -4), ("open", "smile", 3), ("shut", "oh", 9))[frame]
    pose = breathing(SITTING, frame, near_hand=(2, 6), far_hand=(8, 6), near_foot=(-5, 0, -60), eyes=eyes, mouth=mouth,
                     tilt=tilt)
    if waving:
        return PANDA.draw(greeting(pose, frame), picture_book(5, -3))
    dreams = [flat(oval(27, -30, 1.4), WHITE, 0.7), flat(oval(31, -36, 2.6), WHITE, 0.7)] if eyes == "shut" else None
    return [PANDA.draw(pose, picture_book(6, -5)), dreams]


def driving_croc(frame):
    steer = (0, 1.5, 0, -1.5)[frame]
    pose = breathing(SITTING, frame, near_hand=(23, 4 + steer), far_hand=(14, 2 - steer), mouth="grin")
    wheel = hinged(22, -10, 18 + steer * 3, tube("M0 0L8 3", "#8d86a0", 1.6, 1), tube(oval(0, 0, 2.6, 7), RED, 1.8, 1))
    return transform(CROC.draw(pose, wheel), scale=0.92)


PASTIMES = [(EVE, eve, 4), (BEAR, bear, 8), (CROC, croc, 8), (PENGUIN, penguin, 8), (LIZ, liz, 12), (SHEEP, sheep, 8),
            (PUP, pup, 8), (PANDA, panda, 4)]
STANDING = (CROC, PENGUIN, LIZ, PUP)


def sprites():
    box = {"size": (92, 84), "origin": (44, 78)}
    for hero, pastime, count in PASTIMES:
        top = hero.head_place(Pose() if hero in STANDING else SITTING)[1] - 17
        for suffix, waving in (("", False), ("_wave", True)):
            group = "drivers" if hero is EVE and not waving else "hub"
            yield Sprite(f"spr_{hero.name}_chill_zone{suffix}", group,
                         frames=[pastime(frame, waving) for frame in range(count)], mask=(-23, top, 23, 2), **box)
    yield Sprite("spr_croc_drive_van", "drivers", frames=[driving_croc(frame) for frame in range(4)], **box)


def contact_sheets(art):
    rows = [[art.place(f"spr_{hero.name}_chill_zone", 0, 0, frame * count // 4) for frame in range(4)]
            + [art.place(f"spr_{hero.name}_chill_zone_wave", 0, 0, frame) for frame in (0, 2)]
            for hero, _, count in PASTIMES]
    for frame in range(4):
        rows[frame].append(art.place("spr_croc_drive_van", 0, 0, frame))
    yield grid("lounging", rows, (84, 78), (40, 74))
