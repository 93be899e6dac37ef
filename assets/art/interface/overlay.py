"""What lies over the game: the settings button, the exit slider, the progress icons, the hand and the speaker."""

from kit import (GOLD, INK, PAPER, WHITE, Sprite, circle, clipped, darker, inked, merged, path, rect, star, stroke,
                 transform)

CORAL = "#f0604d"


def button(colour, *face, radius=15):
    disc = circle(0, 0, radius, colour)
    return [circle(0, 0, radius, darker(colour, 0.22)), clipped(disc, transform(disc, at=(0, -2.5))),
            circle(0, 0, radius, "none", stroke=INK, stroke_width=1.6), transform(face, at=(0, -0.8))]


def gear(colour, hub):
    teeth = [transform(path("M-3.2-6L-2.1-10H2.1L3.2-6Z", colour), turn=60 * i) for i in range(6)]
    return [teeth, circle(0, 0, 7.2, colour), circle(0, 0, 3.2, hub)]


def house():
    return inked(path("M-7-1V8.5H7V-1L0-7Z", WHITE), path("M-10.5 0L0-10L10.5 0Z", "#f0604d"),
                 path("M-2.3 8.5V4.5A2.3 2.3 0 0 1 2.3 4.5V8.5Z", GOLD), width=1.3)


def chevron(colour, width):
    return stroke("M2.5-5.5L-3-0L2.5 5.5", colour, width)


def exit_slider():
    """At rest, the goal, a dot of the track, the knob, and the track's last dot."""
    pointer = [chevron(INK, 6), chevron(WHITE, 3.2)]
    return [[button(PAPER, house()), transform(pointer, at=(-19, 0), scale=0.62)],
            button("#8fdc72", transform(house(), scale=1.25), radius=19),
            inked(circle(0, 0, 3.4, WHITE), width=1.3),
            button(GOLD, stroke("M8 0H-7M-1-7L-8 0L-1 7", INK, 3.8), radius=17),
            pointer]


def task_icons():
    """Open, solved, and solved without a wrong try: each has a shape of its own as well as a colour."""
    return [inked(circle(0, 0, 4.6, WHITE, fill_opacity=0.6), width=1.4),
            [inked(circle(0, 0, 6, "#8fdc72"), width=1.4), stroke("M-2.8 .2L-.8 2.3L2.9-2.2", INK, 1.6)],
            [inked(star(0, 0.4, 7.6, 4.2, GOLD), width=1.3), circle(-1.2, -1.2, 1.2, WHITE, opacity=0.8)]]


def hand(pressing):
    """A white glove, with its fingertip on the origin."""
    knuckles = 11 if pressing else 14
    palm = ("M-3.8 0H17.5V8C17.5 14 14 16 13.5 19H0C-2 15-8 12-11 5.5C-12.5 1.5-8 0-3.8 6Z")
    glove = [rect(-3.8, 0, 7.6, knuckles + 6, WHITE, 3.8),
             transform([circle(6.5, -0.5, 3.4, WHITE), circle(11, 0.5, 3.2, WHITE), circle(14.8, 2, 2.9, WHITE),
                        path(palm, WHITE)], at=(0, knuckles))]
    details = [path("M17.5 5V8C17.5 14 14 16 13.5 19H0L-2 16.5C10 18 15 13 17.5 5Z", "#d9d4ea"),
               stroke("M3.8-2V3M9-1.5V3.5M13.3 0V4M-3.8 4V8", INK, 1.1),
               inked(rect(-2, 18, 17.5, 6, "#f0604d", 2.5))]
    rays = [transform(stroke("M0-7V-10.5", INK, 4), stroke("M0-7V-10.5", GOLD, 2), at=(0, 3), turn=turn)
            for turn in (-80, -40, 0, 40, 80)]
    return [pressing and rays, merged(glove, width=1.9), transform(details, at=(0, knuckles))]


def pointer():
    """The child's own pointer: a plump coral arrow with a star, as unlike the white glove of the hints as can be.
    Its tip is on the origin, and a white rim keeps it clear on any ground."""
    arrow = ("M0 0.5Q0-1 1.2 0L17 13.2Q18.2 14.3 16.6 14.5L10.8 15.1L14.3 22.4Q14.9 23.8 13.5 24.4L11.4 25.3"
             "Q10 25.9 9.4 24.5L6.2 17.3L2 21.4Q0.8 22.5 0.4 21Z")
    shade = "M17 13.2Q18.2 14.3 16.6 14.5L10.8 15.1L14.3 22.4Q14.9 23.8 13.5 24.4L11.4 25.3L12.6 23L8.6 14.2L15 13.2Z"
    return [stroke(arrow, WHITE, 5.2),
            path(arrow, CORAL),
            path(shade, darker(CORAL, 0.2)),
            stroke("M2.2 4.2V15.8", WHITE, 1.5, opacity=0.75),
            star(6.4, 11, 3.3, 1.5, WHITE),
            path(arrow, "none", stroke=INK, stroke_width=1.6, stroke_linejoin="round")]


def speaker():
    """White with an ink line, 26 wide, so that it shows on any ground."""
    waves = "M4.5-4Q7.5 0 4.5 4M8.5-8Q14.5 0 8.5 8"
    return [stroke(waves, INK, 4.8), stroke(waves, WHITE, 2.3),
            merged(path("M-12-4H-7L0-10V10L-7 4H-12Z", WHITE), width=1.3)]


def save_mark():
    """The cog's badge while progress cannot be saved: a round gold sign with a plump ink stroke and dot, for the grown-up
    to notice and nothing for a child to fear. The settings' own line about it starts with the same."""
    disc = circle(0, 0, 6.2, GOLD)
    return [circle(0, 0, 6.2, darker(GOLD, 0.2)), clipped(disc, transform(disc, at=(0, -1.2))),
            circle(-2.2, -2.6, 1.3, WHITE, opacity=0.7), circle(0, 0, 6.2, "none", stroke=INK, stroke_width=1.4),
            stroke("M0-3.3V0.6", INK, 2.3), circle(0, 3.1, 1.25, INK)]


def sprites():
    yield Sprite("spr_icon_settings", "common", (34, 34),
                 [merged(gear(WHITE, INK)), button(PAPER, gear("#5a4a72", PAPER))])
    yield Sprite("spr_icon_save_mark", "common", (16, 16), [save_mark()])
    yield Sprite("spr_icon_exit", "common", (48, 42), exit_slider())
    yield Sprite("spr_task_icon", "common", (18, 18), task_icons())
    hands = [transform(hand(pressing), scale=0.68) for pressing in (False, True)]  # any larger hides what it carries
    yield Sprite("spr_mouse", "common", (26, 36), hands, origin=(11, 8))
    yield Sprite("spr_pointer", "common", (26, 34), [pointer()], origin=(5, 5))
    yield Sprite("spr_speaker_icon", "common", (36, 30), [transform(speaker(), scale=1.2)])
    yield Sprite("spr_speaker_icon_small", "common", (22, 18), [transform(speaker(), scale=0.72)])
    yield Sprite("spr_tint", "common", (8, 8), [rect(-4, -4, 8, 8, WHITE)])
    yield Sprite("spr_trans", "common", (2, 2), [""])
