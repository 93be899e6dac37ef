"""The character select: a curtain of slots, and a little stage by a lake."""

from characters.pen import GREEN, dots, form, gleam, oval
from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, lighter, linear, path,
                 radial, rect, star, stroke, transform)
from memory.podiums import cylinder
from scenery import (Wave, bush, cloud, fir, flower, glow, grass_edge, mushroom, scatter, sparkle, tuft)
from scenery.forms import slab
from sky.discoveries import rainbow
from woods.world import BLOSSOMS

from hub import miniatures
from hub.meadow import TURF
from hub.van import WOOD

PANEL_WIDTH, PANEL_HEIGHT = 352, 416
CURTAIN, VALANCE = "#2f6f8f", "#8a4a8c"
SLOT = slab(-26.5, -26.5, 26.5, 26.5, 11)
WIDTH = 768  # of the scenery


def sky():
    """Its foot is the horizon. The game draws it again upside down, as the lake."""
    peaks, downs = Wave(WIDTH, -38, (3, 12), (5, 7), seed=1), Wave(WIDTH, -13, (4, 5), (7, 3), seed=5)
    clouds = [cloud(x, y, width, shade="#dceefa", seed=i) for i, (x, y, width) in enumerate((
        (90, -120, 80), (250, -150, 64), (470, -104, 56), (560, -158, 70), (690, -92, 66)))]
    firs = [fir(x, downs(x) + 4, 14 + 12 * size, "#8fcdb8", 0.3) for x, _, size in scatter(WIDTH, 0, 0, 50, 3)
            if x % 190 < 100]
    drawing = [rect(0, -256, WIDTH, 256, linear("#5dbdf0", "#8fd6f6", "#dcf4f4")), rainbow(560, 0, 128, 6, 0.45),
               clouds, peaks.band(0, "#a9d6e6"), firs, downs.band(0, "#a6dcb8")]
    return transform(drawing, at=(-WIDTH / 2, 128))


def shore():
    """The water's own colour and the near bank, from the horizon down."""
    bank = Wave(WIDTH, 42, (3, 4), (7, 2), seed=3)
    water = [rect(0, 0, WIDTH, 70, linear((0, "#8fdcf0", 0.55), (1, "#4fb8e8", 0.8))),
             [stroke(f"M{x:.0f} {y:.0f}h{6 + 14 * size:.0f}", WHITE, 1, opacity=0.6)
              for x, y, size in scatter(WIDTH, 3, 36, 44, 2)]]
    bushes = [bush(x, bank(x) + 4, 34 + 18 * size, "#6cc06a", i, BLOSSOMS[i % 5])
              for i, (x, _, size) in enumerate(scatter(WIDTH, 0, 0, 8, 6))]
    plants = [[tuft(x, y, 5 + 4 * size, "#62b850") for x, y, size in scatter(WIDTH, 56, 205, 70, 8)],
              [flower(x, y, 10 + 7 * size, BLOSSOMS[i % 5], "#f5a52f", lean=size * 5 - 2.5)
               for i, (x, y, size) in enumerate(scatter(WIDTH, 84, 200, 48, 4))], mushroom(672, 156, 15),
              grass_edge(WIDTH, 212, 176, "#47a45a", 26, -9, 2)]
    return transform(water, bushes, bank.band(212, TURF), plants, at=(-WIDTH / 2, 0))


def panel():
    edge = PANEL_WIDTH - 8
    folds = [rect(x, 0, 22, PANEL_HEIGHT, WHITE, opacity=0.045) for x in range(6, edge, 44)]
    stars = [star(x, y, 2.4 + 2 * size, 1.2 + size, WHITE, opacity=0.16)
             for x, y, size in scatter(edge, 80, PANEL_HEIGHT, 70, 3)]
    return [rect(0, 0, edge, PANEL_HEIGHT, linear(CURTAIN, darker(CURTAIN, 0.3))), folds, stars,
            rect(edge, 0, 11, PANEL_HEIGHT, INK, opacity=0.16), post()]


def post():
    shaft = f"M{PANEL_WIDTH - 7}-130V{PANEL_HEIGHT}"
    return [stroke(shaft, INK, 10), stroke(shaft, WOOD, 7), transform(stroke(shaft, lighter(WOOD), 1.6), at=(-1.4, 0))]


def valance():
    """The band behind the characters. Its origin is at its lower left, and it runs up out of the view."""
    edge = PANEL_WIDTH - 12
    hem = f"M0-120H{edge}V-3" + f"a{edge / 40} 6 0 0 1 {-edge / 20} 0" * 20 + "Z"
    stripes = [rect(x * edge / 20, -120, edge / 20, 130, WHITE, opacity=0.07) for x in range(0, 20, 2)]
    return [transform(path(hem, INK, opacity=0.25), at=(0, 3)), path(hem, VALANCE), clipped(path(hem, "#000"), stripes),
            clipped(rect(0, -6, edge, 14, "#000"), stroke(hem, GOLD, 2))]


def slot(colour):
    return [transform(path(SLOT, INK, opacity=0.3), at=(0.6, 3)),
            form(SLOT, colour, circle(0, -1, 23, radial((0, WHITE, 0.85), (1, WHITE, 0.2))), depth=2.2, shade=0.14)]


