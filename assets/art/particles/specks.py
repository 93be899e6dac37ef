"""Particles. Those that the game tints are white, and each is sized for the scales that its types give it."""

import math

from kit import (WHITE, ContactSheet, Sprite, circle, ellipse, lighter, linear, path, radial, rect, star, stroke,
                 transform)
from scenery import BUNTING, billow, blob, glow, heart, leaf, polar, scatter, shaded, sparkle

TWINKLE = (0.45, 0.8, 1, 0.85, 0.6, 0.3)  # a sparkle's size over its life


def particle(name, size, frames):
    return Sprite(f"spr_part_{name}", "common", (size, size), frames)


def sparkles():
    yield particle("1", 14, [[glow(0, 0, 6 * size, WHITE, 0.55), sparkle(0, 0, 6.8 * size)] for size in TWINKLE])
    yield particle("1b", 14, [[glow(0, 0, 6 * size, WHITE, 0.5), sparkle(0, 0, 6.5 * size),
                               transform(sparkle(0, 0, 4 * size), turn=45)] for size in TWINKLE])
    yield particle("2", 26, [[glow(0, 0, 13 * size, WHITE, 0.6), star(0, 0, 10 * size, 4.6 * size, WHITE)]
                             for size in TWINKLE[1:]])
    yield particle("3", 10, [[glow(0, 0, 5, WHITE, 0.7), circle(0, 0, radius, WHITE)] for radius in (2.6, 3, 2.8, 2.3)])


def puff(seed):
    outline = billow(0, 0, 15, 14, 7, seed, 0.55)
    return path(outline,
                radial((0.35, WHITE), (0.75, "#f4f1f8", 0.9), (1, "#e4e0ee", 0.55), centre=(0.44, 0.42), radius=0.6))


def splat(spread):
    drops = [circle(*polar(0, 0, 5 + 4 * spread, turn), 1.9 - spread * 0.7, WHITE) for turn in (10, 85, 150, 215, 300)]
    return [path(blob(0, 0, 4.6, 4.6, 3, 10, 0.3), WHITE), drops]


def debris():
    yield particle("4", 36, [puff(seed) for seed in range(4)])
    yield particle("ash", 8,
                   [[path(blob(0, 0, 2.8, 2, seed, 5, 0.25), colour), circle(-0.4, -0.3, 1, lighter(colour, 0.45))]
                              for seed, colour in enumerate(("#ffd45e", "#ff9a45", "#e5684f", "#9b8496", "#7d6f85"))])
    yield particle("splat", 22, [splat(i / 3) for i in range(4)])
    yield particle("dirt", 12, [shaded(blob(0, 0, 4.4, 3.6, seed, 6, 0.22), "#9a6740", 1.4) for seed in range(4)])
    yield particle("mud", 16,
                   [[shaded(blob(0, 0, 5.4, 6, seed, 7, 0.18), "#7b5238", 1.6), ellipse(-2, -2.4, 1.4, 1, "#c39a74")]
                               for seed in range(4)])


def golden_flash(age):
    """The shape of a letter tile, spreading."""
    half = 27 + 13 * age ** 0.6
    return [rect(-half, -half, 2 * half, 2 * half, "#ffe36e", 11 + 5 * age, stroke=WHITE, stroke_width=4 - 2.5 * age),
            [sparkle(*polar(0, 0, half * 1.38, turn), 7 - 3 * age) for turn in range(45, 360, 90)]]


def unlock_tokens():
    """What bursts from a newly won card: a leaf, a gem, a heart, a shell and a wisp, after the worlds."""
    shell = "M-2.5 6L-7-1C-7-9 7-9 7-1L2.5 6Z"
    tokens = (leaf(0, 7.5, 15, 0, "#7fd65a", "#3f9a4d"),
              [path("M-4-5H4L7-1L0 7L-7-1Z", "#ffa94a"), path("M-4-5H4L3-1L0 7L-3-1Z", "#ffdc7a")],
              shaded(heart(0, 0, 14), "#ff86b8", 1.4),
              [path(shell, "#ffd9b0"), stroke("M0 5V-5M-1.5 5L-4-3M1.5 5L4-3", "#ee9d7c", 0.9)],
              [glow(0, 0, 8, "#75ff88", 0.8), star(0, 0, 6.5, 3.2, "#c9ffc4")])
    return [particle(f"unlock_{i + 1}", 16, [token]) for i, token in enumerate(tokens)]


def confetti():
    def scraps(colour):
        return ([path("M-6-3Q0-5 6-3V3Q0 1-6 3Z", colour),
                 path("M2-3.9Q4-3.7 6-3V3Q4 2.3 2 2.1Z", lighter(colour, 0.35))],
                stroke("M-7 2q2-7 4.6-2t4.6 0t4.6-2", colour, 2.4), circle(0, 0, 3.6, colour))

    return Sprite("spr_confetti", "common", (18, 12),
                  [scrap for colour in (*BUNTING, "#a985f0") for scrap in scraps(colour)])


def travel_streak():
    """The level menu shows it at about a twentieth of this size."""
    streak = linear((0, WHITE, 1), (0.3, WHITE, 0.9), (1, WHITE, 0), end=(1, 0))
    frames = [path(f"M-300-16L{tail} -3V3L-300 16a16 16 0 0 1 0-32Z", streak) for tail in (318, 120)]
    return Sprite("spr_part_menu_travel", "common", (640, 36), frames, soft=True)


def mote():
    """A speck of pollen that lies off its origin, so that it wheels about as the game turns it."""
    return Sprite("spr_fake_part_1", "common", (48, 48), [[glow(14, 0, 9, WHITE, 0.7), circle(14, 0, 2.2, WHITE),
                                                           glow(-12, 10, 5, WHITE, 0.7), circle(-12, 10, 1.2, WHITE)]])


def sprites():
    flash = particle("brick_turn_golden", 92, [golden_flash(i / 5) for i in range(6)])
    return [*sparkles(), *debris(), flash, *unlock_tokens(), confetti(), travel_streak(), mote()]


def contact_sheets(art):
    """Each particle strewn at the scales that the game gives it."""
    scales = {"part_1": (0.3, 2), "part_1b": (0.3, 1.1), "part_2": (0.1, 0.5), "part_3": (0.25, 1.5),
              "part_4": (0.2, 1),
              "part_ash": (0.25, 1.5), "part_splat": (0.25, 1.1), "part_dirt": (0.5, 1.2), "part_mud": (0.4, 1),
              "confetti": (0.4, 0.9), "part_menu_travel": (0.025, 0.075), "fake_part_1": (0.7, 1),
              **{f"part_unlock_{i}": (0.5, 1) for i in range(1, 6)}}
    swarms = [transform([art.place(f"spr_{name}", x, y, i, scale=least + (most - least) * size,
                                   turn=i * 67 * (most > 0.1))
                         for i, (x, y, size) in enumerate(scatter(80, 0, 70, 14))],
                        at=(10 + cell % 6 * 105, 14 + cell // 6 * 105))
              for cell, (name, (least, most)) in enumerate(scales.items())]
    flash = art.place("spr_part_brick_turn_golden", 580, 264, 5, opacity=0.35)
    yield ContactSheet("particles", (640, 320), [rect(0, 0, 640, 320, "#5f93a8"), swarms, flash])
