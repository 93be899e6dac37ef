"""The steam engine, its wagon, and the rainbow that they run on."""

from characters.pen import gleam, oval, tube
from kit import GOLD, INK, circle, prop, rect, stroke
from props.sky.parts import RAINBOW, arc, band, glazed
from scenery import polar
from scenery.forms import slab, solid

SCENE = "seq_train"
RED, GREEN, IRON = "#f04438", "#0f8f7a", "#55505c"
TRACK_RADIUS = 250


def engine():
    """Its big wheels belong at x = -42 and -2, 19 above the rail, and its small ones at x = 30 and 52."""
    boiler = solid(slab(-12, -72, 62, -32, 12), GREEN, rect(40, -74, 24, 44, IRON),
                   [rect(x, -74, 4, 44, GOLD) for x in (6, 24)], gleam("M-4-64H52", 3, 0.35))
    cab = glazed(solid(slab(-66, -98, -6, -32, 3), RED), slab(-59, -91, -13, -54, 8))
    return [solid("M38-70V-86L30-98V-106H62V-98L54-86V-70Z", IRON, rect(28, -100, 36, 4, GOLD)),
            solid("M7-70C7-88 27-88 27-70Z", GOLD, shade=2), solid(oval(64, -53, 6, 8), "#fff3c4", shade=1),
            boiler, cab,
            solid(slab(-72, -106, 0, -96, 4), GREEN, shade=2), solid(slab(-64, -30, 62, -16, 3), IRON, shade=2),
            solid("M60-30L82-4H62Z", RED, stroke("M64-22l3 18M67-18l7 14", "#a3161f", 1.3), shade=1),
            solid(slab(-70, -37, 66, -29, 3), GOLD, shade=2)]


def wagon():
    return [tube("M36-22H58", IRON, 3),
            solid("M-44-50H44L40-16H-40Z", "#4a8fe7", stroke("M-22-48v32M0-48v32M22-48v32", "#2f6cc0", 1.4)),
            solid(slab(-47, -54, 47, -46, 3), GOLD, shade=2)]


def wheel():
    spokes = "".join("M0 0L{:.1f} {:.1f}".format(*polar(0, 0, 14, 60 * i)) for i in range(6))
    return [solid(oval(0, 0, 18), RED, shade=0), circle(0, 0, 13, "#43364a"), stroke(spokes, RED, 3),
            solid(oval(0, 0, 4), GOLD, shade=0)]


def rainbow():
    """Twenty degrees of the arch, whose centre is the origin."""
    def stripe(depth, colour, width, reach):
        return band(arc(TRACK_RADIUS - depth, -reach, reach), colour, width)

    return [stripe(10.5, INK, 24, 10), [stripe(1.75 + 3.5 * i, colour, 3.8, 10.3) for i, colour in enumerate(RAINBOW)]]


def sprites():
    yield prop("train", SCENE, (-75, -109, 85, -1), engine())
    yield prop("train_wagon", SCENE, (-50, -57, 62, -13), wagon())
    yield prop("train_wheel", SCENE, (-20, -20, 20, 20), wheel())
    yield prop("train_rainbow", SCENE, (-47, -253, 47, -222), rainbow())
