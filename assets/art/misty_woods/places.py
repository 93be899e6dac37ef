"""The ten hiding places. Dolls are drawn under the picture, so each is built round its six spots: an edge runs through
every spot, with something solid behind it and open air for 60 pixels in front."""

from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, ellipse, inked, lighter, linear, mix, path,
                 rect, star, stroke, transform)
from misty_woods.dolls import head
from misty_woods.props import (BARK, BLUE, CREAM, GROUND, LAMPLIGHT, LEAVES, LILAC, PINK, RED, STONE, WOOD, barrel,
                               beam, boards, bough, courses, crown, door, fairy_lights, grain, hedgehog, ivy, ladder,
                               lantern, moss, owl, scales, sleeping_face, snail, stump, undergrowth, window)
from scenery.festive import bunting
from scenery.forms import arch, blade, form, lathed, oval, slab
from scenery.outlines import billow, glow, heart
from scenery.plants import LEAF_SHADOW, flower, mushroom

RIGHT, UP, LEFT, DOWN = 0, 90, 180, 270
SPOTS = [  # x, y and the way out of each of the six spots of each place; the game reads them through tables()
    [(-14, -60, UP), (-70, -166, RIGHT), (178, -110, RIGHT), (140, -174, LEFT), (120, -55, UP), (-155, -144, LEFT)],
    [(-120, -104, UP), (-17, -124, LEFT), (94, -70, RIGHT), (232, -90, UP), (172, -152, LEFT), (30, -140, UP)],
    [(-122, -98, DOWN), (-90, -189, DOWN), (35, -139, UP), (124, -44, UP), (200, -104, DOWN), (-172, -188, DOWN)],
    [(-220, -117, DOWN), (-170, -140, UP), (15, -150, RIGHT), (-32, -64, UP), (232, -102, DOWN), (172, -124, UP)],
    [(-200, -98, UP), (238, -67, UP), (25, -150, DOWN), (-80, -48, UP), (160, -162, RIGHT), (110, -74, RIGHT)],
    [(-116, -190, DOWN), (0, -150, LEFT), (49, -96, UP), (95, -62, RIGHT), (152, -152, RIGHT), (202, -68, UP)],
    [(-166, -190, DOWN), (-90, -90, LEFT), (55, -136, RIGHT), (75, -45, UP), (152, -180, DOWN), (192, -46, UP)],
    [(-230, -120, DOWN), (-180, -170, RIGHT), (-10, -86, LEFT), (75, -92, DOWN), (42, -158, UP), (172, -124, UP)],
    [(-126, -54, UP), (-80, -200, DOWN), (-30, -96, LEFT), (65, -192, DOWN), (122, -68, RIGHT), (172, -194, DOWN)],
    [(-160, -129, UP), (-80, -65, UP), (-16, -80, UP), (70, -120, DOWN), (130, -74, RIGHT), (182, -164, LEFT)],
]


def leafy_underside(x, y, colour):
    """Leaves that reach exactly down to a spot, however the crown above them billows."""
    return path(billow(x, y - 13, 36, 14, 15, seed=1), mix(colour, LEAF_SHADOW, 0.2))


def hollow_tree():
    oak = ("M-190-13Q-158-24-156-80L-155-170Q-156-200-186-226L-150-240L-116-216L-78-244L-44-228Q-70-206-70-180V-90"
           "Q-70-26-46-13Z")
    birch = ("M130-13Q142-30 141-80L140-200Q138-216 120-236L150-240L160-222L172-244L196-236Q179-216 178-196V-80"
             "Q178-30 194-13Z")
    dashes = [stroke(f"M{x} {y}q7-2 14 0", "#7a6a8f", 2.4) for x, y in
              ((138, -48), (164, -66), (140, -92), (166, -124), (146, -146), (162, -176), (138, -196))]
    hollow = [form(oval(-112, -176, 19, 22), lighter(BARK, 0.2), shade=2), ellipse(-112, -175, 14.5, 18, "#4d3a5c"),
              owl(-112, -159)]
    return [bough((-74, -92, 7), (-62, -98, 5), (-52, -97, 3)),
            form(oak, BARK, grain(-190, -240, -44, -13, BARK), shade=10), hollow, window(-112, -116, 26, 26),
            door(-112, 38, 60, RED), ivy((-78, -16), (-84, -60), (-77, -110)),
            lantern(-55, -97, 4), form(birch, "#fffaf2", dashes, shade=7),
            fairy_lights((-66, -212), (136, -216), 20, 9),
            crown(LEAVES, (-116, -262, 86, 44), (-196, -232, 58, 36), (-34, -244, 58, 34), (-122, -238, 52, 30)),
            crown("#b8f56f", (166, -262, 66, 38), (130, -238, 48, 28), (214, -230, 48, 32)), stump(-14, -60, 23),
            form("M84-13Q84-50 104-54Q122-57 138-53Q156-44 156-13Z", STONE, moss(118, -52, 62)), hedgehog(60, -17)]


