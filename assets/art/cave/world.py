"""The warm cave: crystal halls, a ledge to run on, and slow lava under it."""

import math

from kit import Sprite, circle, darker, ellipse, lighter, linear, mix, path, rect, stroke
from scenery import Wave, blob, glow, grass_edge, pebble, scatter, shaded, spaced, stacked_layer
from scenery.sheets import world_sheets

from cave import discoveries
from cave.rocks import AMBER, AMETHYST, AQUA, EMBER, LAVA, ROSE, column, crystal, crystals, glow_cap, spike

GEMS = (AQUA, ROSE, AMBER, AMETHYST)
LEDGE, CLIFF, ROOF = "#e9b08a", "#7d4462", "#472a55"
LAVA_LEVEL, BOTTOM, LAVA_FRAMES = 60, 195, 4


def background():
    wall = rect(-384, -224, 768, 448, linear((0, "#56356c"), (0.25, "#85487f"), (0.48, "#cf7489"), (0.64, "#ffb582"),
                                             (1, "#ffc98a")))
    return Sprite("spr_dl_background", "dl", (768, 448), [[wall, glow(0, 10, 260, "#ffc9a0", 0.3)]], soft=True)


def _lava_fall(x, top):
    """A thread of lava that spills from a cleft in the far rock."""
    stream = path(f"M{x - 5} {top}q5-4 10 0Q{x + 7} -70 {x + 10} -30H{x - 10}Q{x - 7} -70 {x - 5} {top}Z",
                  linear("#ffab6e", "#ffdf9a"))
    return [glow(x, -58, 56, EMBER, 0.4), ellipse(x, top, 10, 6, "#a85a7e"), stream,
            stroke(f"M{x - 2} {top + 8}v14M{x + 3} {top + 26}v18M{x - 4} {top + 44}v12", "#fff0bd", 1.2)]


def far_halls(period=720):
    rock, light = "#b3658a", "#c07290"
    fading = linear((0, "#7b447c"), (0.5, "#ab6088"), (1, "#e08c8a"))
    vault, floor = Wave(period, -208, (3, 14), (7, 6), seed=2), Wave(period, -66, (2, 12), (5, 7), seed=1)
    pillars = [column(x, -250, -30, waist, fading, linear("#834a80", "#b96c8e", "#ee9f92"))
               for x, waist in ((90, 22), (335, 14), (560, 26))]
    hanging = [spike(x, vault(x) - 6, 26 + 16 * size, -24 - 36 * size, "#7d467d", "#874d82")
               for x, _, size in scatter(period, 0, 0, 13, 4)]
    standing = [spike(x, floor(x) + 12, 34 + 18 * size, 30 + 44 * size, "#d3808b", "#df8f8f")
                for x, _, size in scatter(period, 0, 0, 9, 7)]
    bluff = path("M385-30C392-80 400-120 420-136Q445-148 468-134C486-116 492-80 505-30Z", linear(light, "#df8c8b"))
    gems = [crystals(x, floor(x) + 8, height, mix(colour, rock, 0.35), x, 0.55)
            for x, height, colour in ((210, 58, AMETHYST), (660, 44, AQUA))]
    lake = [rect(-2, -40, period + 4, 22, linear("#ffdc96", "#ffae6a")),
            [stroke(f"M{x:.0f} {y:.0f}h{8 + 16 * size:.0f}", "#fff2c0", 1) for x, y, size in scatter(period, -37, -28, 16)]]
    strata = [pillars, hanging, vault.band(-290, "#7d467d"), [standing, gems],
              floor.band(-38, linear("#d3808b", "#f3a488")), [bluff, _lava_fall(444, -118)], lake]
    return stacked_layer("spr_dl_parallax_1", "dl", period, -290, -18, strata)


def near_rocks(period=860):
    rock, light = "#92507a", "#ad6484"
    bank = Wave(period, -25, (3, 4), (8, 2), seed=5)
    boulder = shaded("M395-14C392-60 410-98 452-102C500-106 524-70 528-14Z", rock, 6, light=light)
    spikes = [spike(x, -18, width, height, rock, light)
              for x, width, height in ((20, 64, 128), (58, 44, 70), (300, 38, 48), (715, 58, 104), (684, 36, 52))]
    gems = [crystals(x, -20, height, colour, x)
            for x, height, colour in ((104, 66, AQUA), (545, 46, AMBER), (770, 78, ROSE), (335, 34, AMETHYST))]
    caps = [glow_cap(x, -22, height, AQUA, turn) for x, height, turn in ((612, 22, -8), (624, 14, 12), (388, 17, -10))]
    strata = [[spikes, boulder, discoveries.painting(472, -58), gems, caps], bank.band(-8, light), bank.band(-8, rock, 3),
              discoveries.mine_cart(200, -17)]
    return stacked_layer("spr_dl_parallax_2", "dl", period, -152, -8, strata)


