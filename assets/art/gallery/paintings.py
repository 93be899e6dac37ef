"""The paintings, each a little scene round its word's picture, with their frames and the cards of their groups.

A setting shows nothing that is itself a word (no sun, moon, star or tree), so a painting has only one reading.
"""

import random

from gallery.squirrel import Pose, squirrel
from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, lighter, linear, path, rect,
                 stroke, transform)
from pictures.words import picture
from scenery.forms import blade, form, oval, slab
from scenery.outlines import glow

SHEET = (86, 88)  # the game takes taps from 0.3 of this width left of the centre, which is the frame's edge
CANVAS = rect(-23, -39, 46, 78, INK)

GROUPS = {
    "se": ["cow bee ice tea", "sun rose book foot", "house mouse rice car", "boat train saw sheep needle",
           "fox seal web tree nose", "eye ear onion leaf snow", "monkey snake cheese arm", "pig fish dog hand",
           "moon ant cookie jet", "banana tomato melon camel"],
    "en": ["cat hat bat rat", "dog log fox box", "pig pin pen pan", "bus bug sun nut cup", "bed hen leg web jet",
           "cap can map van man", "ten tent nest vest", "frog flag crab drum", "car star jar arm",
           "milk gift lips six"],
}


def wash(*colours):
    return rect(-23, -39, 46, 78, linear(*colours))


def land(y, swell, colour):
    return path(f"M-24 {y}q12 {-swell} 24 0t24 0V40H-24Z", colour)


def cloud(x, y, size=1, colour=WHITE):
    return transform(path("M-9 2a3.5 3.5 0 0 1 3-5a5 5 0 0 1 9.5-1a3.5 3.5 0 0 1 5 6Z", colour), at=(x, y), scale=size)


def dabs(chance, top, bottom, colours, count=12, length=4):
    """Loose strokes of the brush."""
    return [stroke(f"M{chance.uniform(-24, 20):.1f} {chance.uniform(top, bottom):.1f}q{length / 2} -1.2 {length} 0",
                   chance.choice(colours), 1.3, opacity=0.75) for _ in range(count)]


def shadow():
    return ellipse(1, 21, 17, 3, INK, opacity=0.18)


def meadow(chance):
    flowers = [[circle(x, y, 1.9, chance.choice((WHITE, "#ffb1c4"))), circle(x, y, 0.8, GOLD)]
               for x, y in ((x + chance.uniform(-2, 2), chance.uniform(26, 34)) for x in range(-16, 17, 8))]
    return [wash("#7fcdf0", "#e6f7ec", "#e6f7ec"), cloud(chance.uniform(-9, 9), -27), land(2, -9, "#b5e0a0"),
            land(12, 7, "#7fca6a"), dabs(chance, 16, 36, ("#5cb356", "#a9e08a")), shadow(), flowers]


def glade(chance):
    boughs = [blade(side * 23, -38, 19, side * turn, colour) for side in (-1, 1)
              for turn, colour in ((-100, "#4faa68"), (-135, "#6cc276"), (-168, "#3f9660"))]
    grass = [blade(x, 39, chance.uniform(9, 15), chance.uniform(-25, 25), "#3f9660", 0.14) for x in range(-20, 21, 5)]
    return [wash("#bfe8b4", "#fbf6c4", "#d6eda4"), path("M-6-39H6L24 20H-6Z", WHITE, opacity=0.3),
            land(13, -6, "#8fc873"),
            shadow(), boughs, grass]


def sky(chance):
    return [wash("#4fb0ea", "#c9eefb"), dabs(chance, -36, 20, (WHITE, "#9fdcf7"), length=7), cloud(-9, -27),
            cloud(11, 27, 1.2),
            land(35, 6, "#8fd07f"), cloud(-15, 30, 0.8)]


def night(chance):
    swirls = stroke("M-22-24q10-11 20-4q6 6-1 8q-5 0-3-4M4-31q10-4 18 3M-20 24q10-6 20-1", "#a9b5f5", 1.4, opacity=0.8)
    return [wash("#34398c", "#7566c4"), dabs(chance, -36, 28, ("#8f9bea", "#5560b8"), 22, 6), swirls,
            glow(0, 0, 36, "#ffe9a0"),
            land(30, 7, "#2b2f6e")]


def dusk(chance):
    return [wash("#9b86dc", "#f7b0b4", "#ffe2a0"), dabs(chance, -34, 10, ("#ffd9d0", "#c9a8e8"), length=8),
            cloud(8, -27, 1, "#ffe6e0"), land(19, -9, "#9a7fc4"), land(29, 7, "#6f5fa8")]


def sea(chance):
    return [wash("#8fd6f5", "#fff3d6", "#fff3d6"), cloud(-7, -28), rect(-23, 6, 46, 34, linear("#62c3e0", "#2f86c4")),
            dabs(chance, 9, 24, (WHITE, "#a5e6f2")), stroke("M-24 30" + "q5 4 8-2q3 6 8 2" * 3, WHITE, 1.3)]


