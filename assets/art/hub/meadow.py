"""The lay-by where the van is parked: sky, hills, the old oak, the lawn where the friends lounge, and the signpost."""

from characters.lounging import butterfly
from characters.pen import GREEN, dots, form, gleam, oval
from kit import (GOLD, INK, LETTER_CASES, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, lighter, linear,
                 path, polygon, rect, smooth, stroke, transform)
from misty_woods.props import hedgehog, snail
from scenery import (blob, bush, cloud, fir, flower, foliage, glow, mushroom, pebble, polar, scatter, sparkle,
                     stacked_layer, tapered, tree, tuft)
from scenery.forms import slab
from sky.discoveries import balloon
from woods.discoveries import apple, bird_house, fence, windmill
from woods.world import BARK, BLOSSOMS, LEAVES, SAND

from hub.van import WOOD, cab_inside, letter_block

LEFT, RIGHT, BOTTOM = -360, 650, 212  # beyond RIGHT the widest view of the level road begins
LAWN = "#80ca5e"
TURF = linear("#96d670", LAWN, "#5cb658")


def background():
    sky = rect(-384, -224, 768, 448, linear((0, "#5dbdf0"), (0.28, "#9cdcf6"), (0.5, "#dcf4f0"), (1, "#fdf6cf")))
    rays = [transform(polygon([(0, 0), (-width, 380), (width, 380)], linear((0, "#fffbd8", 0.4), (0.8, "#fffbd8", 0))),
                      at=(128, -138), turn=turn)
            for turn, width in ((75, 22), (46, 32), (16, 24), (-18, 32), (-52, 22))]
    sun = [glow(128, -138, 130, "#fffdea", 0.8), glow(128, -138, 60, "#fff3a8", 1), glow(128, -138, 34, WHITE, 1)]
    return Sprite("spr_chill_zone_background", "hub", (768, 448), [[sky, rays, sun]], soft=True)


def clouds():
    low = [cloud(x, -150 - 22 * size, 150 + 70 * size, "#f4fbff", "#e2f2fa", i)
           for i, (x, _, size) in enumerate(scatter(1024, 0, 0, 6, 3))]
    high = [cloud(x, y, width, shade="#dceefa", seed=i) for i, (x, y, width) in enumerate((
        (30, -318, 72), (262, -262, 84), (420, -338, 62), (590, -276, 70), (760, -246, 58), (900, -332, 88)))]
    return stacked_layer("spr_chill_zone_clouds_bottom", "hub", 1024, -372, -146, [low, high])


def hill(skyline, fill):
    return path(f"{smooth(skyline, closed=False)}V{BOTTOM}H{skyline[0][0]}Z", fill)


def distance():
    peaks = [(LEFT, -70), (-250, -92), (-130, -62), (-10, -80), (110, -58), (250, -86), (370, -64), (520, -70)]
    downs = [(LEFT, -46), (-240, -54), (-100, -40), (60, -34), (170, -44), (290, -52), (400, -40), (530, -44)]
    fields = [(LEFT, -18), (-220, -26), (-60, -18), (110, -20), (230, -12), (350, -28), (540, -20)]
    furrows = stroke("M90-30q50-12 110-6M100-23q60-12 130-4M-340-38q50-10 110-7M-350-30q60-11 130-7", "#d9efb4", 2.4)
    firs = [fir(x, y, height, "#93cdb6", 0.4) for x, y, height in (
        (-330, -44, 30), (-312, -46, 38), (-296, -47, 27), (104, -33, 26), (117, -35, 19), (330, -46, 32),
        (346, -44, 24), (236, -46, 20))]
    copses = [tree(x, y, height, "#93d48d", "#adb896", i, 0.5)
              for i, (x, y, height) in enumerate(((-272, -20, 48), (-335, -14, 58), (362, -22, 56), (104, -16, 34)))]
    return [hill(peaks, linear((0, "#9fd0e2"), (0.2, "#cdebe2"))), windmill(272, -50), firs,
            hill(downs, "#bce4b4"), furrows, hill(fields, "#abdf8a"), copses]


