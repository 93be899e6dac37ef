"""Andika's letters as SVG paths, so that they can be measured, outlined and filled like any other shape."""

import functools
import struct
from pathlib import Path

from .svg import path

FONT_FOLDER = Path("/usr/share/fonts/truetype/andika")
LETTER_CASES = (str, str.lower)  # a sheet that shows letters holds them in capitals first, then in lower case
ON_CURVE, REPEATED = 1, 8


class Typeface:
    """The little of TrueType that Latin letters need."""

    def __init__(self, file):
        self.data = file.read_bytes()
        records = (self.read("4sIII", 12 + 16 * i) for i in range(self.read("H", 4)[0]))
        self.tables = {tag.decode(): offset for tag, _, offset, _ in records}
        self.units_per_em, = self.read("H", self.tables["head"] + 18)
        self.long_offsets, = self.read("H", self.tables["head"] + 50)

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.data, offset)

    @functools.cache
    def glyph(self, character):
        cmap = self.tables["cmap"]
        subtables = (cmap + self.read("I", cmap + 8 + 8 * i)[0] for i in range(self.read("H", cmap + 2)[0]))
        table = next(offset for offset in subtables if self.read("H", offset)[0] == 4)
        stride, code = self.read("H", table + 6)[0], ord(character)
        for at in range(table + 14, table + 14 + stride, 2):
            last, first, delta, indirect = (self.read("H", at + skip)[0]
                                            for skip in (0, stride + 2, 2 * stride + 2, 3 * stride + 2))
            if first <= code <= last:
                if indirect:
                    code, = self.read("H", at + 3 * stride + 2 + indirect + 2 * (code - first))
                return (code + delta) & 0xFFFF
        raise ValueError(f"the typeface has no {character!r}")

    def advance(self, glyph):
        last = self.read("H", self.tables["hhea"] + 34)[0] - 1
        return self.read("H", self.tables["hmtx"] + 4 * min(glyph, last))[0]

    @functools.cache
    def contours(self, glyph):
        """Lists of (x, y, on the curve), in font units with y upward."""
        if self.long_offsets:
            start, end = self.read("II", self.tables["loca"] + 4 * glyph)
        else:
            start, end = (2 * half for half in self.read("HH", self.tables["loca"] + 2 * glyph))
        if start == end:
            return []
        at = self.tables["glyf"] + start
        count, = self.read("h", at)
        return self._simple(at + 10, count) if count >= 0 else self._composite(at + 10)

    def _simple(self, at, count):
        ends = [end + 1 for end in self.read(f"{count}H", at)]
        at += 2 * count + 2 + self.read("H", at + 2 * count)[0]
        flags = []
        while len(flags) < ends[-1]:
            repeated = bool(self.data[at] & REPEATED)
            flags += [self.data[at]] * (1 + repeated * self.data[at + 1])
            at += 1 + repeated
        axes = []
        for is_short, same_or_positive in ((2, 16), (4, 32)):
            values = [0]
            for flag in flags:
                step = 0
                if flag & is_short:
                    step, at = self.data[at] * (1 if flag & same_or_positive else -1), at + 1
                elif not flag & same_or_positive:
                    step, at = self.read("h", at)[0], at + 2
                values.append(values[-1] + step)
            axes.append(values[1:])
        points = [(x, y, flag & ON_CURVE) for x, y, flag in zip(*axes, flags)]
        return [points[start:end] for start, end in zip([0] + ends, ends)]

    def _composite(self, at):
        """An accented letter: other glyphs, each moved to its place."""
        wide_offsets, more_follow, scale_sizes = 1, 32, {8: 2, 64: 4, 128: 8}
        contours, flags = [], more_follow
        while flags & more_follow:
            flags, glyph = self.read("HH", at)
            right, up = self.read("hh" if flags & wide_offsets else "bb", at + 4)
            at += (8 if flags & wide_offsets else 6) + sum(size for bit, size in scale_sizes.items() if flags & bit)
            contours += [[(x + right, y + up, on) for x, y, on in contour] for contour in self.contours(glyph)]
        return contours


@functools.cache
def _typeface(bold):
    return Typeface(FONT_FOLDER / ("Andika-Bold.ttf" if bold else "Andika-Regular.ttf"))


def _curve(points):
    """Path data for one contour. Between two control points lies an implied point of the curve."""
    def reached(point, following):
        (x, y, on), (next_x, next_y, next_on) = point, following
        x, y = (x, y) if on else (next_x, next_y) if next_on else ((x + next_x) / 2, (y + next_y) / 2)
        return f"{x:.2f} {y:.2f}"

    data = "M" + reached(points[-1], points[0])
    for point, following in zip(points, points[1:] + points[:1]):
        data += ("L" if point[2] else f"Q{point[0]:.2f} {point[1]:.2f} ") + reached(point, following)
    return data + "Z"


def text_width(words, size, bold=True):
    face = _typeface(bold)
    return sum(face.advance(face.glyph(character)) for character in words) * size / face.units_per_em


def text(words, x, baseline, size, fill, align=0.5, bold=True, **style):
    """`align` is the share of the width that lies left of x. Capitals stand about 0.71 of `size` high."""
    face = _typeface(bold)
    unit = size / face.units_per_em
    pen, data = x - align * text_width(words, size, bold), ""
    for glyph in map(face.glyph, words):
        for contour in face.contours(glyph):
            data += _curve([(pen + right * unit, baseline - up * unit, on) for right, up, on in contour])
        pen += face.advance(glyph) * unit
    return path(data, fill, **style)


def ink_span(character, size, bold=True):
    """How far right of the pen the character's ink begins and ends."""
    face = _typeface(bold)
    xs = [x for contour in face.contours(face.glyph(character)) for x, _, _ in contour]
    return min(xs) * size / face.units_per_em, max(xs) * size / face.units_per_em