def castle_ruin():
    keep = "M-17-13V-158H1V-140H58V-160H72V-146H82V-128H94V-13Z"
    gate = [form(arch(38, GROUND, 56, 72), lighter(STONE, 0.4), shade=2), path(arch(38, GROUND, 42, 64), "#5c4a7d"),
            glow(38, -30, 30, LAMPLIGHT, 0.9),
            stroke("M24-68v22M33-75v29M43-75v29M52-68v22M19-62h38M18-52h40", WOOD, 1.8)]
    flutes = [stroke(f"M{x} -94V-24", darker(CREAM, 0.15), 2) for x in (-129, -120, -111)]
    banner = form("M26-130H50V-98L38-105L26-98Z", RED, star(38, -117, 7, 3.2, GOLD), shade=2)
    return [form("M-104-13V-44H-80V-56H-58V-36H-36V-48H-12V-13Z", STONE, courses(-104, -60, -12, -13, STONE),
                 moss(-70, -58, 40)),
            form(slab(-136, -98, -104, -18), CREAM, flutes), beam(-144, -104, -96, -94, CREAM),
            beam(-143, -23, -97, -12, CREAM),
            ivy((-134, -16), (-112, -50), (-130, -88)),
            form(keep, STONE, courses(-17, -164, 94, -13, STONE), moss(80, -140, 44), shade=8),
            gate, banner, ivy((-8, -14), (0, -60), (-6, -104)), lantern(77, -104, 0),
            form("M200-13V-90H256V-72H272V-50H284V-13Z", STONE, courses(200, -97, 284, -13, STONE), moss(236, -92, 56)),
            form("M168-13L172-60V-184H210V-60L214-13Z", "#f0e6ff", courses(168, -184, 214, -13, "#f0e6ff", 16),
                 shade=7),
            stroke("M191-244v-24", "#5c4566", 1.4), path("M191-268q10-3 14 2t12 2q-8 8-14 4t-12 2Z", GOLD),
            form("M162-180Q184-208 191-248Q198-208 220-180Q191-174 162-180Z", "#ef7a9b",
                 scales(160, -236, 222, -176, "#ef7a9b", 9)),
            window(191, -148, 13, 24), window(191, -84, 13, 24), ivy((178, -14), (204, -44), (196, -66)), owl(65, -160),
            snail(-68, -56)]


def toadstool_cap(x, underside, half, height, colour):
    """Its gills end at y = `underside`."""
    rim = underside - 8
    outline = (f"M{x - half} {rim}C{x - half} {rim - height * 0.7} {x - half * 0.5} {rim - height} {x} {rim - height}"
               f"S{x + half} {rim - height * 0.7} {x + half} {rim}Q{x} {rim + 5} {x - half} {rim}Z")
    spots = [ellipse(x + across * half, rim - up * height, size * half, size * half * 0.7, PAPER)
             for across, up, size in
             ((-0.7, 0.3, 0.12), (-0.35, 0.7, 0.14), (-0.15, 0.24, 0.1), (0.2, 0.62, 0.16), (0.52, 0.22, 0.11),
              (0.75, 0.6, 0.1))]
    gills = [stroke(f"M{x + across * 0.8} {rim}l{across * 0.2} 9", "#dcae94", 0.9) for across in range(-half, half, 7)]
    return [form(slab(x - half + 3, rim - 6, x + half - 3, underside, 12), "#fbdcc0", gills, shade=2),
            form(outline, colour, spots, shade=7)]