def road():
    """It widens into the lay-by under the van, and winds away over the hills to the right."""
    outline = (f"M{LEFT} 8Q-260 4-170 14T60 16Q150 18 218 10C272 3 262-6 278-16S318-26 300-34Q290-40 306-50h4"
               "Q300-41 313-35C334-24 300-18 302-9C306 8 312 24 240 33C190 38 150 34 124 46C100 58 80 62 20 62H-110"
               f"Q-158 62-172 44C-184 28-230 26{LEFT} 32Z")
    grit = [ellipse(x + LEFT, y, 1.2 + 2.6 * size, 0.6 + 0.6 * size, darker(SAND, 0.1) if i % 2 else lighter(SAND, 0.5))
            for i, (x, y, size) in enumerate(scatter(680, 8, 62, 130, 3))]
    ruts = stroke("M96 38Q140 28 200 28T290 2M96 27Q150 22 200 20T280 0", darker(SAND, 0.07), 2.6)
    return [stroke(outline, "#74c457", 3.4), path(outline, SAND), clipped(path(outline, "#000"), ruts, grit),
            ellipse(-36, 41, 128, 5.5, INK, opacity=0.2)]


def oak():
    """Its knot-hole and its bird house are the two buttons of the hidden code."""
    limbs = [path(tapered(points), darker(BARK, 0.06)) for points in (
        ((-226, -70, 16), (-204, -104, 10), (-160, -122, 4)), ((-230, -66, 15), (-262, -104, 9), (-300, -122, 4)))]
    trunk = "M-258 8Q-243-2-242-30Q-241-80-238-130H-218Q-210-70-211-30Q-210-2-194 8Q-226 14-258 8Z"
    bark = [path(trunk, BARK), clipped(path(trunk, "#000"), path("M-222 14Q-218-50-228-92L-250-100V-140H-180V14Z",
                                                                 darker(BARK, 0.13))),
            stroke("M-235-8q2-10 1-20M-236-66v-14M-229-24v-10", lighter(BARK, 0.2), 1.4),
            ellipse(-224, -52, 6, 8, lighter(BARK, 0.16)), ellipse(-224, -51.5, 4, 6, "#5b3f3a"),
            dots([(-225.6, -52), (-222.4, -52)], 1, "#ffe58a")]
    crown = [foliage(x, y, width, width * 0.68, tone, i) for i, (x, y, width, tone) in enumerate((
        (-240, -128, 74, "#47a266"), (-318, -134, 52, LEAVES), (-250, -180, 66, LEAVES), (-168, -152, 52, LEAVES),
        (-286, -150, 44, "#6cc46a"), (-218, -138, 42, "#6cc46a")))]
    apples = [apple(x, y) for x, y in ((-296, -132), (-254, -160), (-206, -126), (-160, -146), (-322, -150),
                                       (-200, -172), (-244, -118))]
    swing = [stroke("M-300-116V-16M-278-112V-16", "#d9bf8c", 1.2), rect(-305, -17, 32, 4, "#e2675a", 2)]
    return [ellipse(-232, 10, 62, 7, "#3f9a4d", opacity=0.25), swing, crown[0], limbs, bark,
            stroke("M-182-112v12", "#7b573f", 1), bird_house(-182, -88), crown[1:], apples]


def blanket():
    cloth = "M-156 94L-48 96Q-34 112-26 130L-166 128Q-164 110-156 94Z"
    warp = "".join(f"M{-148 + 15.5 * i} 92L{-158 + 20.5 * i} 132" for i in range(7))
    checks = [stroke(threads, "#ee4f68", width, opacity=0.42)
              for threads, width in ((warp, 8), ("M-170 100H-20M-170 111H-20M-170 123H-20", 5.5))]
    return [transform(path(cloth, "#3f9a4d", opacity=0.3), at=(1, 2.5)), path(cloth, PAPER),
            clipped(path(cloth, "#000"), checks)]


def picnic():
    """It stands where the bear will sit, once he is won."""
    weave = stroke("M-9-9H9M-8-4.5H8M-4-13V0M4-13V0", darker(WOOD, 0.2), 0.8)
    basket = [stroke("M-8-12C-8-28 8-28 8-12", darker(WOOD, 0.15), 2), apple(-4, -14), apple(3.5, -14.5),
              form("M-11-13H11L9-2Q8.5 0 6 0H-6Q-8.5 0-9-2Z", WOOD, weave, line=0),
              rect(-12, -14, 24, 3, lighter(WOOD, 0.25), 1.5)]
    return transform(ellipse(0, 0, 12, 2.4, INK, opacity=0.15), basket, at=(-134, 110))


