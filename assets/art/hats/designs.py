"""The hats, drawn in the rig's head space: a brim sits at y = -8, and nothing may hang over the eyes, below y = -5."""

from dataclasses import dataclass

from characters.pen import (BLUE, CREAM, FINE, GREEN, ORANGE, PINK, RED, TEAL, VIOLET, YELLOW, blossom, dots, flat,
                            fluff, form, gleam, hinged, oval, ring_of, tube)
from kit import GOLD, INK, WHITE, circle, darker, ellipse, lighter, linear, path, rect, star, stroke, transform

STEEL, LEATHER = "#b9c6d8", "#b9763e"
DOME = "M-18 -6C-19 -28 19 -29 18 -8Q0 -11 -18 -6Z"
DOME_GLEAM = "M5 -19.5Q10.5 -18.5 13 -14.5"


@dataclass
class Hat:
    front: list
    box: tuple  # left, top, right, bottom of the drawing, by which its icon is fitted
    back: list = None  # what lies behind the head
    on_stand: bool = False  # its icon needs a face to make sense
    upside_down: bool = False  # as worn; its icon shows it the right way up


def band(left, right, y, colour, thickness=4, *markings):
    """A strip that curves round a hat."""
    middle = (left + right) / 2
    return form(f"M{left} {y}Q{middle} {y - 4} {right} {y - 1.5}q1.5 {thickness / 2} 0 {thickness}"
                f"Q{middle} {y - 4 + thickness} {left} {y + thickness}q-1.5 {-thickness / 2} 0 {-thickness}Z",
                colour, markings, depth=0.9, line=1.3)


def helmet():
    """A knight's, with the visor up."""
    plume = form("M0 -23C2 -38 -16 -41 -25 -29Q-20 -30 -19 -28Q-24 -25 -24 -20C-16 -27 -8 -30 -4 -22Z", RED,
                 stroke("M-3 -28Q-8 -35 -18 -32", lighter(RED), 1), depth=1.4)
    shell = form("M-19 7C-25 -28 18 -32 18.5 -8Q2 -10 -10 -6Q-10 4 -13 8Z", STEEL, gleam("M-12 -15Q-8 -20 -2 -21"))
    visor = form("M-13 -9Q0 -21 17 -21L23 -14L19 -8Q2 -10 -11 -5Z", lighter(STEEL, 0.5),
                 stroke("M3 -15v3.4M8 -16.4v4.6M13 -17v5M17.4 -16v4", INK, 1.4), depth=1.2, line=1.3)
    return Hat([plume, shell, visor, flat(oval(-12, -7, 2.4), GOLD)], (-26, -38, 24, 17), on_stand=True)


def cboy():
    crown = form("M-13 -10C-14 -22 -11 -30 -5 -28.5Q0 -25 5 -29C11 -30 14 -22 13 -10Z", LEATHER,
                 stroke("M-14 -13.5Q0 -11 14 -14.5", "#74402e", 4), gleam("M8 -25Q10 -22 10 -19", opacity=0.35))
    brim = form("M-27 -17Q-20 -9 0 -11.5Q20 -10 27 -19C30 -8 16 -6.5 0 -7C-16 -5.5 -30 -6 -27 -17Z",
                lighter(LEATHER, 0.15), depth=1.2)
    return Hat([crown, brim, star(3, -18.5, 4.6, 2.2, GOLD, stroke=INK, stroke_width=0.8)], (-29, -31, 29, -5))


def wellie():
    """A rubber boot, sole to the sky."""
    boot = form("M-12 -10Q-8 -24 -11 -39H20C24 -30 15 -28.5 10 -27.5Q6 -26 10 -11Z", "#3fb56a",
                dots([(-5, -18), (4, -19), (-1, -26), (-6, -33), (4, -33), (15, -34)], 1.9, CREAM))
    sole = form("M-11.5 -38V-43H-3V-41H1Q12 -44 20 -42Q22.5 -40.5 21 -38Z", YELLOW, depth=0.8, line=1.3)
    return Hat([boot, sole, band(-13, 11.5, -12, YELLOW)], (-15, -45, 24, -6), upside_down=True)