def toadstools():
    return [bough((-176, -13, 34), (-164, -70, 24), (-136, -130, 21), (-131, -196, 22), colour=CREAM),
            toadstool_cap(-131, -189, 88, 62, LILAC), lantern(-212, -193, 12),
            form(lathed(-84, [(9, -104), (8, -70), (14, -13)]), CREAM), toadstool_cap(-102, -98, 54, 24, "#ffab52"),
            form(lathed(35, [(30, -92), (40, -34), (36, -13)]), CREAM, shade=8), door(24, 24, 42, "#3fb6b0"),
            window(55, -54, 15, 15),
            beam(72, -140, 84, -108, STONE), toadstool_cap(35, -84, 66, 47, RED),
            form(lathed(124, [(7, -26), (10, -13)]), CREAM, shade=3), toadstool_cap(124, -20, 29, 16, PINK),
            form(lathed(240, [(12, -110), (11, -70), (20, -13)]), CREAM, sleeping_face(239, -44, 0.6)),
            form("M229-88H251L257-74Q240-68 223-74Z", WHITE, shade=2), toadstool_cap(230, -104, 62, 50, BLUE),
            snail(226, -162)]


def thatch(left, top, right, bottom, inset, colour="#f5cb6b"):
    straws = [stroke(f"M{x} {y}l{(x - (left + right) / 2) / 16:.1f} 8", darker(colour, 0.2), 0.9)
              for row, y in enumerate(range(top + 2, bottom, 9)) for x in range(left + row % 2 * 3, right, 7)]
    return form(f"M{left + inset} {top}H{right - inset}Q{right - inset / 3} {top + 4} {right} {bottom - 4}q0 4-6 4"
                f"H{left + 6}q-6 0-6-4"
                f"Q{left + inset / 3} {top + 4} {left + inset} {top}Z", colour, straws)


def wishing_well():
    well = [beam(-198, -120, -191, -50), beam(-133, -120, -126, -50), beam(-194, -104, -116, -98, WOOD),
            stroke("M-116-101v12h9", "#5c4566", 2.2), stroke("M-168-105v8m4-8v8m4-8V-84m-9 6q9-14 18 0", CREAM, 1.6),
            barrel(-160, -79, 8, -63),
            form(slab(-200, -52, -122, GROUND), STONE, courses(-200, -48, -122, -13, STONE, 18)),
            beam(-204, -57, -118, -48, lighter(STONE)),
            form("M-214-140H-112L-84-117H-242Z", "#ef7a6b", scales(-242, -138, -84, -117, "#ef7a6b", 10))]
    doves = [[path(arch(x, y, 11, 14), "#5c4a7d"), beam(x - 8, y, x + 8, y + 3, WOOD)]
             for x, y in ((-24, -142), (0, -142), (-12, -160))]
    dovecote = [beam(-6, -132, 3, GROUND), stroke("M-2-112l-18-18M-1-112l12-18", BARK, 3),
                ivy((0, -16), (-3, -60), (1, -104)),
                form("M-39-130V-172L-12-194L15-172V-130Z", CREAM, boards(-39, -194, 15, -130, CREAM, 9)), doves,
                form("M-47-170L-12-203L23-170L18-167L-12-191L-42-167Z", BLUE, shade=2), owl(-12, -201, "#e8dff0")]
    hives = [form(f"M{x - 15} -48C{x - 17} -86 {x + 17} -86 {x + 15} -48Z", "#ffd060",
                  path(arch(x, -48, 7, 8), "#8a5a48"),
                  [stroke(f"M{x - 16} {y}q16 3 32 0", "#d99a3c", 1) for y in range(-72, -50, 6)], shade=3)
             for x in (154, 188)]
    apiary = [beam(128, -106, 135, GROUND), beam(205, -106, 212, GROUND), beam(124, -48, 214, -42, WOOD), hives,
              thatch(106, -124, 256, -102, 26), lantern(114, -102, 3)]
    sunflowers = [flower(x, GROUND, height, GOLD, "#8a5a48", petals=9, lean=lean)
                  for x, height, lean in ((44, 62, -4), (68, 44, 4), (-92, 40, 3))]
    return [fairy_lights((-108, -136), (-39, -150), 10, 4), well, sunflowers, dovecote, barrel(-32, -64, 20), apiary,
            hedgehog(168, -17)]


