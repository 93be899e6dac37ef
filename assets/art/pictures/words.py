"""The one picture of each word, which cards, paintings, memory faces and cut-scene props all show."""

import csv
from pathlib import Path

from kit import INK, PAPER, ContactSheet, element, emoji, group, rect, text, transform
from kit.svg import define
from pictures.drawn import DRAWINGS, SIDE

with open(Path(__file__).with_name("pictures.tsv"), encoding="utf-8") as table:
    SOURCES = {row["picture"]: row["source"] for row in csv.DictReader(table, delimiter="\t")}

NAMES = list(SOURCES)
FONT_SKIN = (255, 202, 40)
SKINS = {"arm": "#d99a6c", "ear": "#f2b48c", "foot": "#c98a5e", "hand": "#f2b48c", "leg": "#eaa97e", "man": "#eaa97e"}


def skin_tone(colour):
    """A filter that turns the font's yellow people the given colour."""
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    font_red, font_green, font_blue = FONT_SKIN
    borrowed = (blue - font_blue) / (font_green - font_blue)
    matrix = (f"{red / font_red:.3f} 0 0 0 0  0 {green / font_green:.3f} 0 0 0  "
              f"0 {borrowed * 0.9:.3f} {1 - borrowed:.3f} 0 0  0 0 0 1 0")
    return define("filter", element("feColorMatrix", values=matrix), color_interpolation_filters="sRGB")


def ink_line(width):
    """A filter that lays ink round a silhouette: its blurred shadow, cut off sharply where that has almost faded."""
    return define("filter",
                  element("feGaussianBlur", stdDeviation=width * 0.72, **{"in": "SourceAlpha"}),
                  element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.7),
                          result="spread"),
                  element("feFlood", flood_color=INK),
                  element("feComposite", in2="spread", operator="in"),
                  element("feComposite", operator="over", **{"in": "SourceGraphic"}),
                  filterUnits="userSpaceOnUse", x=-0.6 * SIDE, y=-0.6 * SIDE, width=1.2 * SIDE, height=1.2 * SIDE,
                  color_interpolation_filters="sRGB")


def picture(name, x, y, size, ink=True):
    """The picture, centred on (x, y) and at most `size` across, not counting an ink line of up to 1.6."""
    source = SOURCES[name]
    drawing = DRAWINGS[name]() if source == "draw" else emoji(int(source[2:], 16), 0, 0, SIDE)
    if name in SKINS:
        drawing = group(drawing, filter=skin_tone(SKINS[name]))
    line = min(1.6, 0.5 + size / 70) * SIDE / size
    return transform(group(drawing, filter=ink_line(line) if ink else None), at=(x, y), scale=size / SIDE)


def contact_sheets(art):
    columns, cell = 13, 68
    rows = -(-len(NAMES) // columns)
    drawing = [rect(0, 0, columns * cell, rows * cell, PAPER)]
    for i, name in enumerate(NAMES):
        x, y = (i % columns + 0.5) * cell, (i // columns + 0.45) * cell
        drawing += [picture(name, x, y, 54), text(name, x, y + 35, 7, INK)]
    yield ContactSheet("pictures", (columns * cell, rows * cell), drawing)
    large = ("fox", "car", "ant", "pig", "hen", "wig", "cheese", "arm", "train", "frog")
    yield ContactSheet("pictures_large", (620, 250), [
        rect(0, 0, 620, 250, "#9fdbee"),
        [picture(name, 66 + 122 * (i % 5), 64 + 122 * (i // 5), 110) for i, name in enumerate(large)]])