def top():
    silk = "#554a72"
    pipe = form("M-11.5 -11L-14 -35Q0 -39 14 -35L11.5 -11Z", silk, stroke("M-14 -15.5Q0 -13 14 -15.5", RED, 5),
                gleam("M8.5 -32L7.6 -21", 2, 0.3))
    brim = form("M-21 -13Q0 -8.5 21 -14C23 -5 -23 -4 -21 -13Z", silk, depth=1)
    return Hat(hinged(0, 0, -3, pipe, brim, blossom(-6, -16, 4.2, WHITE)), (-24, -39, 22, -4))


def pan():
    """A saucepan, with breakfast on top."""
    handle = [tube("M-15 -13L-32 -10", "#6a5470", 3.8), circle(-31.5, -10.1, 1, CREAM)]
    pot = form("M-16.5 -8L-16 -21Q-15.5 -25 -11 -25H11Q15.5 -25 16 -21L16.5 -9Z", STEEL, gleam("M11 -21V-14", 2.2, 0.7),
               dots([(-12, -15), (-12, -12)], 0.8, INK))
    egg = [flat("M-10 -25Q-9 -28 0 -27.5Q11 -28 11 -24Q10 -21 6 -22Q4 -16 1 -21Q-9 -20 -10 -25Z", WHITE),
           flat("M-4 -25.5C-4 -32 5 -32 5 -25.5Q0 -24 -4 -25.5Z", "#ffb520", 0.9), gleam("M1.4 -28.6l1 0.8", 1, 0.9)]
    return Hat([handle, pot, band(-18, 18, -9, lighter(STEEL, 0.4), 2.4), egg], (-36, -32, 20, -5))


def party():
    stripes = stroke("M-12 -14L12 -22M-12 -23L12 -31M-10 -32L10 -39", YELLOW, 3)
    ruffle = form([oval(x, -11 + 0.012 * x * x, 2.6) for x in range(-10, 11, 4)], WHITE, depth=0.9, line=FINE)
    cone = [form("M-10.5 -11L0 -38L10.5 -11Z", "#f7539f", stripes), ruffle,
            form(fluff(0, -39, 3, 3, 7), TEAL, depth=0.8, line=FINE)]
    return Hat(hinged(0, 0, -8, cone), (-16, -44, 14, -5))


def cone():
    body = form("M-11.5 -11L-3.4 -39Q0 -41 3.4 -39L11.5 -11Z", "#ff7a2e",
                stroke("M-12 -20Q0 -17.5 12 -20M-9 -31Q0 -29 9 -31", WHITE, 4.6), gleam("M2 -36.5l0.4 1.4", 1.2))
    return Hat(hinged(0, 0, -4, body, form("M-18 -11.5H18V-8H-18Z", "#f0641e", depth=1)), (-20, -42, 19, -5))


def wreath():
    leaves = [hinged(x, y, turn, flat("M0 0Q3 -4 8 0Q3 4 0 0Z", GREEN, 0.9)) for x, y, turn in
              ((-16, -8, 170), (-15, -10, -130), (-6, -13, -110), (3, -14, -70), (13, -12, -50), (15, -9, 5))]
    flowers = [blossom(x, y, size, colour, heart) for x, y, size, colour, heart in (
        (-15, -7.5, 4.4, BLUE, WHITE), (15, -9.5, 4.2, VIOLET, YELLOW), (-8, -10.5, 5, WHITE, GOLD),
        (8.5, -12, 4.8, YELLOW, ORANGE), (0.4, -12, 5.4, PINK, YELLOW))]
    ribbons = [tube("M-16 -7Q-25 -3 -23 7", PINK, 1.8, 0.9), tube("M-16 -7Q-21 2 -19 10", YELLOW, 1.8, 0.9)]
    return Hat([leaves, flowers], (-26, -22, 24, 17), ribbons, on_stand=True)


def party2():
    """A birthday crown."""
    points = ((-17, -25), (-8.5, -29), (1, -31), (10, -29), (17.5, -26))
    crown = form("M-15 -8L-17 -25L-11.5 -18L-8.5 -29L-3.6 -19L1 -31L5.4 -19L10 -29L12.6 -19L17.5 -26L15 -9Z", GOLD,
                 gleam("M10.4 -23l0.4 4", 1.2))
    pearls = [flat(oval(x, y, 1.9), colour, 0.9) for (x, y), colour in zip(points, (TEAL, PINK, RED, PINK, TEAL))]
    return Hat([crown, pearls, band(-15.5, 15.5, -11, RED, 4,
                                    dots([(-9, -10.4), (1, -11.4), (10, -11.2)], 1.3, WHITE))],
               (-20, -34, 21, -6))


