"""The balloons and fireworks of the level ends, one frame for each colour of the bunting."""

from kit import WHITE, circle, darker, ellipse, inked, lighter, path, prop, star, stroke, transform
from scenery import polar, sparkle
from scenery.festive import BUNTING
from scenery.forms import solid

GROUP = "party_props"
RAYS = 12


def balloon(colour):
    """Its origin is the knot, round which it sways."""
    skin = "M0 0C-9-3-16-13-16-23C-16-33-9-39 0-39S16-33 16-23C16-13 9-3 0 0Z"
    return [stroke("M0 2C-5 10 5 15 0 23S-2 31 1 35", width=1),
            inked(path("M0-1L3.4 4Q0 5.4-3.4 4Z", darker(colour, 0.12)), width=1.2), solid(skin, colour),
            star(1.5, -20, 7, 3.6, lighter(colour, 0.6)),
            transform(ellipse(0, 0, 2.2, 4.6, WHITE, opacity=0.85), at=(-8.5, -29), turn=32)]


def firework(colour):
    """Inked, so that it shows against the palest sky."""
    streak = inked(path("M0-11L-4.4-33A4.4 4.4 0 0 1 4.4-33Z", colour), width=0.9, colour=darker(colour, 0.35))
    tip = inked(star(0, -38, 7.5, 3.8, lighter(colour, 0.4)), width=0.9, colour=darker(colour, 0.35))
    between = [tip, circle(0, -26, 2.2, WHITE), circle(0, -20, 1.5, WHITE)]
    return [[transform(between if i % 2 else streak, turn=360 * i / RAYS) for i in range(RAYS)],
            [sparkle(*polar(0, 0, 44, 720 * i / RAYS), 3.4) for i in range(RAYS // 2)], sparkle(0, 0, 11)]


def rocket():
    sparks = [circle((-1) ** i * 0.3 * i, 8 + 5 * i, 2.4 - 0.35 * i, WHITE) for i in range(5)]
    return [sparks, inked(star(0, 0, 6.5, 3.3, BUNTING[1]), width=1.1)]


def sprites():
    yield prop("party_balloon", GROUP, (-19, -42, 19, 37), *map(balloon, BUNTING))
    yield prop("party_firework", GROUP, (-48, -48, 48, 48), *map(firework, BUNTING))
    yield prop("party_rocket", GROUP, (-9, -9, 9, 31), rocket())
