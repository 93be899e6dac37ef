"""Props that several cut-scenes of the sky share: a stand-in for the dark cloud that can act, and comic marks."""

from kit import ellipse, inked, lighter, path, prop, transform
from props.sky.parts import RAINBOW, white_cloud
from scenery import heart, polar
from scenery.faces import face
from scenery.forms import solid
from sky.dark_cloud import GREY, RAIN, body

SHARED = "sky_props"
SUNNY = "#ffeaf6"
FACES = {  # mood, and where it looks
    "sulky": ("sulky", (-1, 0)), "curious": ("curious", (-1, 0)), "gazing": ("curious", (0, -1)),
    "startled": ("startled", (-1, 0)), "straining": ("straining", (0, 0)), "dizzy": ("dizzy", (0, 0)),
    "laughing": ("laughing", (0, 0)), "smitten": ("smitten", (0, 0)), "pleased": ("pleased", (1, 0)),
    "peering": ("curious", (0, 1)), "content": ("content", (0, 0)),
}


def sunny_cloud():
    """The real cloud's bolt still hangs behind the stand-in, so a heart covers it."""
    return [body(SUNNY, shade="#f3c3e2"), solid(heart(10, 43, 36), RAINBOW[0], shade=3)]


def splash():
    drop = [inked(path("M0 9C-2 3-5 0-5-3A5 5 0 0 1 5-3C5 0 2 3 0 9Z", RAIN), width=1.2),
            ellipse(-1.6, -3.4, 1.2, 1.8, lighter(RAIN, 0.8))]
    return [transform(drop, at=polar(0, 0, 24 if i % 2 else 36, turn), turn=turn, scale=0.75 if i % 2 else 1)
            for i, turn in enumerate(range(-66, 67, 22))]


def sprites():
    yield prop("cloud_body", SHARED, (-63, -46, 63, 38), body(GREY))
    yield prop("cloud_sunny", SHARED, (-63, -46, 63, 64), sunny_cloud())
    for name, (mood, look) in FACES.items():
        yield prop(f"cloud_{name}", SHARED, (-28, -21, 28, 32), transform(face(mood, GREY, look=look, spread=11),
                                                                         scale=1.12))
    yield prop("sky_splash", SHARED, (-44, -46, 44, 0), splash())
    yield prop("sky_cushion", SHARED, (-48, -30, 48, 30), white_cloud(44, 24, 5))
    yield prop("sky_puff", SHARED, (-18, -15, 18, 15), white_cloud(13, 10, 2))
    yield prop("sky_heart", SHARED, (-12, -11, 12, 11), inked(path(heart(0, 0, 20), RAINBOW[0]), width=1.3))