def beach(chance):
    return [sea(chance), land(14, 5, WHITE), land(16, 6, "#f7dc9c"), dabs(chance, 22, 36, ("#e3bb72", PAPER), length=2),
            shadow()]


def under_water(chance):
    weed = [stroke(f"M{x} 38q-4-6 0-11t0-{height}", "#3fae86", 2.4) for x, height in ((-17, 12), (-11, 5), (16, 9))]
    bubbles = [circle(chance.uniform(-16, 8), y, chance.uniform(1.2, 2.8), "none", stroke=WHITE, stroke_width=0.8)
               for y in range(-33, -14, 5)]
    return [wash("#c9f5ee", "#6fd0d6"), path("M2-39h10L-2 36h-18Z", WHITE, opacity=0.25), land(31, 5, "#f7dc9c"), weed,
            bubbles]


def winter(chance):
    return [wash("#3f63b0", "#8fb4e6"), glow(0, 0, 34, WHITE), land(20, -8, "#d6e8fa"), land(28, 7, WHITE),
            [circle(chance.uniform(-21, 21), chance.uniform(-37, 16), 0.9, WHITE) for _ in range(18)]]


def desert(chance):
    return [wash("#7fd0e6", "#fff0c4", "#fff0c4"), path("M-2 6L13-22L30 6Z", "#f0c98a"),
            path("M13-22L30 6H17Z", "#dba96a"),
            land(6, 6, "#fbe0a0"), land(24, -7, "#efc078"), dabs(chance, 26, 36, ("#d9a25c",), 6), shadow()]


def road(chance):
    return [wash("#8fd6f5", "#fff3d6", "#fff3d6"), cloud(chance.uniform(-8, 8), -28), land(-6, 12, "#b4d8d0"),
            land(4, -8, "#9ad486"), rect(-23, 13, 46, 17, "#9a93ab"), stroke("M-20 25h8m7 0h9m7 0h9", PAPER, 1.3),
            dabs(chance, 32, 36, ("#5cb356", WHITE), 7, 2)]


def still_life(chance):
    wall, cloth = chance.choice((("#bfe6dc", "#ef6f6a"), ("#cfdcf7", "#f2b84b"), ("#e6d4f2", "#3fa7b0")))
    checks = [[rect(x, 12, 4, 28, cloth, opacity=0.45), rect(-23, x + 36, 46, 4, cloth, opacity=0.45)]
              for x in range(-22, 23, 8)]
    return [wash(darker(wall, 0.08), lighter(wall, 0.5)), rect(-23, 12, 46, 28, WHITE), checks, shadow(),
            form("M-24-40H8Q-4-22-24-14Z", cloth, stroke("M-24-22Q-12-28-6-40", darker(cloth), 0.8), shade=2, edge=0)]


def room(chance):
    paper = chance.choice(("#fbd0cf", "#c4e6f5", "#d4edc0", "#fde9a8"))
    return [wash(paper, paper), [rect(x, -39, 3.5, 52, WHITE, opacity=0.45) for x in range(-20, 23, 9)],
            rect(-23, 12, 46, 28, "#d9a56c"), rect(-23, 9, 46, 3.5, WHITE), ellipse(0, 23, 21, 8, "#e0607a"),
            ellipse(0, 23, 17, 5.6, "none", stroke=PAPER, stroke_width=0.9),
            [path(f"M{x - 3.5} {-29 - x * x / 70}h7l-3.5 7Z", colour)
             for x, colour in zip(range(-16, 17, 8), ("#ef5f5a", "#3fb6b0", GOLD, "#9b6fd6", "#ef5f5a"))]]


def portrait(chance):
    ground = chance.choice(("#3f9c9a", "#7a62bd", "#4a86c9"))
    laurel = [blade(side * x, y, 8, side * turn, GOLD) for side in (-1, 1)
              for x, y, turn in ((1, 33, 75), (7, 32, 50), (7, 32, 100), (13, 29, 35), (13, 29, 85))]
    return [wash(ground, darker(ground)), ellipse(0, -1, 22, 28, lighter(ground, 0.7), stroke=GOLD, stroke_width=1.2),
            laurel,
            dabs(chance, -22, 20, (WHITE,), 8), circle(0, -32, 2, GOLD)]


def sunburst(chance):
    ground = chance.choice(("#7fd6cf", "#b9a5f0", "#8fcbf7", "#a5dc8f"))
    rays = [transform(path("M0 0L-7-50H7Z", lighter(ground, 0.5)), turn=turn) for turn in range(0, 360, 30)]
    spots = [circle(x, side * (30 + x % 3 * 2), 2, chance.choice((GOLD, "#ef5f5a", WHITE))) for x in (-14, -4, 6, 16)
             for side in (-1, 1)]
    return [wash(ground, ground), rays, glow(0, 0, 26, WHITE, 0.9), spots]


