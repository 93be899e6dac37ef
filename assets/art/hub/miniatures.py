"""Each game in small, centred on the origin and filling 100 by 90: for the level cards and the scenery buttons."""

from cave.monster import monster
from cave.rocks import crystals, spike
from characters import unicorn
from characters.cast import CAST
from characters.poses import ANIMATIONS
from gallery import paintings
from kit import GOLD, INK, PAPER, WHITE, circle, ellipse, linear, path, rect, stroke, transform
from memory import cards as memory_cards
from misty_woods import dolls
from misty_woods.props import firefly
from pictures.words import picture
from scenery import bush, cloud, fir, flower, glow, grass_edge, mushroom, sparkle, tree
from seaside.beach import palm
from seaside.churros import churro, stick
from sky.discoveries import plump_star, rainbow
from woods.vine import vine
from woods.world import BARK, GRASS, LEAVES, SAND

from hub.van import letter_block

EVE, BEAR, CROC, PENGUIN, LIZ, SHEEP, PUP, PANDA = CAST


def wash(*colours):
    return rect(-52, -47, 104, 94, linear(*colours))


def floor(y, colour):
    return rect(-52, y, 104, 47 - y, colour)


def edge(straight_y, edge_y, colour, depth):
    return transform(grass_edge(104, straight_y, edge_y, colour, 10, depth), at=(-52, 0))


def hero(who, doing, x, y, size=0.62, facing=1):
    return transform(who.draw(ANIMATIONS[doing][0]), at=(x, y), scale=(facing * size, size))


def tiles(letters, x, y):
    return [letter_block(letter, x + 16.5 * i, y + (0, -3, 0)[i], 16, (-9, 0, 9)[i], i)
            for i, letter in enumerate(letters)]


def woods_scenery():
    return [wash("#8fd6f4", "#e6f6e2"), cloud(26, -26, 34), ellipse(10, 28, 70, 24, "#b4e0b4"),
            fir(8, 24, 42, "#85c9a8", 0.5), tree(-34, 26, 70, LEAVES, BARK, 1), tree(40, 26, 50, "#8fd07a", BARK, 6),
            floor(26, SAND), edge(21, 26, GRASS, 2.5), edge(47, 42, "#6cc554", -2.5), mushroom(-6, 27, 10),
            flower(6, 27, 10)]


def cave_scenery():
    spikes = [spike(x, -47, 16, -height, "#53305e", "#74426e")
              for x, height in ((-42, 30), (-22, 18), (14, 16), (40, 28))]
    return [wash("#55347a", "#a8507a", "#f89a5c"), glow(0, 24, 56, "#ffc46a", 0.6), spikes,
            spike(-14, 28, 20, 30, "#7a3f66", "#a85a6c"), crystals(-38, 28, 38, "#6fdcf0", 1),
            crystals(40, 28, 30, "#f58fe0", 2), crystals(4, 28, 20, "#ffd76a", 3), floor(27, "#b07a72"),
            edge(47, 42, "#6a3f62", -2.5)]


def sky_scenery():
    return [wash("#b4a8f4", "#fbc8e4", "#ffeccf"), rainbow(0, 30, 48, 3.6), plump_star(-40, -32, 5, "#fff0a0"),
            sparkle(41, -34, 4), cloud(-36, 32, 50, shade="#f3dcf4"), cloud(38, 32, 50, shade="#f3dcf4", seed=1),
            edge(47, 33, WHITE, -4), edge(47, 43, "#eadcf8", -3)]


def woods(case=str):
    return [woods_scenery(), transform(vine(), at=(28, 37), scale=0.48), hero(EVE, "wave", -26, 38),
            tiles(case("ABC"), -35, -28)]


def cave(case=str):
    return [cave_scenery(), transform(monster(), at=(24, 38), scale=0.46), hero(CROC, "wave", -26, 38, 0.58),
            tiles(case("DEF"), -35, -28)]