def rune(x, y, size=1):
    spiral = "M0 0a2 2 0 0 1 4 0a5 5 0 0 1-10 0a8 8 0 0 1 16 0a11 11 0 0 1-11 11"
    return [glow(x, y, 26 * size, "#b8fff0", 0.7), transform(stroke(spiral, "#e6fffa", 2), at=(x, y), scale=size)]


def sleeping_stones():
    def stone(outline, colour, *markings):
        return form(outline, colour, markings, shade=9)

    def crack(x, y):
        return stroke(f"M{x} {y}l5 7l-3 6l5 8", "#7a6a8f", 1, opacity=0.6)

    def troll(x, y, colour, size=1):
        """A boulder's face, with a nose like a potato."""
        return [sleeping_face(x, y, size),
                form(oval(x, y + 4 * size, 5.5 * size, 4.5 * size), lighter(colour, 0.15), shade=2)]

    slate, sand, clay = "#a5dcf5", "#e6dfd2", "#d9c9e0"
    crystals = [transform(form("M-5 0V-18L0-26L5-18V0Z", "#a5f5ea", path("M0-26V0H5V-18Z", "#6fdcd6"), shade=1),
                          at=(x, -11), turn=turn, scale=size)
                for x, turn, size in ((16, -26, 0.9), (34, 24, 1), (25, 0, 1.4))]
    return [stone("M-250-13Q-262-44-232-58Q-196-68-164-54Q-140-38-152-13Z", clay, moss(-240, -52, 36),
                  rune(-204, -34, 0.7)),
            stone("M-232-60Q-246-76-228-92Q-214-99-196-98Q-168-98-166-76Q-168-54-200-55Q-222-54-232-60Z", sand,
                  moss(-202, -101, 76), troll(-201, -79, sand, 0.9)),
            stone("M-52-13Q-44-80-48-154H-8Q-2-80-4-13Z", slate, rune(-27, -112), crack(-36, -66)),
            stone("M60-13Q68-80 64-154H106Q111-110 110-70L114-13Z", slate, troll(85, -112, slate, 0.85),
                  rune(86, -56, 0.9)),
            stone("M-62-150Q-78-164-60-184Q40-198 150-185Q161-182 160-166Q162-146 152-145Q100-151 50-150Z", sand,
                  moss(-22, -188, 96),
                  moss(104, -190, 70), [star(x, -166, 6, 2.8, "#e6fffa") for x in (-10, 22, 54, 86, 118)],
                  crack(138, -184)),
            ivy((-56, -182), (-60, -150), (-54, -112)), mushroom(40, -189, 17, RED), mushroom(54, -189, 12, RED),
            owl(118, -187),
            stone("M-118-13Q-130-32-102-45Q-80-52-60-45Q-36-32-46-13Z", clay, troll(-83, -34, clay, 0.8)),
            stone("M196-13Q178-40 212-62Q238-72 262-64Q300-44 286-13Z", sand, moss(244, -69, 80),
                  troll(226, -43, sand)),
            glow(25, -28, 50, "#b8fff0", 0.7), crystals, snail(160, -13)]


def pumpkin(x, top, half, colour):
    height = GROUND - top
    return [form(slab(x + (share - width) * half, top + drop, x + (share + width) * half, GROUND,
                      min(width * half, height * 0.4)),
                 colour, shade=6)
            for share, width,
            drop in ((-0.62, 0.38, 4), (0.62, 0.38, 4), (-0.36, 0.36, 0), (0.36, 0.36, 0), (0, 0.3, 0))]


