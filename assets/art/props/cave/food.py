"""What tempts the monster: cheese, a sausage, a taco and a cup of cocoa."""

from cave.monster import monster
from kit import INK, WHITE, circle, clipped, darker, ellipse, inked, path, prop, rect, stroke, transform
from pictures.words import picture
from scenery import billow, polar

from props.cave.common import outlined, solid

CHEESE, RIND, HOLE = "#ffb80f", "#ffe168", "#f58616"
CHINA, COCOA, CHILLI = "#4aa8e8", "#96593a", "#f2605b"


def hole(x, y, radius):
    return [circle(x, y, radius, darker(HOLE, 0.15)), circle(x + radius * 0.16, y + radius * 0.16, radius * 0.76, HOLE)]


def wedge():
    side, top = "M-52-40L52-62V-16Q52-11 46-10L-44 0Q-52 0-52-7Z", "M-52-40L-20-65Q-11-60-13-70L14-86Q42-80 52-62Z"
    holes = [hole(*each) for each in ((2, -31, 12), (36, -28, 8), (-22, -16, 6.5), (-39, -28, 4.5))]
    return [solid(side, CHEESE, holes), solid(top, RIND, depth=1),
            [transform(hole(0, 0, radius), at=at, scale=(1, 0.6)) for at, radius in (((14, -74), 6), ((12, -62), 8))]]


def wheel():
    holes = [hole(*polar(0, 0, reach, turn), size)
             for reach, turn, size in ((12, 0, 6), (14, 130, 4.5), (13, 240, 3.5))]
    return [inked(circle(0, 0, 28, CHEESE)), circle(0, 0, 23, RIND), holes]


def taco(bites):
    """Eaten from the right."""
    shell = "M-50 28C-52-34 48-34 50 28Q0 35-50 28Z"
    lettuce = [inked(path(billow(*polar(0, 22, 47, turn), 11, 10, 6, turn), "#5cb544"), width=1)
               for turn in range(-72, 73, 29)]
    filling = [inked(circle(*polar(0, 24, 45, turn), 7, ("#a5552f", "#ee5340", "#fff3cf")[i % 3]), width=1)
               for i, turn in enumerate(range(-78, 79, 13))]
    specks = [ellipse(x, y, 2.2, 1.5, "#eda21f")
              for x, y in ((-30, 16), (-22, 8), (-20, 19), (18, 2), (28, 17), (4, 14))]
    edge = 62 - 34 * bites
    uneaten = f"M-60-60H{edge}V-44" + "a11 11 0 0 0 0 20" * 4 + "V60H-60Z"
    whole = [lettuce, filling, solid(shell, "#ffd94f", specks)]
    return outlined(clipped(path(uneaten, INK), whole) if bites else whole)


def cup_front():
    """All but the inside, so that the monster can sit in it: the word card's cup, a wide bowl on its saucer with a
    handle for two fingers. It stands on the origin."""
    bowl = "M-52-88Q0-62 52-88C52-46 38-16 18-9H-18C-38-16-52-46-52-88Z"
    handle, lip = "M47-72C72-78 74-40 40-38", "M-51-88C-44-68 44-68 51-88"
    dots = [circle(x, y, 7, WHITE) for x, y in ((-30, -60), (0, -54), (30, -60), (-15, -32), (15, -32))]
    saucer = [inked(ellipse(0, -4, 72, 11, darker(CHINA, 0.3))), ellipse(0, -6, 69, 8.5, "#8ccbf2"),
              ellipse(0, -6, 38, 4.5, "#6fb9ec")]
    return [saucer, stroke(handle, INK, 14), stroke(handle, CHINA, 10.8), solid(bowl, CHINA, dots, depth=7),
            stroke(lip, INK, 8), stroke(lip, WHITE, 5)]


def cup_inside():
    return [inked(ellipse(0, -88, 54, 15, WHITE)), ellipse(0, -87, 47, 10.5, COCOA),
            inked([transform(rect(-6, -5, 12, 9, colour, 3), at=(x, -88), turn=x)
                   for x, colour in ((-18, WHITE), (4, "#ffc4d6"), (22, WHITE))], width=1)]


def sprites():
    yield prop("cheese", "seq_cheese", (-55, -89, 55, 3), wedge())
    yield prop("cheese_wheel", "seq_cheese", (-30, -30, 30, 30), wheel())
    yield prop("sausage", "seq_sausage", (-66, -56, 62, 44), picture("sausage", 0, 0, 115))
    yield prop("taco", "seq_taco", (-60, -40, 60, 36), *map(taco, range(3)))
    yield prop("monster_flushed", "seq_taco", (-58, -122, 72, 4),
               monster(mood="straining", arms="belly", colour=CHILLI, shadow=False))
    yield prop("monster_rocket", "seq_taco", (-70, -122, 72, 4),
               monster(mood="shrieking", arms="up", colour=CHILLI, shadow=False))
    yield prop("cup_inside", "seq_cup", (-56, -105, 56, -70), cup_inside())
    yield prop("cup", "seq_cup", (-74, -94, 90, 9), cup_front())
