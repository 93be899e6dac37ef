"""Trees, bushes and what grows under them."""

import random

from kit import GOLD, PAPER, WHITE, circle, clipped, darker, ellipse, lighter, mix, path, rect, stroke, transform

from .outlines import along, billow, polar, tapered

SUNLIGHT, LEAF_SHADOW = "#f4ffa8", "#1f5f63"


def leaf(x, y, length, turn, colour, vein=None, plumpness=1):
    """A leaf from its stalk at (x, y), `turn` degrees clockwise from straight up."""
    blade = [path("M0 0C-8-3-8-14 0-20C8-14 8-3 0 0Z", colour), vein and stroke("M0-1V-14", vein, 0.9)]
    return transform(blade, at=(x, y), turn=turn, scale=(plumpness * length / 20, length / 20))


def foliage(x, y, radius_x, radius_y, colour, seed=0, contrast=1):
    """A mass of leaves centred on (x, y). Far ones want less `contrast`."""
    chance = random.Random(seed)
    shade, light = mix(colour, LEAF_SHADOW, 0.2 * contrast), mix(colour, SUNLIGHT, 0.28 * contrast)
    lobes = max(7, min(13, round((radius_x + radius_y) / 6)))
    outline = billow(x, y, radius_x, radius_y, lobes, seed)
    body = billow(x - radius_x * 0.12, y - radius_y * 0.24, radius_x, radius_y * 0.9, lobes, seed + 1)
    sunny = billow(x - radius_x * 0.3, y - radius_y * 0.62, radius_x * 0.72, radius_y * 0.6, lobes - 1, seed + 2)
    marks = [leaf(x + radius_x * across + aside, y + radius_y * down + abs(aside) / 2, chance.uniform(5, 7),
                  190 - aside * 8 + chance.uniform(-15, 15), tone, plumpness=0.75)
             for across, down, tone in ((0.35, -0.3, light), (-0.4, 0.12, light), (0.2, 0.2, shade))
             for aside in (-1.5, 4) if radius_x > 20]
    return [path(outline, shade), clipped(path(outline, "#000"), path(body, colour), path(sunny, light)), marks]


def bush(x, y, width, colour, seed=0, berries=None, contrast=1):
    """About half as high as it is wide."""
    clumps = ((0, -0.2, 0.32), (-0.28, -0.07, 0.23), (0.27, -0.08, 0.25))
    leaves = [foliage(x + across * width, y + up * width, size * width, size * width * 0.9, colour, seed + i, contrast)
              for i, (across, up, size) in enumerate(clumps)]
    fruit = [[circle(x + across * width, y + up * width, 1.8, berries),
              circle(x + across * width - 0.5, y + up * width - 0.6, 0.6, lighter(berries, 0.7))]
             for across, up in ((-0.3, -0.14), (-0.1, -0.33), (0.02, -0.17), (0.13, -0.34), (0.3, -0.17)) if berries]
    return clipped(rect(x - width, y - width, 2 * width, width, "#000"), leaves, fruit)


def trunk(x, y, height, width, bark, lean=0):
    """A trunk with flaring roots and two boughs, whose top lies `lean` to the right of its foot."""
    half, top = width / 2, -height
    outline = (f"M{-width * 1.1} 0Q{-half} {-width * 0.2} {-half} {-width * 1.3}"
               f"Q{-half * 0.7} {top * 0.6} {lean - half * 0.6} {top}H{lean + half * 0.6}"
               f"Q{half * 0.7} {top * 0.6} {half} {-width * 1.3}Q{half} {-width * 0.2} {width * 1.1} 0Z")
    boughs = [path(tapered([(lean * 0.3, top * start, half), (lean * 0.5 + side * height * 0.17, top * (start + 0.15),
                                                              half * 0.8),
                            (lean + side * height * 0.28, top * (start + 0.42), half * 0.45)]), tone)
              for side, start, tone in ((-1, 0.52, bark), (1, 0.42, darker(bark, 0.13)))]
    shade = path(f"M{half * 0.7} 0Q0 {top * 0.3} {lean * 0.7} {top * 0.72}L{-width * 2} {top * 0.8}V{top}"
                 f"H{width * 3}V0Z", darker(bark, 0.13))
    grain = stroke(f"M{-half * 0.45} {top * 0.1}q1 {top * 0.08} .5 {top * 0.16}m1.5 {top * 0.08}v{top * 0.09}",
                   lighter(bark, 0.18), width * 0.08)
    return transform(boughs, path(outline, bark), clipped(path(outline, "#000"), shade), grain, at=(x, y))