def pumpkin_cottage():
    ribs = [stroke(f"M106 {y}q23 5 46 0", "#f58fae", 0.9) for y in range(-174, -130, 8)]
    paper_lantern = [stroke("M129-212v36", "#5c4566", 1), glow(129, -152, 62, LAMPLIGHT, 0.7),
                     form(slab(106, -176, 152, -128, 15), "#ffc2cf", glow(127, -152, 32, "#fffbd0", 1), ribs, shade=3),
                     beam(119, -180, 139, -175, RED), beam(119, -129, 139, -124, RED), stroke("M129-124v11", GOLD, 2.4)]
    tree = [bough((-214, -190, 24), (-130, -216, 17), (0, -222, 12), (90, -216, 8), (164, -208, 4)),
            form("M-262-13Q-240-30-240-100Q-242-170-256-226H-206Q-198-150-204-90Q-206-30-184-13Z", BARK,
                 grain(-262, -226, -184, -13, BARK), shade=8),
            leafy_underside(-116, -190, "#ffb04a"),
            crown("#ffb04a", (-190, -256, 84, 42), (-250, -222, 48, 36), (-40, -244, 62, 30), (60, -238, 46, 24),
                  (-116, -214, 58, 25),
                  (-180, -212, 40, 24), (168, -222, 30, 17))]
    chimney = [form("M2-90L0-130V-176H24V-130L26-90Z", "#e08a7a", courses(0, -176, 26, -90, "#e08a7a", 13, 8), shade=4),
               beam(-4, -182, 28, -174, CREAM), [path(billow(x, y, size, size * 0.7, 6), WHITE, opacity=0.6)
                                                 for x, y, size in ((14, -191, 7), (25, -203, 10))]]
    tendrils = stroke("M-50-16q-20-22-34-8q-6 10 4 8M234-62q16-14 22-2q0 8-7 4M100-15q30-12 62 0", "#3a9470", 2)
    return [tree, paper_lantern, chimney, pumpkin(22, -96, 73, "#ff9a3d"), door(22, 28, 48, "#7a62bd"),
            window(-22, -58, 20, 20),
            window(66, -58, 20, 20), [blade(2, -94, 28, turn, LEAVES, 0.4) for turn in (-110, -70)], tendrils,
            pumpkin(202, -68, 42, "#ffd05c"), sleeping_face(202, -44), pumpkin(-108, -40, 21, "#a5d98f"),
            stroke("M-108-40q0-6 5-8", "#3a9470", 3.5),
            [blade(x, -14, 20, turn, LEAVES, 0.4) for x, turn in ((120, -30), (140, 40), (-66, -20))]]


def washing(x, top, hem, half, colour, markings):
    pegs = [beam(x + side * (half - 6) - 1.5, top - 5, x + side * (half - 6) + 1.5, top + 5, WOOD) for side in (-1, 1)]
    return [form(f"M{x - half} {top}Q{x} {top + 4} {x + half} {top}"
                 f"Q{x + half - 2} {hem - 12} {x + half + 2} {hem - 1}Q{x} {hem + 1} {x - half - 2} {hem - 1}"
                 f"Q{x - half + 2} {hem - 12} {x - half} {top}Z", colour, markings, shade=4), pegs]


def old_boot():
    leather = "#f59a52"
    boot = "M-90-170H55V-92Q54-52 58-47Q70-44 96-46C138-50 152-36 148-20H-92Q-96-50-90-72Z"
    seams = path("M-90-66Q-50-66-46-22M104-46Q92-36 96-22M24-168V-84Q24-44 56-34", "none", stroke=CREAM,
                 stroke_width=1.2, stroke_dasharray="4 3")
    laces = [[stroke(f"M33 {y}l18 13M51 {y}l-18 13", CREAM, 2.2), circle(33, y, 2.6, GOLD), circle(51, y, 2.6, GOLD)]
             for y in range(-158, -70, 17)]
    patch = transform(form(slab(-12, -10, 12, 10), "#8fcf9a", stroke("M-13-4h5M-13 4h5M8-4h5M8 4h5", CREAM, 1),
                           shade=2), at=(-66, -88), turn=-8)
    socks = [transform(form("M-5 0H5V17Q14 19 12 25Q8 29-5 23Z", colour, stroke("M-6 4h12M-6 10h12", WHITE, 2.4),
                            shade=2), at=(x, y))
             for x, y, colour in ((-222, -222, RED), (92, -213, GOLD), (206, -212, LILAC), (226, -215, LILAC))]
    quilt = [rect(-200 + 17 * column, -222 + 16 * row, 17, 16, (PINK, CREAM, "#9fe0d6")[(column + row) % 3])
             for column in range(4) for row in range(2)]
    dots = [circle(x + y % 4 * 3, y, 2.4, WHITE) for x in range(120, 186, 12) for y in (-204, -194, -184)]
    weave = courses(160, -44, 224, -13, "#f0c47a", 10, 6)
    return [bough((-262, -13, 9), (-258, -130, 7), (-262, -234, 5)),
            bough((262, -13, 9), (266, -130, 7), (260, -228, 5)),
            stroke("M-262-228Q-170-212-70-220M30-214Q150-204 261-221", CREAM, 1.2), socks,
            washing(-166, -220, -190, 31, CREAM, quilt),
            washing(152, -211, -180, 31, BLUE, dots), form(boot, leather, seams, shade=10), laces, patch,
            form("M-96-24H150Q156-13 146-12H-96Z", "#7a5560", shade=2), door(-14, 32, 54, "#3fb6b0", -22),
            window(-52, -132, 22, 28),
            window(-6, -124, 24, 24), beam(-66, -117, -38, -111, RED), beam(8, -244, 22, -200, STONE),
            form("M-108-166Q-70-196-58-236Q-20-228 14-234Q34-196 72-166Q-20-158-108-166Z", "#ef6a7b",
                 scales(-108, -232, 72, -160, "#ef6a7b"), shade=7),
            window(-20, -192, 18, 18, CREAM), lantern(-102, -165, 6), form("M164-44H220L213-13H171Z", "#e0ac60", weave),
            beam(161, -46, 223, -39, "#f0c47a"), form("M204-46h13v20q7 3 4 8q-6 2-17-4Z", PINK, shade=2),
            owl(-262, -234)]


