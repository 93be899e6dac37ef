"""The unicorn that gallops along the cloud road."""

import math
from dataclasses import dataclass

from characters import face
from characters.heroes import grid
from characters.pen import dots, form, gleam, hinged, tube
from kit import GOLD, INK, Sprite, darker, ellipse, star, stroke, transform

COAT, MUZZLE, HOOF = "#fff6fd", "#ffd3e6", "#c39bf2"
RAINBOW = ("#ff8fb1", "#ffb877", "#ffe680", "#93e6b4", "#86cdfa", "#bb9cf5")
THIGH, SHIN = 10, 9


@dataclass(frozen=True)
class Gait:
    """A leg is two angles forward of straight down: its thigh's and its shin's. The far leg of a pair comes first."""

    hind: tuple = ((6, 0), (-8, -3))
    fore: tuple = ((8, 3), (-3, 0))
    drop: float = 0
    pitch: float = 0
    nod: float = 0
    wind: float = 0  # degrees by which mane and tail stream out
    eyes: str = "open"
    mouth: str = "smile"
    hang: float = 0  # degrees by which the tail droops, as it does when the unicorn stands


# Standing, it lets its tail droop, which still fans out the rainbow and keeps the tail close enough behind that the
# pair at rest and the dark cloud ahead of them fit the narrowest view. The slide's last frames let the tail down.
IDLE = [Gait(drop=drop, nod=nod, wind=wind, eyes=eyes, fore=(paw, (-3, 0)), hang=30) for drop, nod, wind, eyes, paw in (
    (0, 0, 0, "open", (8, 3)), (0.5, 1.5, 4, "open", (8, 3)), (1, 3, 7, "open", (8, 3)), (0.5, 1.5, 3, "open", (8, 3)),
    (0, 0, -2, "open", (35, -15)), (0.5, -2, 3, "joy", (62, -25)), (1, -2, 8, "joy", (55, 0)),
    (0.5, 0, 4, "open", (25, 5)))]
RUN = [Gait(((-30, -50), (-48, -68)), ((70, 35), (55, -20)), -2, -7, 2, 22, mouth="grin"),
       Gait(((-52, -75), (-62, -88)), ((58, 55), (72, 70)), -5, -1, -2, 30, mouth="grin"),
       Gait(((-25, -85), (-40, -95)), ((10, 5), (36, 30)), -1, 6, -4, 42, mouth="grin"),
       Gait(((30, -30), (10, -60)), ((-35, -50), (-10, -14)), 0, 5, 1, 46, mouth="grin"),
       Gait(((32, 22), (50, 15)), ((-5, -85), (-32, -80)), -1, 0, 5, 36, mouth="grin"),
       Gait(((-12, -20), (10, 0)), ((55, -30), (25, -60)), 0, -5, 6, 25, mouth="grin")]
SLIDE = [Gait(((62, 78), (52, 72)), ((44, 44), (34, 34)), 7, -14, -2, 55, "squeeze", "laugh"),
         Gait(((55, 66), (45, 60)), ((40, 40), (30, 30)), 5.5, -10, 2, 38, "squeeze", "laugh"),
         Gait(((38, 36), (26, 28)), ((28, 26), (18, 16)), 2.5, -5, 7, 10, "joy", "grin", hang=10),
         Gait(((18, 10), (4, 4)), ((16, 12), (6, 6)), 1, -1, 5, -8, hang=22)]
JUMP = [Gait(((-40, -55), (-52, -70)), ((85, -10), (70, -30)), -3, -18, 4, 10, "joy", "laugh"),
        Gait(((-45, -90), (-58, -100)), ((48, 42), (60, 56)), -4, 13, -9, 58, "open", "oh")]


def leg(x, angles, shade):
    thigh, shin = map(math.radians, angles)
    knee = (x + THIGH * math.sin(thigh), 6 + THIGH * math.cos(thigh))
    ankle = (knee[0] + SHIN * math.sin(shin), knee[1] + SHIN * math.cos(shin))
    hoof = form("M-3.5 -1.5H3.5L4.4 3H-4.2Z", darker(HOOF, shade), gleam("M2 -0.2l0.4 1.6", 0.9), depth=0.8, line=1.4)
    line = f"M{x} 4L{knee[0]:.1f} {knee[1]:.1f}L{(3 * ankle[0] + knee[0]) / 4:.1f} {(3 * ankle[1] + knee[1]) / 4:.1f}"
    return [tube(line, darker(COAT, shade), 6.8), hinged(*ankle, -angles[1], hoof)]


