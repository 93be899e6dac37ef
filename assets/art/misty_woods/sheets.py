"""Every hiding place with a doll in each of its spots, hidden and come out, with the smallest view marked."""

from kit import WHITE, ContactSheet, element, rect, transform
from misty_woods.places import SPOTS

WIDTH, HEIGHT = 640, 360
BEHIND = (("background", -74), ("parallax_1", 0), ("parallax_2", 11), ("parallax_3", 12), ("running", 8))
IN_FRONT = (("parallax_5", -38), ("parallax_4", 32), ("parallax_6", 0))


def view(art, number, doll):
    def layers(table):
        return [art.tile(f"spr_mw_{name}", y, WIDTH, shift=170 * number) for name, y in table]

    dolls = [art.place(doll, x, y, turn=-direction) for x, y, direction in SPOTS[number]]
    place = [dolls, art.place(f"spr_mw_hiding_place_{number}", 0, 0),
             rect(-240, -209, 480, 270, "none", stroke=WHITE, stroke_width=0.4)]
    return transform(layers(BEHIND), transform(place, at=(WIDTH / 2, 0)), layers(IN_FRONT), at=(0, 74 + HEIGHT / 2))


def contact_sheets(art):
    for name, doll in (("hidden", "spr_mw_doll_head"), ("out", "spr_mw_doll_star_idle")):
        for first, count in ((0, 4), (4, 6)):
            cells = [element("svg", view(art, first + i, doll), x=i % 2 * WIDTH, y=i // 2 * HEIGHT, width=WIDTH,
                             height=HEIGHT)
                     for i in range(count)]
            yield ContactSheet(f"misty_woods_{name}_{first}", (2 * WIDTH, count // 2 * HEIGHT), cells)
