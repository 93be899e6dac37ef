"""Props that several cut-scenes of the woods share: the vine taken apart so that it can act, and comic marks."""

from kit import GOLD, INK, WHITE, ellipse, inked, merged, path, prop, radial, star, stroke, transform
from scenery import billow, blob, pebble, polar
from scenery.forms import solid
from woods.vine import SOIL, cut_vine, head, vine, vine_leaf

SHARED = "woods_props"
UPRIGHT = 0.27  # the phase of the vine's sway at which its head is straight above its root
BUD_MOODS = ("cheeky", "startled", "shrieking", "dizzy", "laughing", "straining", "cross", "content")


def vine_parts():
    """The bud sits 89 above the stem's origin, and 67 above that of the cut stem."""
    yield prop("stem", SHARED, (-48, -96, 48, 10), vine(UPRIGHT, arms=0.5, headless=True))
    yield prop("stem_uprooted", SHARED, (-46, -96, 46, 18), vine(UPRIGHT, rooted=False, headless=True))
    for mood in BUD_MOODS:
        yield prop(f"bud_{mood}", SHARED, (-30, -50, 30, 32), head(mood))
    yield prop("bud_looking_up", SHARED, (-30, -50, 30, 32), head("curious", look=(-0.4, -1)))
    stump, top = cut_vine(phase=UPRIGHT, headless=True)
    yield prop("stump", SHARED, (-37, -28, 37, 9), stump)
    yield prop("stem_cut", SHARED, (-42, -74, 46, 5), transform(top, at=(0, 22)))


def hole():
    return [solid(blob(0, 1, 32, 7, 3, corners=11), SOIL, shade=2), ellipse(0, 0, 22, 3.6, "#4a2f33"),
            pebble(-36, 4, 2.6, SOIL), pebble(37, 3, 2, SOIL, 2)]


def dizzy_stars(turn):
    places = (polar(0, 0, 1, turn + 120 * i) for i in range(3))
    return inked([star(x * 24, y * 6, 6 + 1.5 * y, 3 + 0.7 * y, GOLD) for x, y in places], width=1.2)


def bang():
    """Where something hits."""
    return [inked(star(0, 0, 24, 12, GOLD, points=8)), star(0, 0, 15, 8, WHITE, points=8)]


def shout():
    """Three strokes that fan out to the right."""
    marks = "M6-9L17-18M9 0H24M6 9L17 18"
    return [stroke(marks, width=6), stroke(marks, GOLD, 3)]


def dust_cloud():
    return [merged(path(billow(0, 0, 36, 30, 10, 4), WHITE), width=0.7),
            path(billow(3, 12, 24, 13, 7, 1), "#ece4f2"),
            stroke("M-22 2a8 8 0 0 1 7-13M0-18a8 8 0 0 1 13 3M22 2a6 6 0 0 1-3 10", "#b9a9c9", 1.3)]


def sprites():
    yield from vine_parts()
    yield prop("vine_hole", SHARED, (-41, -9, 41, 11), hole())
    yield prop("vine_leaf", SHARED, (-11, -16, 11, 16), vine_leaf(0, 14, 28, 0))
    yield prop("woods_stars", SHARED, (-32, -14, 32, 15), *(dizzy_stars(30 * i) for i in range(4)))
    yield prop("woods_bang", SHARED, (-27, -27, 27, 27), bang())
    yield prop("woods_shout", SHARED, (2, -22, 28, 22), shout())
    yield prop("woods_cloud", SHARED, (-63, -54, 63, 54), transform(dust_cloud(), scale=1.5))
    yield prop("woods_shadow", SHARED, (-30, -5, 30, 5),
               ellipse(0, 0, 30, 5, radial((0.7, INK, 0.25), (1, INK, 0))))