def rope_bridge(left, right, sag):
    (left_x, left_y), (right_x, right_y) = left, right
    count = (right_x - left_x) // 10
    steps = [(left_x + (right_x - left_x) * i / count,
              left_y + (right_y - left_y) * i / count + 4 * sag * i / count * (1 - i / count))
             for i in range(count + 1)]
    return [stroke("M" + "L".join(f"{x:.1f} {y - 15:.1f}" for x, y in steps), CREAM, 1.3),
            [[stroke(f"M{x:.1f} {y:.1f}v-15", CREAM, 0.7), beam(x - 4.5, y - 2, x + 4.5, y + 2.5, WOOD)]
             for x, y in steps]]


def tree_houses():
    mint, coral = "#8fdcc4", "#ff9a86"
    cabin = [bough((-188, -13, 22), (-192, -70, 16), (-194, -124, 18)), bough((-272, -13, 10), (-268, -124, 8)),
             form(slab(-264, -194, -180, -126), mint, boards(-264, -194, -180, -126, mint)), window(-214, -162, 24, 24),
             beam(-278, -129, -170, -120, WOOD),
             form("M-278-190L-222-238L-168-190Z", RED, scales(-278, -232, -168, -190, RED))]
    trunk = form("M-26-13Q-10-26-10-60V-110H34V-60Q34-26 52-13Z", BARK, grain(-20, -110, 46, -13, BARK), shade=8)
    house = [bough((-4, -140, 18), (-22, -190, 13), (-44, -232, 8)), trunk, door(12, 18, 30, GOLD),
             form(slab(-6, -140, 94, -98), coral, boards(-6, -140, 94, -98, coral)), window(22, -119, 18, 18),
             window(64, -119, 18, 18),
             beam(-10, -101, 104, -92, WOOD), thatch(-20, -158, 108, -135, 24),
             crown(LEAVES, (-48, -250, 70, 36), (-92, -226, 38, 22), (-14, -228, 34, 22))]
    lookout = [bough((174, -13, 24), (170, -50, 17), (172, -90, 16)),
               bough((176, -60, 9), (212, -84, 7), (232, -130, 5)),
               crown(LEAVES, (244, -146, 42, 30), (256, -118, 28, 18)), barrel(172, -124, 25, -86, "#8fc4f0"),
               ladder(150, -88, -14),
               lantern(214, -84, 8)]
    return [rope_bridge((-170, -124), (-8, -128), 6), rope_bridge((104, -97), (146, -92), 4), cabin, house, lookout,
            bunting((-190, -206), (-100, -214), 6, 6, line=0), lantern(-110, -119, 6), stump(-96, -34, 14),
            snail(-96, -33)]


