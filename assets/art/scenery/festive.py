"""What every level end is dressed in."""

import math

from kit import GOLD, PAPER, WHITE, Sprite, circle, darker, inked, lighter, merged, path, star, stroke, transform

from .outlines import billow

BUNTING = ("#f2606b", GOLD, "#51b0d5", "#f58fc6", "#6fcf6a")
PODIUM_TOP = -32  # where the hero dances


def sparkle(x, y, radius, colour=WHITE, **style):
    """A four-pointed twinkle."""
    rays = path("M0-10C1-2 2-1 10 0C2 1 1 2 0 10C-1 2-2 1-10 0C-2-1-1-2 0-10Z", colour, **style)
    return transform(rays, at=(x, y), scale=radius / 10)


def bunting(start, end, sag, count, phase=0, colours=BUNTING, size=11, line=1.1):
    """Pennants on a string. They flutter once as `phase` goes from 0 to 1; a `line` of 0 leaves out the ink."""
    (left, left_y), (right, right_y) = start, end

    def pennant(i):
        share, half = (i + 1) / (count + 1), size * 0.42
        slope = (right_y - left_y + 4 * sag * (1 - 2 * share)) / (right - left)
        tip, colour = size * 0.16 * math.sin(math.tau * phase + i * 1.3), colours[i % len(colours)]
        cloth = path(f"M{-half} 0H{half}Q{half * 0.6} {size * 0.6} {tip:.2f} {size}"
                     f"Q{-half * 0.6} {size * 0.6} {-half} 0Z", colour)
        place = (left + (right - left) * share, left_y + (right_y - left_y) * share + 4 * sag * share * (1 - share))
        return transform(inked(cloth, width=line), circle(0, size * 0.34, size * 0.1, lighter(colour, 0.7)),
                         at=place, turn=math.degrees(math.atan(slope)))

    string = f"M{left} {left_y}Q{(left + right) / 2} {(left_y + right_y) / 2 + 2 * sag} {right} {right_y}"
    return [stroke(string, width=line) if line else stroke(string, PAPER, 0.8), [pennant(i) for i in range(count)]]


def flag_pole(x, y, height, colour=PAPER, stripe=BUNTING[0]):
    """A striped pole with a golden star on top."""
    shaft, top = f"M{x} {y}v{-height}", y - height
    return [stroke(shaft, width=6.4), stroke(shaft, colour, 3.4),
            path(shaft, "none", stroke=stripe, stroke_width=3.4, stroke_dasharray="5 6"),
            inked(star(x, top - 4, 7.5, 4, GOLD), width=1.4), circle(x - 1.3, top - 5.3, 1.1, WHITE)]


def winners_arch(phase, stripe=BUNTING[0], colours=BUNTING):
    """Two poles behind a podium, with bunting high enough to dance under."""
    return [bunting((-53, -110), (53, -110), 5, 8, phase, colours),
            [flag_pole(x, -8, 106, stripe=stripe) for x in (-53, 53)]]


def rosette(x, y, radius=10, colour=BUNTING[0]):
    """A winner's ribbon."""
    tails = [transform(path("M-3.5 0V17L0 14L3.5 17V0Z", darker(colour, 0.1)), turn=turn) for turn in (-24, 24)]
    return transform(inked(tails, width=1.2), merged(path(billow(0, 0, 10, 10, 11), colour), width=1.2),
                     circle(0, 0, 6.6, PAPER), inked(star(0, 0.3, 5.4, 2.7, GOLD), width=0.7, colour="#c98a1c"),
                     at=(x, y), scale=radius / 10)


def podium_sprite(name, group, drawing, frames=4):
    """A level end. `drawing(phase)` keeps within 72 of its centre, 128 above the ground and 10 below."""
    return Sprite(name, group, (144, 138), [drawing(i / frames) for i in range(frames)], origin=(72, 128),
                  mask=(-55, PODIUM_TOP, 55, 0))
