"""The warm cave: crystal halls, a ledge to run on, and slow lava under it."""

import math

from kit import Sprite, circle, darker, ellipse, lighter, linear, mix, path, rect, stroke
from scenery import Wave, blob, glow, grass_edge, pebble, scatter, shaded, spaced, stacked_layer
from scenery.sheets import world_sheets

from cave import discoveries
from cave.rocks import AMBER, AMETHYST, AQUA, EMBER, LAVA, ROSE, column, crystal, crystals, glow_cap, spike

GEMS = (AQUA, ROSE, AMBER, AMETHYST)
LEDGE, CLIFF, ROOF = "#e9b08a", "#5f3559", "#472a55"
LAVA_LEVEL, BOTTOM, LAVA_FRAMES = 60, 195, 4


def background():
    air = linear((0, "#7c4c92"), (0.22, "#ad66a0"), (0.42, "#ea94a2"), (0.58, "#ffc39a"), (1, "#ffd9a0"))
    return Sprite("spr_dl_background", "dl", (768, 448), [[rect(-384, -224, 768, 448, air),
                                                           glow(0, 0, 280, "#ffdcb8", 0.4)]], soft=True)


def _lava_fall(x, top):
    """A thread of lava that spills from a cleft in the far rock."""
    stream = path(f"M{x - 5} {top}q5-4 10 0Q{x + 7} -70 {x + 10} -30H{x - 10}Q{x - 7} -70 {x - 5} {top}Z",
                  linear("#ffab6e", "#ffdf9a"))
    return [glow(x, -58, 56, EMBER, 0.4), ellipse(x, top, 10, 6, "#a85a7e"), stream,
            stroke(f"M{x - 2} {top + 8}v14M{x + 3} {top + 26}v18M{x - 4} {top + 44}v12", "#fff0bd", 1.2)]


def _farthest(period):
    """Arches that are hardly more than a blush in the air."""
    tone = linear("#a9649e", "#d2849f", "#f5ad9a")
    return [column(x, -240, -40, waist, tone, tone)
            for x, waist in ((5, 12), (180, 17), (262, 9), (480, 13), (640, 11))]


def far_halls(period=720):
    roof, rock, light = "#7f4786", "#cb788f", "#e2919a"
    vault, floor = Wave(period, -216, (3, 10), (7, 5), seed=2), Wave(period, -56, (2, 7), (5, 5), seed=1)
    pillars = [column(x, -236, -40, waist, linear((0.12, roof), (0.55, "#ac6190"), (1, rock)),
                      linear((0.12, roof), (0.55, "#c27498"), (1, light)))
               for x, waist in ((90, 27), (335, 18), (570, 30))]
    hanging = [spike(x, vault(x) - 4, 22 + 16 * size, -22 - 34 * size, roof, "#8f528e")
               for x, _, size in scatter(period, 0, 0, 12, 4)]
    standing = [spike(x, floor(x) + 8, 28 + 16 * size, 24 + 30 * size, rock, light)
                for x, _, size in scatter(period, 0, 0, 9, 7)]
    bluff = shaded("M384-38Q388-70 402-80Q400-106 418-116Q424-142 446-140Q470-142 474-114"
                   "Q492-104 490-82Q506-70 510-38Z", rock, 6, shade="#bd6d8e", light=light)
    gems = [crystals(x, floor(x) + 6, height, mix(colour, light, 0.3), x, 0.6)
            for x, height, colour in ((215, 54, AMETHYST), (672, 42, AQUA))]
    lake = [rect(-2, -40, period + 4, 22, linear("#ffe29c", "#ffae6a")),
            [stroke(f"M{x:.0f} {y:.0f}h{8 + 16 * size:.0f}", "#fff2c0", 1)
             for x, y, size in scatter(period, -37, -28, 16)]]
    strata = [_farthest(period), [pillars, hanging], vault.band(-290, roof), [standing, gems],
              floor.band(-38, linear(rock, "#e8948c")), [bluff, _lava_fall(444, -112)], lake]
    return stacked_layer("spr_dl_parallax_1", "dl", period, -290, -18, strata)


