"""The gallery put together as the game does it, to judge it by."""

from kit import INK, ContactSheet, element, rect, text, transform


def corridor(art, width, *fittings):
    layers = [art.tile(f"spr_artgal_{name}", 0, width) for name in ("backwall", "audience", "ceil_over_gaps", "floor")]
    return transform(layers, art.tile("spr_artgal_floor", 42, width, shift=90), fittings, at=(0, 315))


def wall(art, colour, x):
    return [art.place(f"spr_artgal_wall_{colour}", x, 0), art.place("spr_artgal_wall_divider", x - 377, 0),
            art.place("spr_artgal_wall_divider", x + 377, 0, scale=(-1, 1))]


def puzzle(art, colour, x, first, word):
    hung = [[art.place("spr_artgal_tall_en", x + 70 * (i - 1), -110, first + i),
             art.place("spr_artgal_tall_frame", x + 70 * (i - 1), -110)] for i in range(3)]
    return [wall(art, colour, x), hung, text(word, x, -186, 42, INK), art.place("spr_artgal_bench", x, 0)]


def contact_sheets(art):
    stars = [art.place("spr_artgal_wall_stars", x, 0) for x in (200, 859)]
    rows = [corridor(art, 1000, puzzle(art, "red", 390, 0, "CAT"), art.place("spr_squirrel_idle", 520, 0)),
            corridor(art, 1000, wall(art, "blue", 610), art.place("spr_artgal_welcome", 610, -148)),
            corridor(art, 1000, puzzle(art, "yellow", 390, 31, "FROG")),
            corridor(art, 1000, stars, art.place("spr_end_artgal", 600, 0))]
    cells = [element("svg", row, x=i % 2 * 1000, y=i // 2 * 410, width=1000, height=410) for i, row in enumerate(rows)]
    yield ContactSheet("gallery", (2000, 820), cells)
    framed = [[art.place(sheet, 30 + i % 15 * 56, 46 + (i // 15 + 3 * half) * 90, i),
               art.place("spr_artgal_tall_frame", 30 + i % 15 * 56, 46 + (i // 15 + 3 * half) * 90, half)]
              for half, sheet in enumerate(("spr_artgal_tall_en", "spr_artgal_tall_se")) for i in range(43)]
    cards = [art.place("spr_artgal_tall_unlock_en", 44 + 84 * i, 604, i) for i in range(10)]
    yield ContactSheet("gallery_paintings", (846, 666), [rect(0, 0, 846, 666, "#fbeedd"), framed, cards])