def hair():
    """A clown's rainbow curls."""
    curls = ((-20, 1, VIOLET), (20, -2, BLUE), (-19, -11, RED), (18, -13, TEAL), (-11, -20, ORANGE), (10, -21, GREEN),
             (-1, -23, YELLOW))
    puffs = [form(fluff(x, y, 7, 7, 8), colour, stroke(f"M{x - 2} {y}q1 -4 4.4 -2", lighter(colour, 0.55), 1.1),
                  depth=1.6, line=1.3) for x, y, colour in curls]
    fringe = form(fluff(0, -13.5, 12, 4.6, 9), PINK,
                  stroke("M-5 -13q2 -3 4 -1M4 -14q2 -2 4 0", lighter(PINK, 0.55), 1.1), depth=1.4, line=1.3)
    return Hat([puffs[0], puffs[2:], fringe], (-30, -33, 30, 17), puffs[1], on_stand=True)


def hair2():
    """Long golden plaits."""
    blond = "#ffd766"

    def plait(x, turn):
        links = [form(oval(0, y, 3.7 - y * 0.05, 3.2), blond, depth=1, line=1.2) for y in (14, 9.5, 5, 0)]
        return hinged(x, 4, turn, flat("M0 16Q-5 22 -2 24L0 22L2 24Q5 22 0 16Z", blond), links,
                      flat("M0 17L-4.6 14.6V19.6ZM0 17L4.6 14.6V19.6Z", RED, 0.8))

    locks = form("M-19.5 4C-26 -26 24 -28 19.5 -1Q16 -7 8 -8L4.5 -13Q-1 -6 -10 -5.5Q-12 2 -19.5 4Z", blond,
                 stroke("M4.5 -13L2 -20M-2 -14Q-10 -13 -15 -4M8 -15Q14 -13 16 -8", "#e0a030", 0.9),
                 gleam("M-11 -14Q-7 -17 -3 -17"))
    return Hat([plait(-18, 14), locks, blossom(-12, -12, 3.8, PINK)], (-29, -21, 29, 29), plait(18, -14), on_stand=True)


def bucket():
    waves = stroke("M-18 -20" + "q2.5 -3 5 0t5 0" * 4, WHITE, 2)
    pail = form("M-16 -9L-12 -32Q0 -34.5 12 -32L16 -10Z", "#3fb0ee", waves, gleam("M9 -29l0.6 3.4", 1.4),
                dots([(-6, -27), (2, -28)], 1.2, WHITE))
    rim = [band(-17.5, 17.5, -10.5, YELLOW, 3.2), flat(oval(-17.5, -8.5, 1.6), RED, 0.8)]
    handle = tube("M-18 -9C-32 26 30 26 17 -10", RED, 1.7, 1)
    return Hat([pail, rim], (-24, -35, 23, 19), handle, upside_down=True)


def cap():
    crown = form(DOME, BLUE, path("M0 -25Q-5 -16 -3 -6H20V-25Z", WHITE), star(7, -15, 4.2, 2, ORANGE),
                 stroke("M0 -23Q-11 -19 -12 -7", darker(BLUE, 0.35), 0.8))
    peak = form("M-1 -9Q14 -13.5 25 -11Q32 -9 30 -7Q14 -8.5 -1 -7.6Z", RED, depth=0.9, line=1.4)
    return Hat([flat(oval(0, -24, 2.4, 1.6), RED), crown, peak], (-20, -27, 32, -4))


def duck():
    body = form(["M-18 -27Q-12 -21 -3 -24L12 -23C19 -14 11 -9 0 -9C-13 -9 -19 -16 -18 -27Z", oval(7, -29, 8)], YELLOW,
                stroke("M-9 -19Q-6 -11 3 -16Q2 -19 -1 -19", "#dd9a1c", 1.2), gleam("M7 -34.6q3 0.2 4.4 2", 1.2, 0.8),
                ellipse(5.5, -26, 2, 1.3, "#ff9a6a"))
    beak = flat("M13 -30Q17 -29 21 -30.5C22 -25 15 -24 12.5 -26Z", ORANGE)
    return Hat([body, beak, ellipse(9, -30, 1.4, 1.8, INK), circle(9.4, -30.7, 0.6, WHITE)], (-20, -39, 23, -7))


