"""The bat, the rat, the mouse, and the spider with its web."""

import math

from kit import INK, WHITE, circle, clipped, darker, ellipse, inked, lighter, path, prop, stroke, transform
from pictures.words import picture
from scenery import polar, tapered
from scenery.forms import oval

from props.cave.common import solid

BROWN, PEACH, PINK = "#86594f", "#ffd0ac", "#ffa3a8"


def both_sides(*drawing):
    return [drawing, transform(*drawing, scale=(-1, 1))]


def eye(x, y, radius):
    return [circle(x, y, radius, WHITE, stroke=INK, stroke_width=1), circle(x + 0.6, y, radius * 0.62, INK),
            circle(x - 0.2, y - radius * 0.3, radius * 0.24, WHITE)]


def bat(flap):
    """Its wings are raised by `flap` degrees."""
    membrane = "M0-4Q12-4 15-22C36-26 50-8 52 14Q44 6 37 17Q28 8 20 19Q11 10 0 17Z"
    ribs = stroke("M15-21Q32-8 37 16M15-21Q21-2 20 18", darker(BROWN, 0.5), 1.2)
    wing = [solid(membrane, darker(BROWN, 0.12), ribs), inked(circle(14.5, -23, 2.6, BROWN), width=1.2)]
    ear = solid("M2-24Q2-38 14-43Q22-30 14-19Z", BROWN, path("M6-25Q7-34 13-38Q17-30 13-23Z", PEACH), depth=1)
    fang = inked(path("M2-8.5l1.6 4.5l2-5.4Z", WHITE), width=0.8)
    return [both_sides(transform(wing, at=(8, 0), turn=-flap), ear, stroke("M5 24l1 7m-3 0h6", INK, 2.2)),
            solid(oval(0, 9, 13, 18), BROWN, ellipse(0, 11, 7.5, 11, "#c49c80")),
            solid(oval(0, -15, 17, 14), lighter(BROWN, 0.1), depth=2), eye(-6.5, -18, 4.8), eye(6.5, -18, 4.8),
            both_sides(fang, ellipse(12, -11, 3, 2, PINK)), stroke("M-7-10Q0-6 7-10", width=1.3),
            ellipse(0, -12, 2.2, 1.5, INK)]


def rodent(fur, skin, ear_size, phase):
    """Faces right, and takes one bound as `phase` goes from 0 to 1."""
    swing = math.cos(math.tau * phase)
    tail = tapered([(-26, -14, 7), (-44, -13, 5.5), (-52, -28 - 3 * swing, 4), (-46 + 5 * swing, -44, 2.4)])
    head = "M8-40C12-56 30-54 38-46Q46-40 54-37C52-26 34-22 22-24Q8-26 8-40Z"
    paws = [ellipse(x, -3, 8, 3.2, skin) for x in (-8 - 8 * swing, 20 + 7 * swing)]
    return [inked(path(tail, skin), circle(27, -55, ear_size * 0.85, darker(fur, 0.22))),
            solid("M-32-14C-36-44-4-52 16-38C30-28 24-12 20-3H-18Q-31-4-32-14Z", fur,
                  stroke("M-4-8C4-20-6-30-16-26", darker(fur, 0.4), 1.3)),
            inked(paws, tooth(), width=1.2), solid(head, fur, depth=2.5),
            inked(circle(12, -52, ear_size, fur)), circle(12.6, -51.5, ear_size * 0.62, skin), eye(32, -41, 4.6),
            ellipse(26, -32, 3.6, 2.3, PINK), stroke("M33-31Q39-27 46-30", width=1.2),
            stroke("M46-37l-2-10M48-38l4-9M48-33l7 7", width=0.8), inked(circle(53.5, -37, 3, PINK), width=1.2)]


def tooth():
    return path("M36-29v6.5q2.5 1 5-.5v-7Z", WHITE)


def feather():
    """Held at its quill, pointing right."""
    vane = "M10 0C20-14 44-14 60-4C54 0 52 3 46 5L42 2L41 7C30 11 16 8 10 0Z"
    return [solid(vane, "#ff8fc0", depth=2), stroke("M0 1Q26-3 52-4", WHITE, 1.6), stroke("M0 1L10 0", width=2)]


def spider():
    legs = stroke("M8 0Q20-16 26-6M8 2Q24-6 28 5M8 4Q22 4 24 15M6 6Q15 10 15 20", INK, 2.6)
    return [both_sides(legs), solid(oval(0, 0, 14), "#5b4678", depth=2), eye(-5.4, -2, 5), eye(5.4, -2, 5),
            stroke("M-4 6Q0 10 4 6", WHITE, 1.4)]


def silk(data):
    return [stroke(data, "#5c63ad", 3.5), stroke(data, WHITE, 2)]


def net():
    """The web, drawn shut round the monster and knotted over its head."""
    sack = "M0-132C20-116 62-92 62-38C62 0 34 7 0 7S-62 0-62-38C-62-92-20-116 0-132Z"

    def corner(spoke, radius):
        return "{:.1f} {:.1f}".format(*polar(6, -22, radius, 45 * spoke + 27))

    def ring(radius):
        sags = "".join(f"Q{corner(i + 0.5, radius * 0.76)} {corner(i + 1, radius)}" for i in range(8))
        return f"M{corner(0, radius)}{sags}"

    spokes = "".join(f"M6-22L{corner(i, 120)}" for i in range(8))
    return [path(sack, "#7f8fd0", opacity=0.14),
            clipped(path(sack, INK), silk(spokes + ring(14) + ring(30) + ring(88))),
            silk(sack), inked(circle(0, -132, 4.5, WHITE), width=1.2)]


def sprites():
    yield prop("bat", "seq_bat", (-64, -50, 64, 44), *(bat(flap) for flap in (28, 0, -26, 4)))
    for name, looks in (("rat", ("#b3bfc8", PEACH, 9.5)), ("mouse", ("#ececec", PINK, 12))):
        yield prop(name, "seq_rat", (-58, -68, 60, 3), *(rodent(*looks, phase) for phase in (0.25, 0, 0.5)))
    yield prop("tickler", "seq_rat", (-3, -14, 63, 12), feather())
    yield prop("spider", "seq_web", (-31, -17, 31, 23), spider())
    yield prop("web", "seq_web", (-72, -72, 72, 72), picture("web", 0, 0, 140))
    yield prop("web_net", "seq_web", (-66, -139, 66, 11), net())
