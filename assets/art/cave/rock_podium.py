"""The end of the cave: a slab of rock set with crystals."""

import math

from kit import INK, darker, ellipse, inked, lighter, merged, stroke
from scenery import PODIUM_TOP, podium_sprite, rosette, shaded, sparkle, winners_arch

from cave.rocks import AMBER, AMETHYST, AQUA, ROSE, crystal

STONE = "#9d8fc4"


def slab(phase):
    side = "M-50-32L-53-20L-50-14L-56 1Q-30 7 0 6Q30 7 56 1L51-12L53-22L50-32Z"
    joints = stroke("M-50-14Q-30-9-12-11M12-11Q34-8 51-12M-28-25l2 14M27-25l-2 15M-36-11l-2 15M35-10l3 14",
                    darker(STONE, 0.35), 1.1)
    gems = [merged(crystal(x, 5, height, turn, colour), width=1.5)
            for x, height, turn, colour in ((-55, 20, -30, AMETHYST), (-50, 28, -6, AQUA), (55, 19, 32, AMBER),
                                            (50, 26, 8, ROSE))]
    glints = [sparkle(x, -19, 3 + 2 * math.sin(math.tau * phase + x)) for x in (-54, 55)]
    return [ellipse(0, 3, 66, 6, INK, opacity=0.2), winners_arch(phase, stripe=AMETHYST), shaded(side, STONE, 5),
            joints,
            stroke(side), inked(ellipse(0, PODIUM_TOP, 51, 7.5, lighter(STONE, 0.55))),
            stroke("M-36-33q10-4 26-3.5", lighter(STONE, 0.9), 1.4), rosette(0, -15, 9), gems, glints]


def sprites():
    yield podium_sprite("spr_end_rock", "dl_road", slab)