def wheel(x, radius):
    y = GROUND - radius + 1
    spokes = [transform(stroke(f"M0 0V{-radius}", GOLD, 2), at=(x, y), turn=turn) for turn in range(0, 360, 36)]
    return [spokes, circle(x, y, radius - 2, "none", stroke="#8a4a5c", stroke_width=6),
            circle(x, y, radius - 2.6, "none", stroke=RED, stroke_width=3.4), form(oval(x, y, 4.5), RED, shade=1.5)]


def painted_wagon():
    teal = "#3fe0d6"
    garland = [[blade(x, -48, 9, turn, "#c9f5b0")
                for turn in (-80, 80)] + [circle(x, -48, 3.4, PINK), circle(x, -48, 1.4, GOLD)]
               for x in range(-10, 110, 28)]
    shutters = [form(slab(x, -98, x + 10, -66, 2), RED, path(heart(x + 5, -84, 5), CREAM), shade=2)
                for x in (-14, 22, 60, 96)]
    wagon = [stroke("M-28-40L-84-15", BARK, 4), beam(-12, -146, -3, -120, "#7a6a8f"),
             path("M-17-145L-7.5-154L2-145Z", "#7a6a8f"),
             form(slab(-30, -118, 122, -36, 5), teal, boards(-30, -118, 122, -58, teal),
                  rect(-30, -58, 152, 22, "#7a62bd"),
                  rect(-30, -59, 152, 2.5, GOLD), garland, shade=7), window(9, -82, 22, 30), window(83, -82, 22, 30),
             shutters,
             [circle(x, -113, 6, CREAM) for x in range(-26, 122, 12)],
             form("M-38-114Q-34-130 0-131H92Q126-130 130-114Z", RED,
                  [star(x, -122, 4, 2, GOLD) for x in range(-14, 110, 24)], shade=4),
             wheel(0, 19), wheel(88, 22)]
    chest = [form("M-154-13V-44Q-154-54-144-54H-108Q-98-54-98-44V-13Z", "#c96a8f", rect(-154, -39, 56, 2.5, GOLD),
                  rect(-146, -54, 5, 42, GOLD), rect(-111, -54, 5, 42, GOLD)), beam(-130, -42, -122, -32, GOLD)]
    blossom = [bough((240, -170, 22), (170, -216, 16), (40, -226, 12), (-110, -228, 6)),
               form("M206-13Q228-30 226-100Q224-160 214-220H262Q258-150 262-90Q264-30 286-13Z", BARK,
                    grain(206, -220, 286, -13, BARK), shade=8),
               [leafy_underside(x, y, "#ffb0d0") for x, y, direction in SPOTS[8] if direction == DOWN],
               crown("#ffb0d0", (190, -262, 90, 38), (70, -256, 76, 36), (-40, -250, 66, 30), (256, -218, 46, 38),
                     (172, -220, 52, 27),
                     (65, -216, 56, 25), (-8, -222, 36, 20), (-84, -224, 58, 25))]
    return [blossom, lantern(-134, -214, 26), lantern(120, -208, 22), lantern(-22, -206, 10), wagon, chest,
            hedgehog(184, -17)]


def teacup(x, top, bottom, half, colour, handle=-1):
    side, height = x + handle * half, bottom - top
    ear = f"M{side - handle * 3} {top + 8}c{handle * 20} -6 {handle * 16} {height * 0.6} {-handle * 7} {height * 0.55}"
    dots = [circle(across, top + height * (0.4 + 0.22 * (i % 2)), 2.8, WHITE)
            for i, across in enumerate(range(x - half + 6, x + half, 9))]
    return [stroke(ear, darker(colour, 0.4), 6), stroke(ear, colour, 4.2),
            form(f"M{x - half} {top}H{x + half}Q{x + half} {bottom - 6} {x + half * 0.5} {bottom - 3}"
                 f"H{x - half * 0.5}Q{x - half} {bottom - 6} {x - half} {top}Z",
                 colour, dots, rect(x - half, top, 2 * half, 4, GOLD)),
            form(f"M{x - half - 5} {bottom - 5}H{x + half + 5}q-4 5-14 5H{x - half + 9}q-10 0-14-5Z", WHITE, shade=2)]


