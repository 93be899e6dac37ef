"""The pot plant, the stem that it sends over the cloud, and the rose at its tip."""

from characters.pen import form, gleam, oval
from kit import INK, darker, lighter, path, prop, stroke, transform
from props.sky.parts import arc, band
from scenery.forms import slab, solid

SCENE = "seq_plant"
CLAY, LIGHT, GREEN, DARK = "#f0643a", "#9ccc52", "#6fb03a", "#2f8a3c"
RED, DEEP = "#e81e35", "#a80f24"
STEM_RADIUS = 135


def frond(turn, length, colour):
    """A fern leaf that grows from the origin and curls outward."""
    def rib(share):
        return turn * 0.22 * share ** 2, -length * share

    leaflets = []
    for share in (0.3, 0.44, 0.58, 0.72, 0.85):
        (x, y), reach = rib(share), 17 * (1.15 - share)
        leaflets += [f"M{x:.1f} {y + 5:.1f}q{side * reach:.1f} 2 {side * reach:.1f} -9q{-side * reach * 0.6:.1f} -3 "
                     f"{-side * reach:.1f} 2Z" for side in (-1, 1)]
    tip_x, tip_y = rib(0.96)
    return transform(form(leaflets + [oval(tip_x, tip_y, 3.4, 6.5)], colour, depth=0, line=1.3),
                     stroke(f"M0 0Q0 {-length / 2} {tip_x:.1f} {tip_y:.1f}", darker(colour, 0.3), 1.6), turn=turn)


def fern():
    fronds = ((0, 70, DARK), (-52, 60, DARK), (52, 60, DARK), (-25, 62, GREEN), (25, 62, GREEN), (-76, 50, LIGHT),
              (76, 50, LIGHT))
    return [path(oval(0, -8, 20, 16), DARK), [frond(*each) for each in fronds]]


def pot():
    return [solid("M-29-34H29C29-14 24-2 17 1H-17C-24-2-29-14-29-34Z", CLAY, gleam("M-21-24q1 11 5 17", 2.6), shade=6),
            solid(slab(-34, -43, 34, -31, 4), lighter(CLAY, 0.12), shade=3)]


def stem():
    """Thirty degrees of the arch, whose centre is the origin."""
    curve = arc(STEM_RADIUS, -15.5, 15.5)
    return [band(arc(STEM_RADIUS, -15, 15), INK, 12), band(curve, GREEN, 8.8),
            transform(band(curve, LIGHT, 2.6), at=(0, -1.8))]


def leaf():
    return solid("M0 0C-16-8-14-28 0-40C14-28 16-8 0 0Z", GREEN,
                 stroke("M0 0V-32M0-10l-7-7M0-10l7-7M0-19l-5-6M0-19l5-6", DARK, 1.2), shade=3)


def sepals():
    return solid("M0 6C-10 6-16 2-25 6C-24-4-16-10 0-10S24-4 25 6C16 2 10 6 0 6Z", DARK, shade=2)


def rose_heart():
    """The petals behind whoever sits in the rose."""
    return [solid("M-36-44C-42-66-22-70-12-66C0-76 22-72 26-65C42-68 42-52 36-42L0-20Z", DEEP),
            solid("M-24-50C-26-68 22-72 25-52L0-30Z", RED, stroke("M-12-58C-4-66 14-62 11-56C6-51-4-54-1-58", DEEP, 2))]


def rose_petals():
    return [solid("M41-54C30-54-10-44-18-14C-12 2 22 2 30-16C35-30 32-42 41-54Z", darker(RED, 0.12)),
            solid("M-42-56C-14-56 14-38 18-12C12 2-22 2-30-16C-35-30-32-44-42-56Z", RED, gleam("M-27-42q3 16 5 22", 3)),
            sepals()]


def sprites():
    yield prop("plant_fern", SCENE, (-60, -78, 60, 14), fern())
    yield prop("plant_pot", SCENE, (-37, -46, 37, 4), pot())
    yield prop("plant_stem", SCENE, (-40, -143, 40, -122), stem())
    yield prop("plant_leaf", SCENE, (-14, -43, 14, 3), leaf())
    yield prop("plant_rose_heart", SCENE, (-41, -75, 42, -17), rose_heart())
    yield prop("plant_rose", SCENE, (-45, -59, 44, 9), rose_petals())
