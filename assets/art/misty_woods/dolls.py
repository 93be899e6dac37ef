"""The rag dolls, their balloons and their name cards.

A doll is drawn upright over an edge at y = 0 and then turned to point right: the game turns it on by its spot's
direction. It is cut off just behind the edge, where its hiding place covers it.
"""

import math

from kit import GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, ellipse, inked, path, rect, star, stroke, transform
from scenery.forms import form, oval, slab
from scenery.outlines import billow

SKIN, YARN, CAP, DUNGAREES, SHIRT = "#ffdcb8", "#ffa030", "#ff5560", "#2fc4cf", "#fffbee"
TUCKED_IN = 7  # how far behind the edge a doll is still drawn
PEEKING, OUT = 10, 35  # heights of the face over the edge


def part(outline, colour, *markings):
    return [form(outline, colour, markings, shade=2.2, edge=0), inked(path(outline, "none"), width=1.4)]


def head(glance=0, laughing=False, flop=0):
    """Centred on the face. The eyes look `glance` to the side, and the cap's bobble swings by `flop`."""
    def eye(x):
        if laughing:
            return stroke(f"M{x - 2.2} 0q2.2-3.6 4.4 0", width=1.3)
        return [ellipse(x + glance, -0.5, 2.2, 2.7, INK), circle(x + glance - 0.7, -1.5, 0.9, WHITE)]

    mouth = path("M-3.2 4h6.4q-.4 4.6-3.2 4.6T-3.2 4Z", "#b5324f") if laughing else stroke("M-3 4.6q3 3 6 0", width=1.1)
    stripes = stroke("M-14-12Q0-19 14-11M-8-19Q4-24 9-16", SHIRT, 2.6)
    return [[part(billow(x, 1, 6, 7.5, 6, seed=2), YARN) for x in (-12, 12)],
            part(oval(0, 0, 12.5, 11), SKIN, path("M-13-2Q-7-2-5-6Q-2-3 1-6Q6-2 13-2V-12H-13Z", YARN)),
            eye(-5), eye(5), mouth, [circle(x, 4, 2.4, "#ff8f94") for x in (-8, 8)], ellipse(0, 2.2, 1.3, 1, "#f09a78"),
            part(f"M-12-6C-12-22 6-26 {15 + flop}-16Q10-16 9-15Q12-11 12-6Q0-11-12-6Z", CAP, stripes),
            part(oval(16 + flop, -15, 3.4), SHIRT)]


def limb(data, colour):
    return [stroke(data, width=7), stroke(data, colour, 4.4)]


def arm(side, turn):
    """Hangs down at 0 and points up at 180."""
    return transform(limb("M0 0V10", SHIRT), stroke("M-1.6 3h3.2M-1.6 7h3.2", CAP, 1.3), part(oval(0, 13, 3.2), SKIN),
                     at=(side * 6.5, 14), turn=-side * turn)


def body(left_arm, right_arm, kick=0):
    legs = [transform(limb("M0 0V9", SHIRT), stroke("M-1.6 5h3.2", CAP, 1.5), part(oval(side, 11.5, 4.2, 3), "#a8623c"),
                      at=(side * 4.5, 28), turn=-side * 8 + kick) for side in (-1, 1)]
    bib = [path("M-10 8H10V19H5V9H2.5V15H-2.5V9H-5V19H-10Z", SHIRT), [circle(x, 17, 1.2, GOLD) for x in (-3.6, 3.6)],
           rect(-3, 21, 6, 5, "#ffd95e", 1.2)]
    return [legs, arm(-1, left_arm), arm(1, right_arm),
            part("M-6 9H6Q11 20 10.5 30Q0 33-10.5 30Q-11 20-6 9Z", DUNGAREES, bib)]


def over_the_edge(*drawing):
    return transform(clipped(rect(-40, -80, 80, 80 + TUCKED_IN, INK), drawing), turn=90)


def peeking(rise=0, glance=0):
    hands = [part(oval(x, -1, 3.6, 3.4), SKIN) for x in (-11, 11)]
    return [transform(body(10, 10), head(glance, flop=glance), at=(0, -PEEKING - rise), turn=3 * glance), hands]


def coming_out(height, arms, stretch):
    return transform(body(arms, arms), head(laughing=height > 15, flop=-1), at=(0, -height),
                     scale=(2 - stretch, stretch))


def waiting(phase):
    """Out in the open, it waves and holds up a little star."""
    swing = math.sin(math.tau * phase)
    lucky_star = inked(star(-21, 5, 6.5, 3.4, GOLD), width=1.2)
    figure = [body(112, 105 + 20 * swing), head(flop=1.5 * swing), lucky_star]
    return transform(transform(figure, at=(0, -OUT)), turn=3 * math.cos(math.tau * phase))


def under_balloon(phase, golden):
    swing = math.sin(math.tau * phase)
    star_outline = ("M0-27Q3-27 9-13Q25-11 26-8T15 5Q18 21 16 23T0 16Q-13 25-16 23T-15 5Q-27-5-26-8T-9-13Q-3-27 0-27Z")
    shine = stroke("M-13-7q6-2 9-10", WHITE, 2.4, opacity=0.85)
    balloon = part(star_outline, "#ffd83d", shine) if golden else part(
        "M0 19C-10 17-19 5-19-6C-19-32 19-32 19-6C19 5 10 17 0 19Z", "#ff7f9f", shine)
    doll = transform(body(60 + 12 * swing, 128, kick=12 * swing), head(laughing=True, flop=2 * swing), at=(-16, -6))
    return [stroke("M0-42Q2-20 1 0q-3 6 0 12", PAPER, 1.1), transform(doll, turn=4 * swing),
            transform(part("M0 16l3.5 6h-7Z", "#ffd83d" if golden else "#ff7f9f"), balloon, at=(0, -58),
                      turn=-4 * swing)]


def name_card():
    """A label of dark felt, stitched round, on which the yellow letters stand out."""
    outline = slab(-45, -23, 45, 23, 10)
    stitches = path(slab(-41, -19, 41, 19, 7), "none", stroke="#d9c9ff", stroke_width=1, stroke_dasharray="3.5 2.6",
                    stroke_linecap="round")
    buttons = [[circle(x, -12, 3, "#ff8fa8"), circle(x - 0.9, -12, 0.55, INK), circle(x + 0.9, -12, 0.55, INK)]
               for x in (-33, 33)]
    return [path(slab(-45, -19, 47, 27, 10), INK, opacity=0.3), path(outline, "none", stroke=INK, stroke_width=6.4),
            form(outline, "#2b1f57", shade=2, edge=0), path(outline, "none", stroke=PAPER, stroke_width=3), stitches,
            buttons]


def sprites():
    def doll(name, frames):
        return Sprite(f"spr_mw_doll_{name}", "mw", (84, 72), list(map(over_the_edge, frames)), origin=(10, 36))

    yield doll("head", [peeking(), peeking(1.5, -1), peeking(), peeking(1.5, 1)])
    yield doll("appear", [coming_out(*pose) for pose in ((7, 10, 0.92), (19, 50, 1.08), (33, 110, 1.1), (41, 135, 1.04),
                                                         (33, 110, 0.95))])
    yield doll("star_idle", [waiting(i / 4) for i in range(4)])
    for name, golden in (("balloon", False), ("balloon_star", True)):
        yield Sprite(f"spr_mw_doll_{name}", "mw", (84, 136), [under_balloon(i / 6, golden) for i in range(6)],
                     origin=(48, 90))
    yield Sprite("spr_mw_title", "mw", (100, 58), [name_card()], mask=(-48, -26, 48, 26))
