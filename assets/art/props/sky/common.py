"""Props that several cut-scenes of the sky share: a stand-in for the dark cloud that can act, and comic marks."""

from kit import GOLD, WHITE, ellipse, inked, lighter, path, prop, star, transform
from props.sky.parts import RAINBOW, white_cloud
from scenery import heart, polar, sparkle
from scenery.faces import face
from sky.dark_cloud import GREY, RAIN, body

SHARED = "sky_props"
SUNNY = "#ffeaf6"
FACES = {  # mood, and where it looks
    "sulky": ("sulky", (-1, 0)), "curious": ("curious", (-1, 0)), "gazing": ("curious", (0, -1)),
    "startled": ("startled", (-1, 0)), "straining": ("straining", (0, 0)), "dizzy": ("dizzy", (0, 0)),
    "laughing": ("laughing", (0, 0)), "smitten": ("smitten", (0, 0)), "pleased": ("pleased", (1, 0)),
    "peering": ("curious", (0, 1)), "content": ("content", (0, 0)),
}


def twinkles():
    return [sparkle(*polar(0, 0, 22 if i % 2 else 31, 45 * i + 10), 5 if i % 2 else 7.5, WHITE if i % 2 else GOLD)
            for i in range(8)]


def splash():
    drop = [inked(path("M0 9C-2 3-5 0-5-3A5 5 0 0 1 5-3C5 0 2 3 0 9Z", RAIN), width=1.2),
            ellipse(-1.6, -3.4, 1.2, 1.8, lighter(RAIN, 0.8))]
    return [transform(drop, at=polar(0, 0, 24 if i % 2 else 36, turn), turn=turn, scale=0.75 if i % 2 else 1)
            for i, turn in enumerate(range(-66, 67, 22))]


def sprites():
    yield prop("cloud_body", SHARED, (-63, -46, 63, 38), body(GREY))
    yield prop("cloud_sunny", SHARED, (-63, -46, 63, 38), body(SUNNY, shade="#f3c3e2"))
    for name, (mood, look) in FACES.items():
        yield prop(f"cloud_{name}", SHARED, (-28, -21, 28, 32), transform(face(mood, GREY, look=look, spread=11),
                                                                         scale=1.12))
    yield prop("sky_twinkles", SHARED, (-40, -40, 40, 40), twinkles())
    yield prop("sky_splash", SHARED, (-44, -46, 44, 0), splash())
    yield prop("sky_cushion", SHARED, (-48, -30, 48, 30), white_cloud(44, 24, 5))
    yield prop("sky_star", SHARED, (-11, -11, 11, 11), inked(star(0, 0, 9.5, 5, GOLD), width=1.3))
    yield prop("sky_heart", SHARED, (-12, -11, 12, 11), inked(path(heart(0, 0, 20), RAINBOW[0]), width=1.3))