def daisies():
    """Low enough to sit on."""
    def daisy(x, y, colour):
        return [dots([polar(x, y, 2, 72 * i) for i in range(5)], 1.4, colour), circle(x, y, 1.1, "#f5a52f")]

    patches = ((-206, 108), (-186, 80), (66, 96), (126, 116), (186, 92), (214, 122), (74, 128), (-20, 78), (250, 72))
    return [[tuft(x, y + 4, 8, "#62b850"), daisy(x - 6, y, WHITE), daisy(x + 1, y - 4, BLOSSOMS[i % 5]),
             daisy(x + 7, y + 2, WHITE)] for i, (x, y) in enumerate(patches)]


def pond():
    duck = [path("M-8-3Q-7 4 0 4T8-2Q3 0 0-3Z", "#ffe36e"), circle(-4, -6, 3.8, "#ffe36e"),
            path("M-7-7l-4 1.4l4 1.2Z", "#f5902f"), circle(-5, -7, 0.7, INK)]
    reeds = [[stroke(f"M{x} 124q{lean} -12 {lean} -{height}", "#3f9a4d", 1.2),
              rect(x + lean - 1.6, 120 - height, 3.2, 9, "#9a6a48", 1.6)]
             for x, lean, height in ((306, -2, 26), (312, 1, 34), (318, 4, 24))]
    return [path(blob(272, 138, 62, 21, 4), "#6cbf58"), path(blob(272, 139, 57, 17, 4), linear("#6fc6ea", "#a6e2f4")),
            stroke("M238 140h12M284 148h16M256 132h8M262 146q10 3 20 0", WHITE, 1, opacity=0.7), reeds,
            ellipse(298, 138, 7, 2.6, "#58b566"), circle(299, 136, 2.2, "#ffb3cf"), transform(duck, at=(272, 140))]


def lawn():
    skyline = [(LEFT, -4), (-200, -6), (0, 0), (200, -2), (330, -8), (560, 0)]
    width = 560 - LEFT
    patches = [path(blob(x + LEFT, y, 36 + 30 * size, 6 + 5 * size, i), lighter(LAWN, 0.2), opacity=0.55)
               for i, (x, y, size) in enumerate(scatter(width - 80, 74, 190, 16, 5))]
    specks = [circle(x + LEFT, y, 0.7 + size * 0.6, BLOSSOMS[i % 5])
              for i, (x, y, size) in enumerate(scatter(width, -2, 200, 260, 2))]
    return [hill(skyline, TURF), patches, specks]


def among_friends(x, y):
    """Tall flowers keep out of the way of the friends and their things."""
    return (-236 < x < 240 and 88 < y < 146) or (206 < x < 340 and 110 < y < 176)


def wild_flowers():
    tufts = [tuft(x + LEFT, y, 5 + 4 * size, "#62b850") for x, y, size in scatter(880, 68, 196, 70, 8)]
    verge = [tuft(x, y, 7, "#74c457") for x, y in ((-150, 62), (-96, 65), (-20, 64), (52, 64), (112, 55), (226, 38))]
    flowers = [flower(x + LEFT, y, 9 + 6 * size + (y - 70) / 22, BLOSSOMS[i % 5], "#f5a52f", lean=size * 5 - 2.5)
               for i, (x, y, size) in enumerate(scatter(880, 76, 190, 46, 4)) if not among_friends(x + LEFT, y)]
    return [tufts, verge, flowers]


def front_hedge():
    leaves = [foliage(x + LEFT, 206 - 8 * size, 40, 22 + 8 * size, "#47a45a", i)
              for i, (x, _, size) in enumerate(scatter(900, 0, 0, 17))]
    corners = [bush(-332, 186, 110, "#3f9f5c", 2, "#ffb3cf"), bush(350, 196, 96, "#3f9f5c", 5, WHITE)]
    return [corners, leaves]