def tree(x, y, height, colour, bark, seed=0, contrast=1):
    """A broad-leaved tree, about 0.8 of its height wide."""
    chance = random.Random(seed)
    lean, side = chance.uniform(-0.05, 0.05) * height, chance.choice((-1, 1))

    def clump(across, up, size, tone):
        return foliage(x + lean + side * across * height, y - (up + chance.uniform(-0.02, 0.02)) * height,
                       size * height, size * height * 0.76, tone, chance.randrange(999), contrast)

    return [clump(0, 0.6, 0.3, mix(colour, LEAF_SHADOW, 0.22 * contrast)),
            trunk(x, y, height * 0.66, height * 0.085, bark, lean),
            clump(0.02, 0.8, 0.26, colour), clump(-0.22, 0.66, 0.21, colour), clump(0.22, 0.62, 0.2, colour),
            clump(0.01, 0.64, 0.14, colour)]


def fir(x, y, height, colour, contrast=1):
    """A spruce of four skirts, about half as wide as it is high."""
    shade = mix(colour, LEAF_SHADOW, 0.18 * contrast)

    def skirt(top, hem, half):
        sweep = f"M0 {top}Q{half * 0.4} {hem - 10} {half} {hem - 2}Q{half * 0.8} {hem + 3} {half * 0.4} {hem}"
        other = f"Q{-half * 0.8} {hem + 3} {-half} {hem - 2}Q{-half * 0.4} {hem - 10} 0 {top}Z"
        return [path(f"{sweep}Q0 {hem + 5} {-half * 0.4} {hem}{other}", colour),
                path(f"{sweep}Q{half * 0.15} {hem - 10} 0 {top}Z", shade)]

    skirts = [skirt(*sizes) for sizes in ((-52, -12, 27), (-68, -33, 22), (-84, -53, 17), (-100, -72, 11))]
    return transform(rect(-3, -14, 6, 14, shade), skirts, at=(x, y), scale=height / 100)


def tuft(x, y, height, colour):
    """A few blades of grass."""
    blades = "M-4 0Q-4-4-7.5-7Q-3-6-1.5-2.5Q-2-7 0-10Q2-6 1.5-2.5Q3.5-6 7.5-7.5Q4.5-4 4 0Z"
    return transform(path(blades, colour), at=(x, y), scale=height / 10)


def fern(x, y, length, turn, colour):
    """One frond, which bows further the way it is turned."""
    bow = 1 if turn >= 0 else -1
    spine = [(x, y), polar(x, y, length * 0.55, turn), polar(x, y, length, turn + bow * 20)]
    shares = [i / 9 for i in range(2, 10)]
    return [path(tapered([(*point, width) for point, width in zip(spine, (2, 1.5, 0.8))]), colour),
            [leaf(*along(spine, share), length * (0.3 - 0.21 * share), turn + bow * 45 * share + side * 58, colour,
                  plumpness=0.7) for share in shares for side in (-1, 1)]]


def flower(x, y, height, colour=WHITE, heart=GOLD, stem="#3f9a4d", petals=5, lean=0):
    head_x, head_y, size = x + lean, y - height, height * 0.17
    return [stroke(f"M{x:.1f} {y:.1f}Q{x - lean * 0.4:.1f} {y - height / 2:.1f} {head_x:.1f} {head_y:.1f}", stem,
                   height * 0.09),
            leaf(x, y - 1, height * 0.5, -50 if lean > 0 else 50, stem),
            [circle(*polar(head_x, head_y, size * 1.2, i * 360 / petals + lean * 9), size * 4.6 / petals, colour)
             for i in range(petals)], circle(head_x, head_y, size * 0.75, heart)]


def mushroom(x, y, height, cap="#ec5f55", stalk=PAPER, turn=0):
    spots = [ellipse(*spot, stalk) for spot in ((-5.5, -14, 1.8, 1.5), (0.5, -17, 2, 1.4), (6, -13, 1.5, 1.3))]
    return transform(path("M-4 0Q-2-6-2.5-11H2.5Q2.5-5 4 0Q0 1.5-4 0Z", stalk),
                     path("M-2.5-11H2.5Q2.5-5 4 0L1.5 .7Q1.5-6-2.5-8Z", darker(stalk, 0.14)),
                     path("M-11-11C-10-23 10-23 11-11Q11-8.5 0-8.5T-11-11Z", darker(cap, 0.16)),
                     path("M-11-11C-10-22 7-23 9.5-14Q5-9.5-11-11Z", cap), spots,
                     at=(x, y), scale=height / 20, turn=turn)