def empty_slot(hint):
    """A stitched patch with the shadow of what is still to be won."""
    return [path(SLOT, INK, opacity=0.26),
            stroke(slab(-24, -24, 24, 24, 9), WHITE, 1.2, stroke_dasharray="4 4", opacity=0.3),
            transform(hint, opacity=0.17)]


def chosen_outline():
    tick = [form(oval(0, 0, 6), GREEN, depth=1, line=1.2), stroke("M-3 0l2.2 2.4L3-2.4", WHITE, 1.8)]
    ring = slab(-27.5, -27.5, 27.5, 27.5, 12)
    return [stroke(ring, INK, 6.4), stroke(ring, GOLD, 4), transform(tick, at=(24, -24))]


def bare_head():
    """What the slot of no hat shows."""
    tone = "#7fa3b8"
    return [stroke(oval(0, 0, 17), tone, 3), transform(hat_shadow(tone), scale=0.68), stroke("M-10 10L10-10", WHITE, 6),
            stroke("M-12 12L12-12", tone, 3)]


def hat_shadow(colour):
    return [path("M-10 8L-12-13Q0-17 12-13L10 8Z", colour), ellipse(0, 9, 18, 4.6, colour)]


def head_shadow():
    return [dots([(-11, -10), (11, -10)], 6, WHITE), ellipse(0, 2, 15, 13.5, WHITE)]


def stand():
    """A circus drum. The hero's feet are on the origin."""
    zigzag = stroke("M-48 8" + "l6 16l6-16" * 8, PAPER, 1.6)
    return [glow(0, -56, 66, WHITE, 0.55), ellipse(0, 20, 60, 8, INK, opacity=0.18),
            form(cylinder(13, 16, 52), GOLD, depth=1.4), form(cylinder(0, 12, 49), "#f2506b", zigzag, depth=0),
            form(cylinder(-2, 1, 52), GOLD, depth=1.4), inked(ellipse(0, -2, 52.5, 9, PAPER), width=1.3),
            ellipse(0, -2, 42, 6.2, "#ffe6a8"), ellipse(3, -1, 26, 4, INK, opacity=0.14)]


def arrow(colour, size):
    outline = "M-7-13Q-7-19-2-15L11-3Q14 0 11 3L-2 15Q-7 19-7 13Z"
    return transform(form(outline, colour, gleam("M-3.4-11L4-4.4", 1.8, 0.75), line=1.6 / size), scale=size, at=(-2, 0))


def play_button(twinkle):
    pill, triangle = slab(-40, -23, 40, 22, 21), "M-8-12L13-1L-8 10Z"
    return [stroke(pill, WHITE, 9),
            form(pill, "#4fc84a", gleam("M-32-7Q-29-17-17-18H4", 2.6, 0.65), depth=4, shade=0.22),
            stroke(triangle, INK, 7.4), stroke(triangle, WHITE, 4.4), path(triangle, WHITE),
            sparkle(28, -10, (2, 4, 6, 4)[twinkle]), sparkle(-26, 8, (5, 3, 1.5, 3)[twinkle])]


def scenery_button(scenery):
    return [form(oval(0, 0, 29.5), GOLD, depth=1.6), clipped(circle(0, 0, 26, "#000"), transform(scenery, scale=0.6)),
            stroke(oval(0, 0, 26), INK, 1.2)]


def sprites():
    def single(name, size, drawing, group="select", **options):
        return Sprite(f"spr_{name}", group, size, [drawing], **options)

    yield single("chill_zone_sky", (WIDTH, 256), sky())
    yield single("char_select_shore", (WIDTH, 212), shore(), origin=(WIDTH / 2, 0))
    yield single("char_select_dark", (PANEL_WIDTH + 4, PANEL_HEIGHT), panel(), origin=(0, 0))
    yield single("char_select_med", (PANEL_WIDTH, 130), valance(), origin=(0, 120))
    yield single("char_select_slot", (60, 64), slot("#ffe7b0"), "rewards")
    yield single("hat_select_slot", (60, 64), slot("#d4f0f4"))
    yield single("char_select_slot_empty", (56, 56), empty_slot(head_shadow()))
    yield single("hat_select_slot_empty", (56, 56), empty_slot(hat_shadow(WHITE)))
    yield single("char_select_slot_outline", (64, 64), chosen_outline())
    yield single("hat_select_bare", (40, 40), bare_head())
    yield single("char_select_circle", (136, 176), stand(), origin=(68, 124))
    yield single("arrow_blue", (28, 40), arrow("#8fe0ff", 0.95))
    yield single("arrow_yellow", (40, 52), arrow(GOLD, 1.25))
    yield Sprite("spr_arrow_play", "select", (92, 58), list(map(play_button, range(4))), mask=(-46, -28, 46, 30))
    yield Sprite("spr_menu_levels_memo", "select", (64, 64), [
        scenery_button(scenery())
        for scenery in (miniatures.woods_scenery, miniatures.cave_scenery, miniatures.sky_scenery)])
