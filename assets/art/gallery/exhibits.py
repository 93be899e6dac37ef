"""What stands along the gallery's walls. None of it is a picture, so that none of it is mistaken for an answer."""

from kit import GOLD, INK, PAPER, WHITE, circle, darker, ellipse, path, rect, stroke, transform
from scenery.forms import blade, form, lathed, oval, slab
from scenery.outlines import glow

MARBLE = "#eae1d4"  # the picture is shown 7 % brighter, which would burn out anything paler
BRASS = "#e6b450"
FOOT = -11  # where things stand, a little in front of the skirting


def on_plinth(x, height, exhibit):
    """`exhibit` is drawn standing on (0, 0)."""
    top = FOOT - height
    flutes = [stroke(f"M{x + across} {top + 11}V{FOOT - 12}", "#cdbfba", 1.6) for across in (-8, 0, 8)]
    return [ellipse(x + 3, FOOT, 28, 3.5, INK, opacity=0.18), glow(x, top - 30, 62, "#fffbe6", 0.35),
            form(slab(x - 15, top, x + 15, FOOT), MARBLE, flutes),
            form(slab(x - 21, FOOT - 8, x + 21, FOOT, 2), MARBLE, shade=3),
            transform(exhibit, at=(x, top)), form(slab(x - 21, top - 1, x + 21, top + 6, 2), MARBLE, shade=3)]


def crown():
    points = ((-21, -44), (-11, -38), (0, -50), (11, -38), (21, -44))
    jewels = [circle(x, -19, 2.6, colour) for x, colour in ((-9, "#3fb6b0"), (0, "#ef5f5a"), (9, "#3fb6b0"))]
    return [form("M-25-12Q0-20 25-12Q21-7 25-1Q0 3-25-1Q-21-7-25-12Z", "#7a62bd", shade=3),
            form("M-16-12L-21-44L-13-28L-11-38L-6-28L0-50L6-28L11-38L13-28L21-44L16-12Q0-8-16-12Z", GOLD, jewels,
                 shade=3),
            [form(oval(x, y, 3), WHITE, shade=1, edge=0.6) for x, y in points]]


def amphora():
    pattern = [rect(-30, -42, 60, 16, "#2f6f8f"), stroke("M-27-31" + "q3-12 9-6q-5 2 0 6" * 6, PAPER, 1.5),
               rect(-30, -22, 60, 2, PAPER), rect(-30, -48, 60, 2, PAPER)]
    return [stroke("M-8-60C-28-66-28-48-18-42M8-60C28-66 28-48 18-42", "#c96a3f", 3.5),
            form(lathed(0, [(13, -70), (7, -58), (21, -35), (6, -6), (12, 0)]), "#ee9457", pattern)]


def balancing_shapes():
    return [form("M-17 0L0-24L17 0Z", "#ef5f5a", shade=4), form(oval(0, -36, 12), "#3fb6b0", shade=4),
            transform(form(slab(-30, -2.5, 30, 2.5, 2), PAPER, shade=2), form(oval(-22, -11, 8), GOLD, shade=3),
                      form("M10-3a11 11 0 0 1 22 0Z", "#9b6fd6", shade=3), at=(0, -51), turn=-7)]


def china_vase():
    sprigs = [[blade(x, -22, 11, turn, "#4a78c9") for turn in (-45, 0, 45)] for x in (-14, 0, 14)]
    stems = [(-20, -70, "#ff8fa8"), (0, -82, PAPER), (19, -72, "#c08cf0"), (-8, -62, "#ff6b5e"), (10, -59, "#ffb1c4")]
    blooms = [[stroke(f"M0-42Q{x * 0.2} {y * 0.8} {x} {y}", "#4c9a5b", 1.6),
               transform(form("M-6-8l3.5 3L0-9l2.5 4L6-8C8 5-8 5-6-8Z", colour, shade=2), at=(x, y), turn=x)]
              for x, y, colour in stems]
    return [blade(0, -42, 26, -55, "#5cb56a", 0.2), blade(0, -42, 26, 58, "#5cb56a", 0.2), blooms,
            form(lathed(0, [(11, -46), (7, -40), (18, -24), (9, 0)]), WHITE, sprigs, rect(-20, -16, 40, 3, "#4a78c9"))]


def potted_palm(x, pot):
    fronds = [(-30, -58, -68), (30, -62, 66), (-20, -84, -36), (20, -88, 34), (0, -100, -3), (-9, -62, -24),
              (10, -58, 28)]
    greens = ("#3f9660", "#4faa68", "#6cc276")
    plant = [[stroke(f"M0-26Q0 {y * 0.7} {across * 0.6} {y + 8}", "#3a8455", 1.8),
              blade(across * 0.6, y + 9, 38, turn, greens[i * 3 // len(fronds)])]
             for i, (across, y, turn) in enumerate(fronds)]
    return transform(ellipse(3, 0, 22, 3.5, INK, opacity=0.18), plant,
                     form("M-18-28H18Q18-6 11 0H-11Q-18-6-18-28Z", pot, stroke("M-18-13" + "l4.5-5l4.5 5" * 4, PAPER)),
                     form(slab(-21, -33, 21, -26), pot, shade=3), at=(x, FOOT))


def wall_lamp(x, y):
    return transform(glow(0, -14, 54, "#fff6cf", 0.7), form(oval(0, 10, 4.5, 8), BRASS, shade=2),
                     stroke("M0 10V-4", darker(BRASS, 0.1), 2.6),
                     form("M-12-24Q-6-20-4-25Q0-20 4-25Q6-20 12-24C12-8 7-3 0-3S-12-8-12-24Z", "#fff8dc", shade=2),
                     circle(0, -3, 2.6, BRASS), at=(x, y))


def mobile(x, top):
    """Coloured shapes that hang in balance from the cornice."""
    wires = "M0 0V26M-32 34Q0 18 30 30M-32 34V52M30 30V48M12 56Q30 42 48 54M12 56V72M48 54V64"
    return transform(stroke(wires, "#6b5670", 0.9), form(oval(-32, 62, 11), "#ef5f5a", shade=3),
                     form("M12 70L23 90H1Z", GOLD, shade=3), form("M48 62l9 11l-9 11l-9-11Z", "#3fb6b0", shade=3),
                     at=(x, top))


def rope_barrier(left, right):
    def post(x):
        return [ellipse(x, FOOT + 2, 7, 2.2, darker(BRASS)), rect(x - 1.5, FOOT - 26, 3, 28, BRASS),
                form(oval(x, FOOT - 28, 3.6), GOLD, shade=1.5, edge=0.6)]

    rope = f"M{left} {FOOT - 23}Q{(left + right) / 2} {FOOT + 2} {right} {FOOT - 23}"
    return [stroke(rope, "#a52f4b", 3.4), transform(stroke(rope, "#e0607a", 1), at=(0, -0.7)), post(left), post(right)]


def drape(x, top, side, colour):
    """A curtain gathered toward `side` (-1 left, 1 right)."""
    folds = stroke("M-34 0Q-26 70 0 112M-18 0Q-14 60 4 110M-2 0Q0 60 8 110M2 124Q-6 170-6 200M8 124V200",
                   darker(colour, 0.2), 1.6)
    return transform(form("M-52 0H16V204Q0 210-18 204Q-16 150-4 118C-30 96-50 50-52 0Z", colour, folds),
                     form(slab(-7, 113, 17, 120), GOLD, shade=2), path("M-4 120l-3 16h7Z", GOLD),
                     at=(x, top), scale=(side, 1))