def tea_party():
    stack = [teacup(-164, -52, GROUND, 31, LILAC), teacup(-156, -91, -52, 29, "#7fdcc4", 1),
             teacup(-160, -129, -91, 28, PINK)]
    jug = [stroke("M4-68c24-4 22 36 2 38", "#d9a83c", 5),
           form("M-44-80H6Q2-66 8-50Q16-20 2-13H-34Q-48-22-40-50Q-34-68-44-80Z", "#ffdf7a",
                sleeping_face(-17, -48, 0.85), rect(-44, -80, 52, 4, WHITE))]
    icing = path("M48-172H120V-152q-5 10-10 0t-10 0q-5 14-10 0t-10 0q-5 10-10 0t-10 0q-6 12-12 0Z", WHITE)
    cake = [form(slab(52, -166, 118, -128, 6), "#f58fae", rect(52, -140, 66, 4, CREAM), icing),
            [form(oval(x, -170, 5), RED, shade=2) for x in (62, 108)], beam(82, -186, 88, -166, BLUE),
            glow(85, -192, 28, LAMPLIGHT, 0.9),
            path("M85-200q7 9 0 13q-7-4 0-13Z", "#ffc94a")]
    stand = [form("M100-122H130V-50Q130-26 150-13H80Q100-26 100-50Z", "#d6ecff",
                  [path(heart(114, y, 13), BLUE) for y in (-98, -74, -50)]),
             form(slab(40, -130, 176, -120, 5), WHITE, [circle(x, -125, 1.6, BLUE) for x in range(48, 172, 8)],
                  shade=2)]
    pot_colour = "#8fdcff"
    pot = [bough((244, -70, 22), (268, -100, 15), (272, -146, 10), (286, -162, 8), colour=pot_colour),
           form("M182-186H240V-140Q262-70 250-13H186Q186-50 190-80Q192-110 182-140Z", pot_colour,
                rect(180, -186, 64, 5, GOLD),
                rect(180, -26, 80, 5, GOLD), shade=9), window(212, -146, 20, 26, WHITE),
           window(218, -96, 22, 22, WHITE), door(219, 24, 42, RED),
           form(oval(211, -212, 6), GOLD, shade=2), form("M180-186Q184-208 211-208T242-186Z", WHITE)]
    return [stack, teacup(-80, -65, GROUND, 27, RED), jug, cake, stand, pot, beam(38, -27, 53, -12, WHITE),
            beam(55, -25, 68, -12, WHITE),
            beam(46, -40, 60, -27, WHITE)]


# Each place's drawing, and the point that its reward card is centred on.
PLACES = [(hollow_tree, (-108, -112)), (castle_ruin, (38, -100)), (toadstools, (35, -90)), (wishing_well, (-162, -90)),
          (sleeping_stones, (30, -110)), (pumpkin_cottage, (22, -100)), (old_boot, (-16, -118)),
          (tree_houses, (36, -112)),
          (painted_wagon, (46, -112)), (tea_party, (178, -112))]


def reward_card(drawing, focus):
    outline, view = slab(-40, -56, 40, 56, 9), rect(-34, -50, 68, 100, INK, 5)
    scale = 0.4
    scene = [rect(-34, -50, 68, 100, linear("#8fd0ff", "#e6d6ff", "#fff0d0")), rect(-34, 34, 68, 16, "#5cbb92"),
             transform(drawing, at=(-focus[0] * scale, 40), scale=scale),
             transform(head(), at=(-17, 42), scale=0.75, turn=8)]
    return [form(outline, "#ffd84a", shade=3, edge=0), inked(path(outline, "none")), clipped(view, scene),
            rect(-34, -50, 68, 100, "none", 5, stroke=PAPER, stroke_width=1.6)]


def sprites():
    drawings = [[place(), undergrowth(number)] for number, (place, _) in enumerate(PLACES)]
    for number, drawing in enumerate(drawings):
        yield Sprite(f"spr_mw_hiding_place_{number}", f"mw_place_{number}", (624, 314), [drawing], origin=(312, 310))
    yield Sprite("spr_mw_unlockable_places", "mw", (84, 116),
                 [reward_card(drawing, focus) for drawing, (_, focus) in zip(drawings, PLACES)])


def tables():
    """The game puts the dolls where the pictures are drawn round them."""
    return {"hiding_spots": SPOTS}
