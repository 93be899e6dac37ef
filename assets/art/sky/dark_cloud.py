"""The dark cloud that blocks the sky road, pouting and drizzling."""

import math

from kit import GOLD, INK, Sprite, clipped, darker, ellipse, inked, lighter, path, stroke, transform
from scenery import shaded
from scenery.faces import MOODS, face
from scenery.sheets import pose_sheet

GREY, RAIN = "#918ebf", "#6cc3f5"
FRAMES = 8

BODY = ("M-43 22C-63 22-65-6-47-9C-51-27-32-36-21-28C-17-47 15-48 20-30C33-38 51-27 46-10C64-8 64 21 44 22"
        "C40 34 22 35 15 28C8 37-10 37-16 28C-24 35-40 33-43 22Z")


def _drizzle(phase):
    def drop(x, start):
        share = (phase + start) % 1
        shape = path("M0-6C2-2 3.4 0 3.4 2A3.4 3.4 0 0 1-3.4 2C-3.4 0-2-2 0-6Z", RAIN)
        return transform(inked(shape, width=1.1), ellipse(-1.1, 1.6, 0.8, 1.3, lighter(RAIN, 0.8)),
                         at=(x, -46 + 42 * share))

    ripples = [ellipse(x, 0, 2 + 7 * ((phase + start) % 1), 0.6 + 1.8 * ((phase + start) % 1), "none",
                       stroke=lighter(RAIN, 0.7), stroke_width=0.9) for x, start in ((-22, 0.5), (4, 0.25), (24, 0.75))]
    return [inked(path("M-42 0C-42-5-26-3-18-5S4-4 14-5S42-6 42-1C42 3 30 2 24 4S4 6-6 4.5S-42 6-42 0Z", RAIN),
                  width=1.2), ripples,
            [drop(*where) for where in ((-35, 0.1), (-22, 0.5), (-9, 0.85), (4, 0.25), (24, 0.75), (36, 0.4))]]


def _bolt(phase):
    zigzag = "M-5 0H8L3 12H10L-5 33L-1 18H-9Z"
    return transform(shaded(zigzag, GOLD, 2), stroke(zigzag), at=(14, 24), turn=7 * math.sin(math.tau * phase))


def body(colour, shade=None):
    """The cloud without a face, about its own middle."""
    curls = stroke("M-47-9q6-1 9 3M20-30q2 4 1 8M46-10q-6-1-9 4M44 22q-5 0-7-3", darker(colour, 0.35), 1.2)
    shine = stroke("M-13-31q4-7 12-7M-42-17q1-7 8-9", lighter(colour, 0.55), 2)
    return [shaded(BODY, colour, 7, shade=shade or darker(colour, 0.25)), clipped(path(BODY, "#000"), curls), shine,
            stroke(BODY)]


def dark_cloud(phase=0, mood="sulky", eyes=None, mouth=None, look=(-1, 0), lean=0, squash=0, colour=GREY, raining=True):
    """The cloud over the origin, about 120 wide, with its top 116 above the ground.

    It bobs once as `phase` goes from 0 to 1. `lean` tips it to the right by degrees and `squash` flattens it (0.2 is a
    lot). The moods, eyes and mouths are those of scenery.faces.
    """
    figure = [raining and _bolt(phase), body(colour),
              transform(face(mood, colour, eyes, mouth, look, spread=11), at=(-6, -6), scale=1.12)]
    flattened = squash + 0.02 * math.cos(math.tau * phase)
    return [_drizzle(phase) if raining else ellipse(0, 0, 42, 5, INK, opacity=0.12),
            transform(figure, at=(0, -72 + 2 * math.sin(math.tau * phase)), turn=lean,
                      scale=(1 + flattened, 1 - flattened))]


def sprites():
    frames = [dark_cloud(i / FRAMES) for i in range(FRAMES)]
    yield Sprite("spr_obstacle_darkcloud", "uni_road", (128, 128), frames, origin=(64, 120), mask=(-58, -116, 58, 0))


def contact_sheets(art):
    yield pose_sheet("sky_dark_cloud", [dark_cloud(i / 8, mood) for i, mood in enumerate(list(MOODS)[:12])], "#f3d9f2")