def thicket():
    """Behind it the still meadow ends and the running road begins."""
    trees = [tree(452, 6, 170, "#7cc75f", BARK, 6), tree(548, 40, 236, "#54b474", BARK, 12)]
    bushes = [foliage(x, y, width, width * 0.8, tone, i) for i, (x, y, width, tone) in enumerate((
        (520, -14, 46, "#6cc06a"), (580, 18, 52, "#58b566"), (486, 34, 48, "#58b566"), (548, 72, 62, "#6cc06a"),
        (590, 112, 50, "#4fae62"), (478, 116, 52, "#4fae62"), (540, 156, 66, "#47a45a"), (596, 190, 48, "#3f9f5c")))]
    return [trees, bushes]


def signpost():
    return [ellipse(176, 49, 20, 3.4, INK, opacity=0.18),
            form(slab(171, -86, 181, 48, 3), WOOD, stroke("M174 12v14M178 26v12", darker(WOOD), 0.8)),
            pebble(162, 48, 6, "#c9c4cf", 1), pebble(190, 49, 4.5, "#c9c4cf", 2), tuft(176, 51, 10, "#62b850"),
            flower(198, 50, 15, "#ffb3cf", lean=2), flower(153, 50, 13, WHITE, lean=-2)]


def meadow():
    behind = [fence(100, 8), bush(-300, 4, 54, "#6cc06a", 1, "#f2606b"), bush(-176, 8, 44, "#58b566", 3, WHITE),
              bush(226, 2, 40, "#6cc06a", 4, "#7d8bf0")]
    finds = [mushroom(-262, 74, 14, turn=-6), mushroom(-251, 76, 9, turn=10), hedgehog(-290, 112), snail(96, 160),
             butterfly(262, 66, 0.9), butterfly(-268, 40, 0.6), balloon(20, -162, 0.6, "#f58fa8")]
    return [distance(), lawn(), road(), behind, oak(), wild_flowers(), daisies(), blanket(), picnic(), pond(), finds,
            signpost(), cab_inside(), front_hedge(), thicket()]


def play_disc(radius):
    arrow = "M-5-9L10 0L-5 9Z"
    return transform(form(oval(0, 0, 19), GREEN, gleam("M-13-6Q-10-13-3-14.5", 2, 0.7), depth=2.6),
                     stroke(arrow, INK, 6.4), stroke(arrow, WHITE, 3.6), path(arrow, WHITE), scale=radius / 19)


def sign(case):
    """A fairground arrow with letter blocks tumbling towards a play button."""
    arrow = "M-50-25H8V-36Q8-43 14-38L54-4Q58 0 54 4L14 38Q8 43 8 36V25H-50Q-55 25-55 20V-20Q-55-25-50-25Z"
    panel = "M-45-17H15V-26L46 0L15 26V17H-45Q-47 17-47 15V-15Q-47-17-45-17Z"
    bulbs = [(x, side * 21) for x in range(-48, 12, 11) for side in (-1, 1)] + [(-51, 0), (51, 0)]
    bulbs += [(x, side * y) for x, y in ((13, 32), (23, 24.6), (32, 17), (41, 9)) for side in (-1, 1)]
    return [stroke(arrow, WHITE, 8, opacity=0.85), form(arrow, "#f2506b", depth=2),
            stroke(panel, darker(GOLD, 0.3), 1.4), path(panel, linear("#fff3b8", "#ffd84d")),
            dots(bulbs, 2.1, "#fff8d0"),
            [letter_block(letter, -37.5 + 14 * i, (3, -3, 3)[i], 15, 9 * (i - 1), i)
             for i, letter in enumerate(case("ABC"))],
            transform(play_disc(16), at=(17, 0)), sparkle(-44, -34, 5), sparkle(42, -28, 6), sparkle(38, 31, 4)]


def sprites():
    yield background()
    yield clouds()
    yield Sprite("spr_chill_zone_meadow", "hub", (RIGHT - LEFT, 2 * BOTTOM), [meadow()], origin=(-LEFT, BOTTOM))
    yield Sprite("spr_chill_zone_shadow", "hub", (52, 10), [ellipse(0, 0, 25, 4.5, "#1f5f43", opacity=0.24)])
    yield Sprite("spr_chill_zone_sign", "hub", (124, 92), list(map(sign, LETTER_CASES)))