def sky(case=str):
    steed = transform(unicorn.unicorn(unicorn.RUN[1]), at=(10, 38), scale=0.62)
    return [sky_scenery(), steed, hero(PENGUIN, "happy", -31, 38, 0.56), tiles(case("GHI"), -35, -28)]


def food_truck(case=str):
    stripes = [path(f"M{-52 + 13 * i}-47h13v13a6.5 6 0 0 1-13 0Z", ("#35c4bd", WHITE)[i % 2], stroke=INK,
                    stroke_width=1) for i in range(8)]
    treats = [transform(stick(), churro(letter), at=(x, 9), scale=0.8)
              for x, letter in ((4, case("A")), (30, case("B")))]
    return [wash("#8fd6f4", "#e6f6f2"), floor(0, "#54bfe4"), stroke("M30 6h10M6 10h8", WHITE, 1), floor(16, "#fbe4a8"),
            palm(44, 22, 40, -6, "#4fb56e", "#b98a5c", 20), hero(BEAR, "wave", -29, 35, 0.68), floor(28, "#f2646f"),
            edge(28, 35, PAPER, 3), rect(-54, 26, 108, 5, "#dba468", stroke=INK, stroke_width=1.1), treats, stripes]


def gallery():
    hung = [[glow(x, -30, 26, WHITE, 0.5),
             transform(paintings.painting(name), paintings.frame(True), at=(x, -12), scale=0.58)]
            for x, name in ((-1, "cat"), (32, "sun"))]
    labels = [[rect(x - 12, 15, 24, 7, PAPER, 2, stroke=INK, stroke_width=0.8),
               stroke(f"M{x - 7} 18.5h14", INK, 1.2, stroke_dasharray="2.6 3")] for x in (-1, 32)]
    return [wash("#7fcfcb", "#a6e0d4"), rect(-52, -47, 104, 6, PAPER), floor(25, PAPER), floor(29, "#dca770"),
            stroke("M-52 35H52M-52 42H52", "#c48c58", 0.7), hung, labels, hero(PANDA, "go", -30, 39, 0.62)]


def hiding_places():
    firs = [fir(x, 30, height, "#5a68a8", 0.5) for x, height in ((-44, 66), (-18, 44), (46, 58))]
    peeker = transform(dolls.head(-1), at=(24, -24), scale=0.72, turn=10)
    return [wash("#3b3878", "#8a74bc", "#e6a8c0"), glow(-22, -28, 22, "#fff3c8", 0.6), circle(-22, -28, 8, "#fff6d8"),
            firs, floor(28, "#4f9484"), edge(30, 28, "#4f9484", -3), peeker, mushroom(22, 36, 56),
            path("M17 36v-9a4.6 4.6 0 0 1 9.2 0v9Z", "#8a5a48"), circle(24, 31, 0.8, GOLD),
            transform(dolls.waiting(0.25), at=(-22, 34), scale=0.8), bush(46, 46, 30, "#3f7f78", 1),
            [firefly(x, y, 0.7) for x, y in ((-4, -14), (-42, -8), (44, 12), (2, -36))]]


def memory_card(x, y, side, turn, player=None):
    shown = [memory_cards.face(), picture("fox", 0, -1, 54)] if player is None else memory_cards.back(player)
    return transform(shown, at=(x, y), scale=side / memory_cards.SIDE, turn=turn)


def memory():
    layout = ((-29, -25, -5, 0), (0, -26, 0, None), (29, -25, 5, 1), (0, 2, -4, None))
    return [wash("#ffe9a8", "#ffc98c"), glow(0, -10, 50, WHITE, 0.7), floor(32, "#8ad562"), edge(34, 32, "#8ad562", -3),
            [memory_card(x, y, 26, turn, player) for x, y, turn, player in layout], sparkle(15, -13, 5),
            hero(PUP, "happy", -29, 40, 0.58), hero(SHEEP, "happy", 29, 40, 0.58, -1)]
