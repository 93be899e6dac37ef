"""Small things for a child to find in the woods."""

from kit import GOLD, INK, PAPER, circle, darker, ellipse, lighter, path, rect, stroke, transform
from scenery import blob, foliage, leaf, tapered

PLANK = "#e9d3a4"


def windmill(x, y):
    sails = [transform(rect(-0.5, -19, 1, 19, "#a9bfc4"), rect(0.5, -19, 5, 14, "#f7fbf4"), turn=20 + 90 * i)
             for i in range(4)]
    return transform(path("M-9 0L-5-26H5L9 0Z", "#f1eedd"), path("M3 0L2-26H5L9 0Z", "#d9e2d8"),
                     path("M-7-25Q0-39 7-25Z", "#e0aaa4"), rect(-2, -10, 4, 10, "#b5c4c2", 2),
                     transform(sails, at=(0, -26)), at=(x, y))


def birch(x, y, height, seed):
    stem = tapered([(0, 0, 9), (3, -height * 0.4, 7), (-1, -height * 0.8, 4)])
    marks = stroke("M-3-16h3M3-30h2.5M-.5-44h3M3.5-58h2M0-70h2.5", "#8a9489", 1.4)
    crown = [foliage(across, -height * up, size, size * 0.85, "#aad95f", seed + i, 0.9)
             for i, (across, up, size) in enumerate(((0, 0.87, 25), (-16, 0.71, 23), (17, 0.65, 22)))]
    return transform(path(stem, "#f6f3e4"), marks, crown, at=(x, y))


def apple(x, y):
    return [circle(x, y, 3.8, "#ee6259"), circle(x - 1.2, y - 1.2, 1.1, "#ffb5a3"), leaf(x, y - 3, 4.5, 40, "#3f9a4d")]


def gnome_door(x, y):
    window = [circle(1, -38, 4.4, "#7b573f"), circle(1, -38, 3.2, "#ffe58a"), stroke("M1-41v6M-2-38h6", "#7b573f", 0.8)]
    return transform(path("M-7.5 0V-13A7.5 7.5 0 0 1 7.5-13V0Z", "#7b573f"),
                     path("M-6 0V-13A6 6 0 0 1 6-13V0Z", "#e2675a"), stroke("M-2-18V0M2-18V0", "#c9544f", 0.6),
                     circle(3.6, -8, 1, GOLD), window, at=(x, y))


def bird_house(x, y):
    bird = [path("M-4 0L-9-4L-3-4Z", "#4f9fd8"), circle(0, -3.5, 4, "#62b4ea"), circle(1.4, -2.2, 2.2, "#ffe9a8"),
            path("M3.5-5.5l3 1l-3 1Z", "#f5a52f"), circle(1.8, -5, 0.7, INK)]
    return transform(path("M-8 9L-9-5L0-13L9-5L8 9Z", "#f7d977"), path("M4 9L5-9L9-5L8 9Z", "#e5bd5e"),
                     stroke("M-11-4L0-14L11-4", "#e2675a", 3), circle(0, -1, 3.2, "#6b4a3a"),
                     stroke("M-9 9.5H20", "#7b573f", 1.8), transform(bird, at=(16, 8.6)), at=(x, y))


def fence(x, y):
    posts = [path(f"M{i * 15} 0v-22l3-4l3 4v22Z", PLANK, transform=f"rotate({turn} {i * 15} 0)")
             for i, turn in enumerate((-3, 1, -1, 4))]
    return transform(stroke("M-4-17L56-16M-4-9H55", darker(PLANK, 0.14), 2.6), posts, at=(x, y))


def burrow(x, y):
    """A rabbit asleep beside its carrot."""
    fur = "#ead8c0"
    rabbit = [circle(15, 5, 3.6, PAPER), ellipse(4, 5, 12, 8, fur), leaf(-11, 1, 16, 18, fur, "#eeb0a8", 0.6),
              leaf(-9, 1, 17, 52, lighter(fur), "#eeb0a8", 0.6), ellipse(-10, 5, 7.5, 6.4, lighter(fur, 0.2)),
              stroke("M-13 4q1.6 1.6 3.2 0", "#6b4a3a", 0.8), circle(-17, 6, 1, "#e58f95")]
    carrot = [leaf(-22, 6, 7, -10, "#6fb45a"), path("M-24 5l4 1l-3 8q-1.5-3-1-9Z", "#ee9445")]
    return transform(stroke("M20 2C44 4 38-24 58-38", "#835638", 11), path(blob(0, 0, 32, 17, 4, 8, 0.05), "#835638"),
                     ellipse(0, 12, 23, 3.4, "#cfa65c"), rabbit, carrot, at=(x, y))


def worm(x, y):
    body = "M-14 4q4-8 8-2t8 0t8-6"
    return transform(stroke("M-34 8Q-22 10-14 4", "#956440", 5), stroke(body, "#eba199", 4.4),
                     circle(10.4, -4.6, 0.7, INK), at=(x, y))


def ammonite(x, y):
    spiral = "M0 0a1.5 1.5 0 0 1 3 0a3.5 3.5 0 0 1-7 0a5.5 5.5 0 0 1 11 0"
    return transform(circle(0.5, 0, 9, "#c9a47a"), stroke(spiral, "#a17450", 1.2), at=(x, y), turn=30)