def near_rocks(period=860):
    rock, light = "#92507a", "#ad6484"
    bank = Wave(period, -25, (3, 4), (8, 2), seed=5)
    boulder = shaded("M392-14L396-52Q397-60 404-66L412-86Q415-93 424-95L462-104Q470-105 477-101L506-86Q513-82 514-74"
                     "L518-54Q526-48 527-40L530-14Z", "#9e587e", 7, light=light)
    spikes = [spike(x, -18, width, height, rock, light)
              for x, width, height in ((20, 66, 104), (58, 42, 58), (300, 36, 40), (715, 58, 86), (684, 34, 44))]
    gems = [crystals(x, -20, height, colour, x)
            for x, height, colour in ((104, 66, AQUA), (545, 46, AMBER), (770, 78, ROSE), (335, 34, AMETHYST))]
    caps = [glow_cap(x, -22, height, AQUA, turn) for x, height, turn in ((612, 22, -8), (624, 14, 12), (388, 17, -10))]
    strata = [[spikes, boulder, discoveries.painting(474, -54), gems, caps], bank.band(-8, light),
              bank.band(-8, rock, 3), discoveries.mine_cart(200, -17)]
    return stacked_layer("spr_dl_parallax_2", "dl", period, -134, -8, strata)


def _basalt(x, width, seed):
    """One of the pillars that carry the ledge, lit from below by the lava."""
    joint = 30 + seed * 7 % 19
    return [rect(x, 8, width - 1.5, LAVA_LEVEL, linear((0.1, "#6e3d60"), (0.5, "#8f4d68"), (0.92, "#e2784f")), 4),
            rect(x, 8, width * 0.3, LAVA_LEVEL, linear((0.1, "#7d4768"), (0.5, "#a35c70"), (0.92, "#f89858")), 3),
            stroke(f"M{x:.1f} {joint}l{width * 0.3:.1f} 2l{width * 0.7 - 1.5:.1f}-2.5", CLIFF, 1)]


def _cliff(period):
    joints = [0, *spaced(period, 27, 2, jitter=0.25)[1:-1], period]
    pillars = [_basalt(left, right - left, i) for i, (left, right) in enumerate(zip(joints, joints[1:]))]
    gems = [[glow(x, 38, 15, colour, 0.45), crystal(x - 1, 44, 9, -32, colour), crystal(x, 45, 14, 12, colour)]
            for x, colour in zip(joints[2::7], GEMS)]
    return [rect(-2, 8, period + 4, LAVA_LEVEL, linear((0.4, CLIFF), (1, "#c9544a"))), pillars, gems]


def _deep_lava(period):
    pool = rect(-2, LAVA_LEVEL + 4, period + 4, BOTTOM, linear((0.08, LAVA), (0.3, "#ee6240"), (0.7, "#d9484a")))
    swirls = [path(blob(x, y, 14 + 22 * size, 2 + 2 * size, i), "#ffa94a" if i % 3 else "#d9523f")
              for i, (x, y, size) in enumerate(scatter(period, 94, 185, 30, 9))]
    return [pool, swirls]


def road(period=780):
    grit = [ellipse(x, y, 1.5 + 4 * size, 0.6 + 0.7 * size, darker(LEDGE, 0.1) if i % 2 else lighter(LEDGE, 0.3))
            for i, (x, y, size) in enumerate(scatter(period, -7, 6, 44, 3))]
    cracks = [stroke(f"M{x:.0f} 11{course}", darker(LEDGE, 0.16), 0.8)
              for x, course in zip(spaced(period, 6, 1), ("l6-4l-3-3l8-2", "l-5-3l2-3m-2 3l-7-1", "l3-5l9-1") * 2)]
    kerb = [pebble(x, -15, 3 + 5 * size, "#bd7a84", i) for i, (x, _, size) in enumerate(scatter(period, 0, 0, 11, 5))]
    strata = [*_cliff(period), *_deep_lava(period), grass_edge(period, 8, 16, "#b9756f", 30, 4, 3),
              grass_edge(period, 0, 10, lighter(LEDGE, 0.25), 30, 3, 3),
              Wave(period, -15, (7, 1), (13, 0.7)).band(9, linear("#d3917f", LEDGE, LEDGE)), [grit, cracks, kerb]]
    return stacked_layer("spr_dl_running", "dl", period, -23, BOTTOM, strata)


