"""The bed, the box, the mask, and the wig with its mirror."""

from kit import GOLD, INK, WHITE, circle, darker, ellipse, inked, path, prop, rect, star, stroke, transform
from pictures.drawn import GINGER, wig_curls
from pictures.words import picture
from scenery.forms import oval, slab

from props.cave.common import outlined, solid

WOOD, BLUE, LINEN, CARD = "#c47a52", "#2f9be0", "#e6f6fb", "#c8955c"


def bed():
    return [solid("M-96 0V-92Q-96-104-84-102Q-70-98-70-84V0Z", darker(WOOD, 0.1)),
            solid(slab(-84, -50, 92, -22, 8), LINEN),
            solid("M-86-50C-92-76-66-76-46-70C-26-64-26-48-40-47Z", WHITE, depth=3),
            solid("M-96 0V-26H96V0H84L80-12H-80L-84 0Z", WOOD, depth=2.5)]


def blanket():
    """Its origin is the hem, so that it can swell over a sleeper."""
    stars = [star(x, y, 5, 2.4, "#ffe98a") for x, y in ((-12, -22), (10, -11), (30, -24), (46, -11))]
    return [solid("M-56 0V-24Q-54-36-36-37C-10-42 24-40 42-35Q60-31 60-12V0Z", BLUE, stars),
            solid("M-58 0V-22Q-56-37-36-38Q-42-28-41 0Z", "#b9e1f5", depth=2)]


def nightcap():
    return [solid("M-22 0C-20-30 14-40 36-12L31-8Q22-16 16-16L22 0Z", BLUE, depth=3),
            solid(slab(-25, -5, 25, 6, 5), WHITE, depth=2), solid(oval(35, -7, 6), WHITE, depth=1.5)]


def box():
    """Its lid, to stand on, is at y = -128. The monster peers out of the hand hole at (-12, -78)."""
    arrows = stroke("M-56-16v-20m-5 6l5-6l5 6M-41-16v-20m-5 6l5-6l5 6M-62-11h27", darker(CARD, 0.45), 2.4)
    glass = stroke("M-24-36h14q0 13-7 13t-7-13M-17-23v11m-5 1h10", darker(CARD, 0.45), 2.4)
    return [solid("M52-118L76-136V-14L52 4Z", darker(CARD, 0.25), depth=1),
            solid("M-72-118H52V4H-72Z", CARD, arrows, glass), solid("M-72-118L-48-136H76L52-118Z", "#e6b67c", depth=1),
            path("M-22-117L2-135H26L2-117Z", "#ffe3b8"),
            path("M-22-117H2V-99l-4-3l-4 3l-4-3l-4 3l-4-3l-4 3Z", "#ecd0a6")]


def peephole():
    eyes = [[ellipse(x, 0, 7.5, 8.5, WHITE), circle(x - 2, -1, 4, INK), circle(x - 3.2, -2.4, 1.3, WHITE)]
            for x in (-11, 11)]
    slot = rect(-27, -12, 54, 24, INK, 12)
    return slot, [slot, eyes]


def glare():
    """Eyes for the mask's holes."""
    return [[ellipse(x, 15, 17, 11, "#fff7b0"), circle(x + 3, 15, 6, INK), circle(x + 1, 13, 2, WHITE)]
            for x in (-28, 28)]


def wig(worn):
    lining = not worn and ellipse(0, -4, 32, 24, darker(GINGER, 0.4))
    return transform(outlined(lining, wig_curls()), scale=1.45)


def mirror():
    return [solid(slab(-4, -30, 4, 6), GOLD, depth=1.5), solid(oval(0, -50, 21, 26), GOLD, depth=2),
            inked(ellipse(0, -50, 15, 20, "#d5f1fb"), width=1.1), stroke("M-8-50L3-62M-6-41L9-57", WHITE, 2.6)]


def sprites():
    letter = "M-7-8H7L-7 8H7"
    yield prop("bed", "seq_bed", (-98, -105, 98, 2), bed())
    yield prop("blanket", "seq_bed", (-60, -43, 62, 2), blanket())
    yield prop("nightcap", "seq_bed", (-27, -32, 43, 8), nightcap())
    yield prop("snore", "seq_bed", (-12, -13, 12, 13), [stroke(letter, INK, 6.6), stroke(letter, WHITE, 3.8)])
    yield prop("box", "seq_box", (-74, -138, 78, 6), box())
    yield prop("box_peephole", "seq_box", (-28, -13, 28, 13), *peephole())
    yield prop("mask", "seq_mask", (-64, -48, 64, 48), picture("mask", 0, 0, 120))
    yield prop("mask_eyes", "seq_mask", (-47, 2, 47, 28), glare())
    yield prop("wig", "seq_wig", (-72, -76, 72, 42), wig(worn=False), wig(worn=True))
    yield prop("hand_mirror", "seq_wig", (-23, -78, 23, 8), mirror())