def _cliff(period):
    face = rect(-2, 8, period + 4, LAVA_LEVEL, linear((0, darker(CLIFF, 0.15)), (0.5, CLIFF), (1, "#d9694f")))
    stones = [shaded(blob(x, y + 4 * size, 19 + 6 * size, 10 + 2 * size, i, 6), tone, 2, shade=underside,
                     light=lighter(tone, 0.07))
              for y, count, tone, underside in ((50, 17, "#a0525f", "#e07b52"), (29, 16, "#8a4b68", "#a8575f"))
              for i, (x, _, size) in enumerate(scatter(period, 0, 0, count, y))]
    gems = [[glow(x, y - 4, 13, GEMS[i % 4], 0.4), crystal(x - 2, y, 8, -28, GEMS[i % 4]), crystal(x, y, 12, 14, GEMS[i % 4])]
            for i, (x, y, _) in enumerate(scatter(period, 38, 46, 5, 2))]
    return [face, stones, gems]


def _deep_lava(period):
    pool = rect(-2, LAVA_LEVEL + 4, period + 4, BOTTOM, linear((0, LAVA), (0.25, LAVA), (0.7, "#e5533f")))
    swirls = [path(blob(x, y, 14 + 22 * size, 2 + 2 * size, i), "#ffa94a" if i % 3 else "#ea6239")
              for i, (x, y, size) in enumerate(scatter(period, 94, 185, 30, 9))]
    return [pool, swirls]


def road(period=780):
    grit = [ellipse(x, y, 1.5 + 4 * size, 0.6 + 0.7 * size, darker(LEDGE, 0.1) if i % 2 else lighter(LEDGE, 0.3))
            for i, (x, y, size) in enumerate(scatter(period, -7, 6, 44, 3))]
    cracks = [stroke(f"M{x:.0f} 11l4-5l-3-4l5-3", darker(LEDGE, 0.2), 0.8) for x in spaced(period, 7, 1)]
    kerb = [pebble(x, -15, 3 + 5 * size, "#bd7a84", i) for i, (x, _, size) in enumerate(scatter(period, 0, 0, 19, 5))]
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

    return stacked_layer("spr_dl_parallax_4", "dl", period, 54, 86, *(frame(i / LAVA_FRAMES) for i in range(LAVA_FRAMES)))


def front_rocks(period=760):
    rim = "#7c3f5c"
    shore = Wave(period, 128, (2, 10), (5, 5), seed=3)
    spikes = [spike(x, 140, width, height, ROOF, rim)
              for x, width, height in ((60, 66, 70), (98, 48, 48), (430, 56, 56), (690, 44, 42))]
    gems = [crystals(x, 122, height, colour, x, shining=False) for x, height, colour in ((22, 40, AMETHYST), (470, 36, AQUA))]
    strata = [[gems, spikes], shore.band(BOTTOM, rim, -3), shore.band(BOTTOM, ROOF),
              [pebble(x, y, 4 + 5 * size, "#55335f", i) for i, (x, y, size) in enumerate(scatter(period, 150, 185, 12))]]
    return stacked_layer("spr_dl_parallax_5", "dl", period, 68, BOTTOM, strata)


def ceiling(period=700):
    top, rim = -380, "#63386a"
    edge = Wave(period, -243, (3, 6), (8, 3), seed=7)
    spikes = [spike(x, edge(x) - 4, 26 + 22 * size, -16 - 34 * size ** 2, ROOF, rim)
              for x, _, size in scatter(period, 0, 0, 14, 11)]
    gems = [[glow(x, edge(x) + 12, 26, colour, 0.4),
             [crystal(x - turn / 5, edge(x) - 2, height, 180 + turn, colour) for turn, height in ((-26, 17), (24, 19), (0, 27))]]
            for x, colour in ((120, AQUA), (370, AMBER), (590, ROSE))]
    stones = [path(blob(x, y, 10 + 16 * size, 5 + 6 * size, i), "#51305e")
              for i, (x, y, size) in enumerate(scatter(period, top + 14, -266, 34, 3))]
    glints = [crystal(x, y, 7 + 4 * size, 140 * size - 70, mix(GEMS[i % 4], ROOF, 0.35))
              for i, (x, y, size) in enumerate(scatter(period, top + 20, -260, 12, 8))]
    strata = [[spikes, gems, discoveries.sleeping_bat(250, edge(250) + 3)], edge.band(top, rim, 2.5), edge.band(top, ROOF),
              [stones, glints]]
    return stacked_layer("spr_dl_parallax_6", "dl", period, top, -186, strata)


def sprites():
    return [background(), far_halls(), near_rocks(), road(), lava_surface(), front_rocks(), ceiling()]


def contact_sheets(art):
    back = ("spr_dl_parallax_1", "spr_dl_parallax_2", "spr_dl_running")
    front = {"spr_dl_parallax_4": 84, "spr_dl_parallax_5": 75, "spr_dl_parallax_6": 56}
    return world_sheets(art, "cave", "spr_dl_background", back, front, "spr_obstacle_monster", "spr_end_rock")
