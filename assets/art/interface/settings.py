"""The values of the settings screen, which lie on near black."""

from interface.overlay import speaker
from kit import GOLD, INK, WHITE, Sprite, circle, clipped, ellipse, path, rect, star, stroke, text, transform
from spelling.tiles import BRICKS, block

FLAG_WIDTH, FLAG_HEIGHT = 42, 28


def flag(*field):
    """`field` is drawn from the flag's top left corner."""
    cloth = rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, "none", 4, stroke=WHITE, stroke_width=1.2)
    return transform(clipped(rect(0, 0, FLAG_WIDTH, FLAG_HEIGHT, WHITE, 4), field), cloth,
                     at=(-FLAG_WIDTH / 2, -FLAG_HEIGHT / 2))


def british_flag():
    red, saltire, cross = "#dc2f40", "M0 0L42 28M42 0L0 28", "M21 0V28M0 14H42"
    return flag(rect(0, 0, 42, 28, "#23418f"), stroke(saltire, WHITE, 5.6),
                clipped(path("M21 14H42V28ZV28H0ZH0V0ZV0H42Z", WHITE), stroke(saltire, red, 3.7)),
                stroke(cross, WHITE, 9.2), stroke(cross, red, 5.6))


def american_flag():
    stripe = FLAG_HEIGHT / 13
    stars = [star(1.9 + 1.5 * column, 1.9 + 1.45 * row, 0.9, 0.4, WHITE)
             for row in range(9) for column in range(row % 2, 11, 2)]
    return flag(rect(0, 0, 42, 28, WHITE), [rect(0, i * stripe, 42, stripe, "#dc2f40") for i in range(0, 13, 2)],
                rect(0, 0, 18.6, 7 * stripe, "#23418f"), stars)


def swedish_flag():
    return flag(rect(0, 0, 42, 28, "#1c72b8"), stroke("M15.7 0V28M0 14H42", "#fecc02", 5.5))


def little_tiles(letters, baseline):
    return [transform(block(*BRICKS[i]), text(letter, 0, baseline, 40, INK), at=((i - (len(letters) - 1) / 2) * 26, 0),
                      scale=0.48) for i, letter in enumerate(letters)]


def volume(level):
    def bar(i):
        height = 6 + 1.8 * i
        return rect(-24 + 6.6 * i, 11 - height, 4.6, height, GOLD if i < level else "#5b5566", 1.8)

    note = [ellipse(-39, 7, 4.4, 3.5, WHITE), stroke("M-35.6 7V-9Q-34-4-30-3", WHITE, 2)]
    return [note, level == 0 and stroke("M-43-8L-29 10", "#ff6a58", 2.4), map(bar, range(10))]


def erased_things():
    """A bin, then what goes into it: two cards, a character and a hat. The game tints them red."""
    def card(face, turn):
        return transform(rect(-7, -10, 14, 20, WHITE, 2.5), face, rect(-4.5, 5, 9, 2, INK, 1), turn=turn)

    return [[path("M-7-5H7L5.5 11H-5.5Z", WHITE), stroke("M-8-8H8M-2.5-8V-11H2.5V-8", WHITE, 2),
             stroke("M-3-2L-2.5 8M0-2V8M3-2L2.5 8", INK, 1.2)],
            card(star(0, -2.5, 5.2, 2.4, INK), -7),
            card(path("M0 2C-9-4-3-9 0-5C3-9 9-4 0 2Z", INK), 7),
            [[circle(x, -6, 3.6, WHITE) for x in (-5.8, 5.8)], circle(0, 2, 8.8, WHITE),
             [circle(x, 0, 1.3, INK) for x in (-3.5, 3.5)], ellipse(0, 3.2, 1.8, 1.3, INK),
             stroke("M-3 6Q0 8.5 3 6", INK, 1.1)],
            [path("M-6.5-10H6.5L5.5 7H-5.5Z", WHITE), rect(-7, 2, 14, 2.6, INK), stroke("M-8 8H8", WHITE, 3)]]


def step_button(direction):
    return transform(circle(0, 0, 13, "#5b5566"), circle(0, -1, 12, "#7b7489"),
                     stroke("M-2-6.5L4-1L-2 4.5", WHITE, 3.2), scale=(direction, 1))


def sprites():
    speaker_plus_letter = [[transform(speaker(), at=(-24, 0), scale=1.2), stroke("M-2 0H6M2-4V4", WHITE, 2.2),
                            transform(little_tiles(letter, baseline), at=(25, 0))]
                           for letter, baseline in (("A", 11.5), ("a", 10.5))]
    yield Sprite("spr_flags", "common", (46, 32), [british_flag(), american_flag(), swedish_flag()])
    yield Sprite("spr_speaker_plus_letter", "common", (84, 30), speaker_plus_letter)
    yield Sprite("spr_letter_icon", "common", (80, 28), [little_tiles("ABC", 11.5), little_tiles("abc", 10.5)])
    yield Sprite("spr_volume_icon", "common", (90, 26), list(map(volume, range(11))))
    yield Sprite("spr_erase_data", "common", (19, 26), erased_things())
    yield Sprite("spr_button_gray_arrow", "common", (28, 28), [step_button(-1), step_button(1)])
