"""The end of the sky road: a golden stage on a cloud."""

import math

from kit import GOLD, INK, WHITE, darker, ellipse, inked, lighter, path, stroke
from scenery import PODIUM_TOP, podium_sprite, rosette, shaded, sparkle, winners_arch

from sky.discoveries import RAINBOW

CUSHION = ("M-46-30C-60-32-64-18-57-13C-68-6-60 7-47 3C-42 9-28 9-23 4C-16 10-5 9 0 5C6 9 17 10 23 4C28 9 42 9 47 3"
           "C60 7 68-6 57-13C64-18 60-32 46-30Z")


def stage(phase):
    curls = stroke("M-57-13q6-2 9 3M57-13q-6-2-9 3M-33-8q5 4 10 0M22-7q5 4 10 0", "#b5a6e0", 1.2)
    rim = inked(path(f"M-49 {PODIUM_TOP}v4a49 7 0 0 0 98 0v-4Z", darker(GOLD, 0.08)))
    glints = [sparkle(x, y, 3.4 + 1.8 * math.sin(math.tau * phase + x), "#fff3a8") for x, y in ((-64, -52), (64, -70))]
    return [ellipse(0, 4, 66, 5, INK, opacity=0.12), winners_arch(phase, "#b98af5", RAINBOW),
            shaded(CUSHION, WHITE, 6, shade="#dcd2f7"), curls, stroke(CUSHION), rim,
            inked(ellipse(0, PODIUM_TOP, 49, 7, lighter(GOLD, 0.5))), stroke("M-35-33q10-4 26-3.2", WHITE, 1.4),
            rosette(0, -14, 9, "#f57fb6"), glints]


def sprites():
    yield podium_sprite("spr_end_cloud", "uni_road", stage)