def lock(colour, length):
    """A curl of hair that hangs to the left of its root."""
    curl = "M2 -3C-6 -8 -13 -2 -15 3Q-16.5 6 -20 5.5C-15 12 -4 9 2 3Z"
    return transform(form(curl, colour, gleam("M-3 -2.6Q-8 -3 -11 1", 1.1), depth=1.4, line=1.3), scale=length)


def tail(wind, hang):
    locks = [hinged(-19, -6, wind * (1 - 0.06 * i) - 62 + 15 * i - hang, lock(colour, 1.22 - 0.05 * abs(i - 2)))
             for i, colour in enumerate(RAINBOW[:0:-1])]
    return locks + [hinged(-18, -8, wind * 0.7 + 14 - hang, lock(RAINBOW[0], 0.85))]


def mane(wind):
    roots = ((-9, 19), (-9, 13), (-9, 7), (-8, 0), (-6, -6), (-1, -10))
    return [hinged(x, y, wind * 0.7 - 32 + 7 * i, lock(colour, 0.9)) for i, ((x, y), colour) in
            enumerate(zip(roots, RAINBOW[::-1]))]


def head(gait):
    skull = "M0 -12C8 -12 12 -7 15 -3C25 -2 25 12 14 13C9 13.5 5 12.5 0 12.5C-15 12 -16 -12 0 -12Z"
    horn = form("M-3.2 0L0 -16L3.2 0Z", GOLD, stroke("M-4 -2l8 -2.4M-4 -6.4l8 -2.4M-4 -10.6l8 -2.4", "#e0902a", 0.9),
                depth=0.8, line=1.3)
    ear = form("M-3.4 1C-5.5 -4 -3 -9 0 -11C3.4 -8 5 -3 3.4 1Z", COAT, ellipse(0, -3.6, 1.6, 3.8, "#ffa9cb"), depth=0.8,
               line=1.4)
    eye = ([transform(face.bead_eye("#9a6fe0"), scale=1.2), stroke("M-2.6 -2l-2.2 -1M-3 -0.2l-2.2 0.1", INK, 0.9)]
           if gait.eyes == "open" else face.closed_eye(gait.eyes, INK))
    return [hinged(6, -10, 20, horn),
            form(skull, COAT, ellipse(19, 6, 8.5, 10, MUZZLE), ellipse(-1, 7, 3.6, 2.3, "#ffa9cb"), shade=0.1),
            transform(lock(RAINBOW[0], 0.66), at=(-1, -11), scale=(-1, 1), turn=-gait.wind * 0.15),
            hinged(-6, -9, -22 - gait.wind * 0.3, ear), hinged(4, 1, 0, eye), ellipse(19, 2.4, 0.9, 1.3, "#c8628e"),
            transform(face.mouth(gait.mouth), at=(15, 7.4), scale=0.85)]


def unicorn(gait):
    trunk = ["M-8 -12Q2 -10 8 -13L11 -27L24 -23C22 -12 25 -4 20 5C16 13 4 12.5 -8 12C-27 13 -27 -13 -8 -12Z"]
    flank = [star(-11, -2, 4.6, 2.2, GOLD), dots([(-4.5, -5), (-16.5, 3)], 1.1, RAINBOW[4]),
             dots([(-5, 2)], 1, RAINBOW[0])]
    crown = (20, -29)
    body = [tail(gait.wind, gait.hang), leg(-9, gait.hind[0], 0.14), leg(15, gait.fore[0], 0.14),
            leg(-14, gait.hind[1], 0.04), leg(10, gait.fore[1], 0.04), form(trunk, COAT, flank, depth=3, shade=0.1),
            hinged(*crown, gait.nod, mane(gait.wind), head(gait))]
    return hinged(0, gait.drop - 29, gait.pitch, body)


# Every pose stands on the same spot, so that a change of pose never moves the unicorn: how far it keeps behind the
# hero is the game's to say.
SHEETS = {"spr_uni_idle": IDLE, "spr_uni_run": RUN, "spr_uni_slide": SLIDE, "prop_uni_jump": JUMP}


def sprites():
    for name, gaits in SHEETS.items():
        yield Sprite(name, "uni_road", (126, 102), [unicorn(gait) for gait in gaits], origin=(60, 96),
                     mask=(-24, -70, 46, 0))


def contact_sheets(art):
    rows = [[art.place(name, 0, 0, frame) for frame in range(len(art[name].frames))] for name in SHEETS]
    rows[-1] += [[art.place("spr_uni_idle", 0, 0), art.place(f"spr_{name}_idle", 0, 0)] for name in ("eve", "bear")]
    rows[-1].append([art.place("spr_uni_run", 0, 0, 1), art.place("spr_eve_run", 55, 0, 1)])
    yield grid("unicorn", rows, (110, 98), (54, 92))
