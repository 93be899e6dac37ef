"""The sun of the card, and the vine that cannot stand the heat."""

from kit import GOLD, INK, WHITE, Sprite, inked, linear, path, prop, stroke, transform
from scenery import billow, glow, shaded
from scenery.faces import face
from scenery.forms import oval, solid
from woods.vine import vine

DISC, RAY = "#fdc820", "#ffa41f"


def disc(mood, **features):
    return [solid(oval(0, 0, 36), DISC, stroke("M-26-12Q-22-23-12-27", "#fff3a0", 4)),
            transform(face(mood, DISC, spread=12, **features), at=(1, -4), scale=0.95)]


def sunglasses():
    lens = "M3-7H26Q27 10 15 10T3-7Z"
    return [transform(inked(path(lens, INK)), stroke("M9 2L15-4", WHITE, 2, opacity=0.7), stroke("M0-5H34", width=3),
                      scale=(side, 1)) for side in (-1, 1)]


def rays():
    return [transform(solid("M-9-41H9Q12-41 11-44L2-63Q0-66-2-63L-11-44Q-12-41-9-41Z", RAY, shade=1.5), turn=45 * i)
            for i in range(8)]


def beam():
    """It shines downward, and is meant to be scaled up."""
    light = linear((0, "#fff3a0", 0.9), (0.65, GOLD, 0.5), (1, GOLD, 0))
    return [path(f"M{x * 4 - 2} 0h4L{x * 17 + 7} 70h-14Z", light) for x in (-1, 0, 1)]


def sweat():
    return solid("M0-9C3-3 6 0 6 3A6 6 0 0 1-6 3C-6 0-3-3 0-9Z", "#8fd8f7", shade=1.5)


def sprites():
    face_box = (-38, -38, 38, 38)
    yield prop("sun_smile", "seq_sun", face_box, disc("pleased", look=(1, 0.6)))
    yield prop("sun_laugh", "seq_sun", face_box, disc("laughing"))
    yield prop("sun_rays", "seq_sun", (-67, -67, 67, 67), rays())
    yield prop("sun_glasses", "seq_sun", (-37, -10, 37, 13), sunglasses())
    yield prop("sun_beam", "seq_sun", (-25, 0, 25, 70), beam())
    yield prop("sun_sweat", "seq_sun", (-8, -11, 8, 11), sweat())
    yield Sprite("prop_sun_glow", "seq_sun", (120, 120), [glow(0, 0, 60, "#ffe96a", 0.9)], soft=True)
    yield prop("sun_veil", "seq_sun", (-38, -24, 38, 24),
               shaded(billow(0, 0, 34, 18, 8, 2), WHITE, 2, "#dcecf7"))
    yield prop("vine_drooping", "seq_sun", (-40, -136, 74, 10), vine(wilt=0.2, mood="sad"))
    yield prop("vine_wilting", "seq_sun", (-36, -104, 112, 10), vine(wilt=0.5, mood="yawning"))
    yield prop("vine_wilted", "seq_sun", (-40, -52, 138, 14), vine(wilt=1, mood="asleep"))