SETTINGS = {
    meadow: "cow bee rose house sheep tree pig dog hen bug tent flag",
    glade: "fox log nut nest frog monkey snake ant",
    sky: "sun jet leaf",
    night: "moon star web snow",
    dusk: "bat",
    sea: "boat seal",
    beach: "crab",
    under_water: "fish",
    winter: "ice",
    desert: "camel",
    road: "car bus van train",
    still_life: "tea rice onion cheese cookie banana tomato melon pan cup can jar milk pen",
    room: "cat rat mouse box bed drum gift book saw",
    portrait: "man hat nose eye ear lips needle map vest",
    sunburst: "foot arm hand leg pin cap ten six",
}
SETTING_OF = {name: setting for setting, names in SETTINGS.items() for name in names.split()}


def painting(name):
    return clipped(CANVAS, SETTING_OF[name](random.Random(name)), picture(name, 0, 2, 40))


def frame(gilded):
    colour = GOLD if gilded else "#a9744a"
    moulding = "M-25-41H25V41H-25ZM-21.5-37V37H21.5V-37Z"
    beads = [circle(side * 23.2, y, 0.8, "#fff3b8") for side in (-1, 1) for y in range(-30, 31, 5)]
    corners = [circle(x, y, 3, colour) for x in (-22, 22) for y in (-38, 38)]
    crests = [transform(path("M-8-38Q-7-42-3.5-41Q0-45 3.5-41Q7-42 8-38Q0-35-8-38Z", colour), scale=(1, side))
              for side in (-1, 1)]
    return [path(moulding, linear(lighter(colour, 0.35), colour, darker(colour, 0.15), end=(1, 1)),
                 fill_rule="evenodd"),
            rect(-21.5, -37, 43, 74, "none", stroke=darker(colour, 0.5), stroke_width=0.7),
            inked(rect(-25, -41, 50, 82, "none", 1.5)), gilded and beads, inked(corners, crests, width=0.9)]


def group_card(names):
    """A reward: three of the group's paintings, fanned out on a card."""
    def hung(name, at, turn, scale):
        return transform(painting(name), frame(gilded=True), at=at, turn=turn, scale=scale)

    return [form(slab(-40, -56, 40, 56, 9), "#e0607a", shade=3, edge=0), inked(path(slab(-40, -56, 40, 56, 9), "none")),
            rect(-34, -50, 68, 100, PAPER, 5), hung(names[1], (-16, -20), -7, 0.58), hung(names[2], (16, -20), 7, 0.58),
            hung(names[0], (0, 21), 0, 0.64),
            [blade(side * 21, 42, 13, side * turn, GOLD) for side in (-1, 1) for turn in (8, 50)]]


def welcome():
    """The squirrel's portrait of itself, which fills the alcove of the first wall."""
    canvas = path(oval(0, 0, 62, 72), INK)
    palette = [form("M-14 0C-14-12 16-13 16-1C16 6 8 2 6 6C3 12-14 10-14 0Z", "#e8c08a", shade=2),
               [circle(x, y, 2.4, colour)
                for x, y, colour in ((-8, 1, "#ef5f5a"), (-3, -5, GOLD), (4, -5, "#3fb6b0"), (10, -2, "#9b6fd6"))]]
    rainbow = [circle(0, 34, 86 - 7 * i, "none", stroke=colour, stroke_width=7.2)
               for i, colour in enumerate(("#f79a94", "#fbd878", "#a5dc8f", "#8fcbf7"))]
    scene = [rect(-62, -72, 124, 144, linear("#bfe8fa", PAPER)), rainbow, ellipse(0, 76, 90, 38, "#8fd07f"),
             transform(squirrel(Pose(far_arm=-105, arm=-40, nod=-5)), at=(6, 52), scale=1.85),
             transform(palette, at=(38, 12), turn=-15)]
    beads = ellipse(0, 0, 65, 75, "none", stroke="#fff3b8", stroke_width=2.6, stroke_dasharray="0 7",
                    stroke_linecap="round")
    return [ellipse(2, 3, 71, 81, INK, opacity=0.2), form(oval(0, 0, 70, 80), GOLD, shade=3), beads,
            clipped(canvas, scene),
            ellipse(0, 0, 61, 71, "none", stroke=darker(GOLD, 0.35), stroke_width=1.5)]


def sprites():
    yield Sprite("spr_artgal_tall_frame", "artgal", SHEET, [frame(gilded=True), frame(gilded=False)])
    yield Sprite("spr_artgal_welcome", "artgal", (150, 170), [welcome()])
    for language, groups in GROUPS.items():
        names = [group.split() for group in groups]
        atlas = f"artgal_{language}"
        yield Sprite(f"spr_artgal_tall_{language}", atlas, SHEET, [painting(name) for group in names for name in group])
        yield Sprite(f"spr_artgal_tall_unlock_{language}", atlas, (84, 116), [group_card(group) for group in names])
