"""The comic marks that the cut-scenes of every world show."""

from kit import GOLD, WHITE, inked, prop, star
from scenery import polar, sparkle

SHARED = "comic_marks"


def twinkles():
    return [sparkle(*polar(0, 0, 22 if i % 2 else 31, 45 * i + 10), 5 if i % 2 else 7.5, WHITE if i % 2 else GOLD)
            for i in range(8)]


def sprites():
    yield prop("twinkles", SHARED, (-40, -40, 40, 40), twinkles())
    yield prop("star", SHARED, (-11, -11, 11, 11), inked(star(0, 0, 9.5, 5, GOLD), width=1.3))