def lamp():
    pleats = stroke("M-5 -31L-11 -9M1 -31V-9M6 -31L12 -9", "#f0b85c", 1)
    shade = form("M-19 -10Q-11 -19 -9 -31Q0 -33 9 -31Q11 -19 19 -11Z", "#ffe9a0", pleats,
                 ellipse(2, -19, 6, 7, WHITE, opacity=0.5))
    bobbles = [flat(oval(x, -7.6 + 0.005 * x * x - x * 0.04, 1.3), PINK, 0.7) for x in range(-18, 19, 6)]
    pull = [stroke("M-21 -9V5", INK, 0.9), flat(oval(-21, 6.5, 1.8, 2.4), GOLD, 0.9)]
    return Hat([pull, flat(oval(0, -35, 2.2), GOLD), shade, band(-9.5, 9.5, -31, PINK, 2.4), bobbles,
                band(-20, 20, -11, PINK, 2.4)], (-24, -39, 23, 10))


def flower():
    """A daisy in its pot."""
    leaves = [hinged(0, -22, turn, flat("M0 0Q5 -5.5 12 0Q5 4.5 0 0Z", GREEN)) for turn in (-25, -160)]
    petals = form([oval(x, y, 3.7) for x, y in ring_of(2, -38, 7, 7, 8)], WHITE, depth=1, line=1.2, shade=0.1)
    heart = [flat(oval(2, -38, 4.8), YELLOW, 0.9), dots([(0.4, -39), (4, -39)], 0.7, INK),
             stroke("M0.4 -36.8q1.8 1.6 3.6 0", INK, 0.7)]
    pot = [form("M-7.5 -18H7.5L6 -11Q0 -9.6 -6 -11Z", "#e2794e", depth=1, line=1.3),
           form("M-9 -21H9V-17.6H-9Z", "#f0956a", depth=0.7, line=1.2)]
    return Hat([tube("M0 -20Q-1 -28 2 -34", GREEN, 1.8, 1), leaves, petals, heart, pot], (-14, -50, 15, -8))


def icecream():
    """Dropped, and melting."""
    waffle = stroke("M-12 -30L8 -16M-8 -37L10 -24M-4 -42L8 -33M10 -30L-8 -17M8 -38L-10 -25", "#c8863c", 0.9)
    wafer = hinged(0, 0, -12, form("M-7 -19L2 -44L11 -19Z", "#f3c077", waffle, depth=1.4))
    sprinkles = [hinged(x, y, turn, stroke("M-1 0H1", colour, 1.2)) for x, y, turn, colour in (
        (-9, -14, 30, WHITE), (-2, -17, -30, TEAL), (5, -14, 60, YELLOW), (10, -15, -20, WHITE), (-3, -12, 10, YELLOW))]
    scoop = form("M-16 -9C-17 -27 16 -27 16 -11Q20 -7 14 -7.6Q10 -9 7 -7.6Q4.5 -3 2.5 -8Q-3 -9.5 -9 -7"
                 "Q-10 2 -13.5 -1V-6Q-20 -5 -16 -9Z", "#ffa3c4", sprinkles, depth=1.5)
    cherry = [stroke("M12 -24q1 -4 4 -5", INK, 0.9), flat(oval(11.5, -21.5, 3), RED), circle(12.4, -22.4, 0.8, WHITE)]
    return Hat([wafer, scoop, cherry], (-19, -45, 19, 2))


def mining():
    shell = form(DOME, "#ffc21f", stroke("M-3 -25Q-8 -17 -8 -7", "#e09a10", 3),
                 stroke("M-19 -11Q0 -16 19 -13", "#5b4d6b", 2.6))
    beam = linear((0, "#fffbc8", 0.95), (1, "#fffbc8", 0), end=(1, 0))
    torch = [path("M14 -21L31 -27V-8L14 -13Z", beam), flat(oval(11, -17, 5, 5.6), STEEL, 1.3),
             flat(oval(12.2, -17, 3.3, 4), "#fffbd0", 0.7), star(12.4, -17, 3, 0.9, WHITE, points=4)]
    return Hat([shell, band(-20, 22, -8, "#ffd54f", 2.2), torch], (-22, -28, 30, -4))


