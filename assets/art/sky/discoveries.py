"""Rainbows, and what floats among them."""

from kit import GOLD, WHITE, circle, clipped, ellipse, lighter, path, rect, star, stroke, transform
from scenery import flower

RAINBOW = ("#ff9db5", "#ffc396", "#fff0a0", "#aeeab8", "#9fd8fa", "#c3aef7")


def rainbow(x, y, radius, band, haze=0):
    """An arch on (x, y), each of whose colours is `band` wide."""
    def arc(reach, colour):
        return path(f"M{x - reach} {y}a1 1 0 0 1 {2 * reach} 0", "none", stroke=colour, stroke_width=band + 0.4)

    return [arc(radius - i * band, lighter(colour, haze)) for i, colour in enumerate(RAINBOW)]


def castle(x, y):
    wall, shade, roof = "#fff4fb", "#eddcf6", "#c6aaf0"

    def tower(across, height, half):
        peak = -height - half * 3.2
        return [rect(across - half, -height, 2 * half, height, wall),
                rect(across + half * 0.3, -height, half * 0.7, height, shade),
                path(f"M{across - half - 2} {-height}Q{across - 2} {-height - half} {across} {peak}"
                     f"Q{across + 2} {-height - half} {across + half + 2} {-height}Z", roof),
                path(f"M{across} {peak + 1}v-7l7 2.5l-6.3 2Z", "#ffa9c6"),
                rect(across - 1.5, 5 - height, 3, 6, roof, 1.5)]

    battlements = [rect(across, -27, 4, 5, wall) for across in range(-23, 22, 7)]
    return transform(tower(-13, 48, 5), tower(14, 54, 5), tower(0, 66, 7), rect(-26, -23, 52, 23, wall), battlements,
                     tower(-29, 34, 6), tower(29, 34, 6), rect(-5, -17, 10, 22, "#f7b9d6", 5), at=(x, y))


def balloon(x, y, size, colour):
    envelope = "M-5 20C-9 13-18 8-18-4C-18-27 18-27 18-4C18 8 9 13 5 20Z"
    gores = clipped(path(envelope, "#000"), ellipse(0, -1, 12, 24, "#fffaf0"), ellipse(0, -1, 4.5, 24, colour),
                    path("M10-22Q20 4-2 21H20V-22Z", "#8a6bc9", opacity=0.14))
    return transform(stroke("M-4 20l1 7M4 20l-1 7", "#c9a3a8", 0.7), path(envelope, colour), gores,
                     rect(-4.5, 26, 9, 6, "#e5b591", 2), at=(x, y), scale=size)


def island(x, y, size, seed):
    """A scrap of meadow adrift, with a candyfloss tree."""
    rock = "M-30 0Q-26 14-15 16Q-10 32 0 36Q8 30 12 20Q26 16 30 0Z"
    turf = "M-33 0C-30-8 30-8 33 0Q31 7 24 3Q18 10 11 4Q3 10-4 4Q-12 10-18 3Q-29 8-33 0Z"
    crown = [path(blob, tone) for blob, tone in (
        ("M-22-26C-34-30-28-46-18-44C-16-58 4-58 6-46C20-46 20-28 9-26Q-6-20-22-26Z", "#f9a9d0"),
        ("M-24-33C-29-38-25-46-18-44C-16-58 4-58 6-46C6-36-4-36-8-38Q-14-29-24-33Z", "#ffc8e2"))]
    return transform(path(rock, "#c9b2ea"), path("M8 0Q8 22 0 36Q8 30 12 20Q26 16 30 0Z", "#b8a0e2"),
                     stroke("M-6-4Q-8-16-6-28", "#c99bb0", 3.4), crown, path(turf, "#b5ecc6"),
                     flower(16, -3, 10, WHITE, GOLD, "#86d3a8"), at=(x, y), scale=(size * (-1) ** seed, size))


def sleeping_moon(x, y):
    return transform(path("M4-18A18 18 0 1 0 17 7A14.5 14.5 0 0 1 4-18Z", "#fff5bd"),
                     stroke("M-12 0q2.5 2.5 5 0M-5 9q3 2 5 0", "#d9ab8c", 1), circle(-11, 6, 2.2, "#ffd0c0"), at=(x, y))


def plump_star(x, y, radius, colour):
    return star(x, y, radius, radius * 0.55, colour, stroke=colour, stroke_width=radius * 0.35, stroke_linejoin="round")


def star_wand(x, y, height, colour):
    """A star that grows on a stalk, as flowers do lower down."""
    return [stroke(f"M{x:.1f} {y}q-2 {-height / 2:.1f} 0 {-height:.1f}", "#c9b6f0", 1.1),
            plump_star(x, y - height, 4, colour)]