def _bubble(x, y, age):
    """It swells as `age` goes toward 1, and bursts at the last."""
    if age >= 0.75:
        return [ellipse(x, y, 9, 2, "none", stroke=EMBER, stroke_width=1.2),
                [circle(x + across, y - up, 1.3, "#fff0a8") for across, up in ((-6, 7), (0, 11), (6, 8))]]
    radius = 3 + 8 * age
    return [ellipse(x, y, radius + 2.5, 1.8, "#f2703a"), path(f"M{x - radius} {y}a1 1 0 0 1 {2 * radius} 0Z", EMBER),
            ellipse(x - radius * 0.35, y - radius * 0.55, radius * 0.26, radius * 0.17, "#fff9d9")]


def lava_surface(period=512):
    """The cave's one moving layer, kept narrow because each frame costs memory."""
    def frame(phase):
        swell = Wave(period, LAVA_LEVEL, (8, 1.3 * math.sin(math.tau * phase)), (5, 1.3 * math.cos(math.tau * phase)),
                     (3, 1.2))
        streaks = [ellipse(x, y, 9 + 9 * size + 2 * math.sin(math.tau * (phase + size)), 1.3, "#ffb84f")
                   for x, y, size in scatter(period, 70, 82, 12, 2)]
        bubbles = [_bubble(x, y, (phase + i * 0.75) % 1) for i, (x, y, _) in enumerate(scatter(period, 68, 80, 5, 6))]
        return [swell.band(70, "#ffe9a0"), swell.band(72, EMBER, 1.6), swell.band(76, LAVA, 5), [streaks, bubbles]]

    frames = [frame(i / LAVA_FRAMES) for i in range(LAVA_FRAMES)]
    return stacked_layer("spr_dl_parallax_4", "dl", period, 54, 86, *frames)


def front_rocks(period=760):
    rim = "#7c3f5c"
    shore = Wave(period, 116, (2, 10), (5, 5), seed=3)
    spikes = [spike(x, 130, width, height, ROOF, rim)
              for x, width, height in ((60, 56, 56), (98, 40, 38), (430, 50, 48), (690, 40, 36))]
    gems = [crystals(x, shore(x) + 2, height, colour, x, shining=False)
            for x, height, colour in ((22, 40, AMETHYST), (470, 36, AQUA))]
    strata = [[gems, spikes], shore.band(BOTTOM, rim, -3), shore.band(BOTTOM, ROOF),
              [pebble(x, y, 4 + 5 * size, "#55335f", i)
               for i, (x, y, size) in enumerate(scatter(period, 150, 185, 12))]]
    return stacked_layer("spr_dl_parallax_5", "dl", period, 62, BOTTOM, strata)


def ceiling(period=700):
    top, rim = -380, "#63386a"
    edge = Wave(period, -243, (3, 6), (8, 3), seed=7)
    spikes = [spike(x, edge(x) - 1, 20 + 18 * size, -16 - 34 * size ** 2, ROOF, rim)
              for x, _, size in scatter(period, 0, 0, 14, 11)]
    gems = [[glow(x, edge(x) + 12, 26, colour, 0.4),
             [crystal(x - turn / 5, edge(x) - 2, height, 180 + turn, colour)
              for turn, height in ((-26, 17), (24, 19), (0, 27))]]
            for x, colour in ((120, AQUA), (370, AMBER), (590, ROSE))]
    stones = [path(blob(x, y, 10 + 16 * size, 5 + 6 * size, i), "#51305e")
              for i, (x, y, size) in enumerate(scatter(period, top + 14, -266, 34, 3))]
    glints = [crystal(x, y, 7 + 4 * size, 140 * size - 70, mix(GEMS[i % 4], ROOF, 0.35))
              for i, (x, y, size) in enumerate(scatter(period, top + 20, -260, 12, 8))]
    strata = [[spikes, gems, discoveries.sleeping_bat(250, edge(250) + 3)], edge.band(top, rim, 2.5),
              edge.band(top, ROOF), [stones, glints]]
    return stacked_layer("spr_dl_parallax_6", "dl", period, top, -186, strata)


def sprites():
    return [background(), far_halls(), near_rocks(), road(), lava_surface(), front_rocks(), ceiling()]


def contact_sheets(art):
    back = ("spr_dl_parallax_1", "spr_dl_parallax_2", "spr_dl_running")
    front = {"spr_dl_parallax_4": 84, "spr_dl_parallax_5": 75, "spr_dl_parallax_6": 56}
    return world_sheets(art, "cave", "spr_dl_background", back, front, "spr_obstacle_monster", "spr_end_rock")