def skate():
    bolt = path("M-3 -20L-11 -12H-6.6L-9 -6L1 -14.6H-3.6L1 -20Z", YELLOW)
    shell = form("M-19.5 1C-25 -30 20 -31 19 -8Q2 -11 -9 -6Q-12 1 -19.5 1Z", TEAL, bolt,
                 stroke("M19 -8Q2 -11 -9 -6Q-12 1 -19.5 1", PINK, 4), stroke("M5 -19l3 0.8M8 -14.6l4 0.8", INK, 2),
                 gleam("M-15 -12Q-13 -17 -9 -19"))
    strap = [tube("M-15 1Q-14 9 -9 13", "#5b4d6b", 1.4, 0.7), flat(oval(-13.4, 7, 1.6), YELLOW, 0.7)]
    return Hat([strap, shell], (-23, -25, 21, 17), on_stand=True)


def witch():
    peak = form("M-13 -11Q-8 -24 -7 -33Q-13 -35 -18 -30C-17 -44 0 -46 3 -35Q7 -22 13 -12Z", "#7a52c7",
                stroke("M-14 -14.5Q0 -12 14 -15.5", ORANGE, 5), star(-1, -25, 3, 1.3, YELLOW),
                star(-4, -37, 2, 0.9, YELLOW))
    brim = form("M-27 -7Q-20 -14 -12 -12.5Q0 -10 12 -13.5Q22 -15 28 -10Q16 -6 0 -7Q-16 -4 -27 -7Z", "#6a44b4", depth=1)
    buckle = [flat("M0 -17.4h6v5.6h-6Z", GOLD, 0.8), rect(1.7, -15.8, 2.6, 2.4, INK)]
    return Hat([peak, brim, buckle, star(-18.5, -28, 3.4, 1.6, YELLOW, stroke=INK, stroke_width=0.8)],
               (-29, -44, 30, -4))


def horned():
    horn = form("M13 -18C20 -18 22 -24 20 -32C31 -25 28 -9 15 -10Z", CREAM,
                stroke("M20 -20l5 4M21 -25l6 1", "#d8b98a", 0.9), depth=1.4)
    shell = form(DOME, STEEL, stroke("M1 -25Q3 -17 3 -8", LEATHER, 4), gleam(DOME_GLEAM))
    rivets = dots([(-13, -9), (-5, -10.2), (3, -10.6), (11, -10.6)], 1.1, GOLD)
    return Hat([horn, transform(horn, scale=(-1, 1)), shell, band(-18.5, 18.5, -10, LEATHER, 4.4, rivets)],
               (-29, -34, 29, -4))


def sombrero():
    straw = "#f7cd6b"
    crown = form("M-12 -12C-9 -25 -7 -35 0 -35S9 -25 12 -12Z", straw, stroke("M-12 -20H12", RED, 4),
                 stroke("M-10 -20l2.5 -1l2.5 2l2.5 -2l2.5 2l2.5 -2l2.5 2l2.5 -2l2.5 1", WHITE, 0.8),
                 gleam("M2 -31q2 1 3 5", 1.3))
    zigzag = stroke("M-28 -13" + "l3.5 3l3.5 -3" * 8, "#2fa866", 1.5)
    brim = form("M-32 -18Q0 -12 32 -19C30 -3 -30 -2 -32 -18Z", straw, zigzag, stroke("M-32 -18Q0 -12 32 -19", RED, 3),
                depth=1.2)
    bobbles = [[stroke(f"M{x} {y}v-6", INK, 0.8), flat(oval(x, y, 1.7), colour, 0.8)] for x, y, colour in
               ((-29, -8, RED), (-22, -4.4, TEAL), (22, -5.4, TEAL), (29, -9, RED))]
    return Hat([crown, bobbles, brim], (-34, -37, 34, -2))


def beanie():
    knit = form("M-17 -9C-18 -33 17 -34 17 -10Z", RED, stroke("M-18 -17" + "l3 -3l3 2.7" * 6, WHITE, 1.6),
                dots([(-6, -24), (0, -25), (6, -24.6)], 0.9, WHITE))
    ribs = stroke("".join(f"M{x} -15v10" for x in range(-15, 17, 3)), "#dcc7a8", 0.8)
    return Hat([knit, form(fluff(-1, -32, 4.6, 4.4, 9), CREAM, depth=1.4, line=1.3),
                band(-18, 18, -11, CREAM, 5.4, ribs)],
               (-21, -39, 21, -4))


HATS = {design.__name__: design() for design in (
    helmet, cboy, wellie, top, pan, party, cone, wreath, party2, hair, hair2, bucket, cap, duck, lamp, flower, icecream,
    mining, skate, witch, horned, sombrero, beanie)}
