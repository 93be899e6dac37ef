"""Effects of play and of the menus. The tuned ones share C major, so any two may sound together."""

from functools import partial

from .clip import mix
from .foley import (boing, cymbal, engine, flip, footstep, honk, hoof, munch, pop, repeated, slide, sparkle, thud,
                    whoosh)
from .instruments import drum, play
from .mouth import Speaker, sing
from .waves import noise, tone

CUSTOMER = Speaker(240, 1.3, softness=0.75)
GALLOP = 0.4  # Seconds a stride.
STRIDES = 4


def button_press():
    return pop(520) + play("marimba", "G5", 0.08).cut(0, 0.2).faded(fall=0.1).db(-3)


def place_card():
    return mix([(0, flip()), (0.06, thud(190, 0.14)), (0.06, play("marimba", "C4+G4").db(-3))])


def cards_appear():
    return repeated(flip, 4, 0.07).db(-3) + play("harp", "C5 E5 G5 C6", 0.07, hold=0.2)


def placed():
    return thud(220, 0.1).db(-5) + play("marimba", "E5 G5", 0.08, hold=0.2)


def gold_placement():
    chime = play("glockenspiel", "G5 C6 E6 G6", 0.055, hold=0.2).db(-5) + sparkle("G5 C6 E6 G6+C6")
    return (chime + thud(220, 0.1).db(-6)).cut(0, 0.85).faded(fall=0.55)


def wrong():
    """Two round, low notes: a shake of the head, never a buzzer."""
    return play("marimba", "E4 C4", 0.16, hold=0.25) + play("clarinet", "E4 C4", 0.16, hold=0.18).db(-9)


def collect():
    """Short, because stars come several a second."""
    return (play("celesta", "G6 C7", 0.045) + pop(900).db(-12)).cut(0, 0.36).faded(fall=0.28)


def puzzle_win():
    """Brief and bright, to make way for the solution sound that starts with it."""
    figure = "G5 C6 E6 C6+G6"
    return (play("marimba", figure, 0.08, 0.3) + play("celesta", figure, 0.08, 0.4)).cut(0, 0.95).faded(fall=0.5)


def level_end():
    """A fanfare that is over as the win music begins, a second and a half in."""
    return mix([
        (0, play("trumpet", "G4 C5 E5 G5 . E5 G5", 0.12, hold=0.65)),
        (0, play("horn", "E4 G4 C5 C5+E4 . C5 E4+C5", 0.12, hold=0.65).db(-4)),
        (0, drum("snare", 6, 0.06).db(-15)),
        (0.72, play("timpani", "C3", 0.5).db(-5)),
        (0.72, cymbal()),
        (0.72, sparkle().db(-4)),
    ]).cut(0, 2.0).faded(fall=0.6)


def jump(pitch):
    return whoosh(0.26, pitch * 1.5, pitch * 5) + slide(0.2, pitch, pitch * 2).shaped(1, 1, 0).db(-4)


def land(pitch):
    return mix([(0, thud(pitch, 0.18)), (0.04, footstep(pitch * 1.4).db(-6))])


def unicorn_jump(notes):
    return hoof() + whoosh(0.45, 600, 2600) + play("harp", notes, 0.05, hold=0.2).db(-2)


def unicorn_land():
    return mix([(0, hoof("A4") + thud(140).db(-4)), (0.08, hoof("D5")), (0.08, sparkle("G6 C7").db(-9))])


def unicorn_run():
    """Three beats and a pause to each stride, with harness bells."""
    beats = [(0.0, hoof("A4").db(-3)), (0.09, hoof("C5").db(-5)), (0.18, hoof("E5")),
             (0.18, drum("sleigh bells").cut(0, 0.2).faded(fall=0.15).db(-17))]
    return mix((stride * GALLOP + time, beat.db(-1.5 * (stride % 2)))
               for stride in range(STRIDES) for time, beat in beats).folded(STRIDES * GALLOP)


def van_start():
    return mix([(0, engine(0.35, 9, 12).db(-2)), (0.25, engine(1.15, 14, 34, 44, 48)), (0.45, honk(440, 0.1).db(-3)),
                (0.62, honk(440, 0.2).db(-3))])


def van_brake():
    return mix([(0, engine(0.7, 42, 26, 12)), (0.25, tone(0.35, 1250, 1050, wobble=(24, 0.02)).shaped(0, 1, 0).db(-11)),
                (0.62, noise(0.3, 3500, 2200).struck().db(-4)), (0.62, boing(130, 0.3).db(-7))])


def balloon_inflate():
    rubber = tone(0.6, 240, 380, 640, overtones=(0.4, 0.25), wobble=(28, 0.02)).shaped(0, 0.6, 1, 0.2).db(-7)
    return (noise(0.6, 700, 2400, sharpness=2).shaped(0.3, 1, 1, 0) + rubber).then(pop(700).db(-4), -0.04)


def treat(phrase):
    """A bite, and a customer's delight."""
    return munch(2, 0.13).db(-5).then(sing(CUSTOMER, phrase, 0.55))


# Each effect with its recipe and its level in dB against the family's: what is heard often is kept quiet.
EFFECTS = {
    "snd_button_press": (button_press, -1),
    "snd_place_card": (place_card, 1),
    "snd_cards_appear": (cards_appear, 0),
    "snd_placed": (placed, 0),
    "snd_gold_placement": (gold_placement, -1),
    "snd_wrong_1": (wrong, -1),
    "snd_collect_1": (collect, -4),
    "snd_puzzle_win": (puzzle_win, -2),
    "snd_sfx_level_end": (level_end, 2),
    "snd_sfx_balloon_inflate": (balloon_inflate, -3),
    "snd_van_start": (van_start, -1),
    "snd_van_brake": (van_brake, -1),
    "snd_peng_step_1": (partial(footstep, 180), -6),
    "snd_peng_step_2": (partial(footstep, 205), -6),
    "snd_peng_step_3": (partial(footstep, 165), -6),
    "snd_peng_step_4": (partial(footstep, 225), -6),
    "snd_jump_hero_1": (partial(jump, 330), -5),
    "snd_jump_hero_2": (partial(jump, 392), -5),
    "snd_jump_hero_3": (partial(jump, 440), -5),
    "snd_land_hero_1": (partial(land, 135), -2),
    "snd_land_hero_2": (partial(land, 155), -2),
    "snd_jump_uni_1": (partial(unicorn_jump, "C5 E5 G5 C6 E6"), -2),
    "snd_jump_uni_2": (partial(unicorn_jump, "D5 G5 A5 D6 G6"), -2),
    "snd_land_uni_1": (unicorn_land, -2),
    "snd_run_loop_uni": (unicorn_run, -10),  # No volume setting scales it.
    "snd_get_treat_1": (partial(treat, "m/0,7,2"), 1),
    "snd_get_treat_2": (partial(treat, "yam/4 yam/7,5*1.4"), 1),
    "snd_get_treat_3": (partial(treat, "nom/7 nom/4 nom/9"), 1),
    "snd_get_treat_4": (partial(treat, "ya/4 mi/11,7*1.8"), 1),
}
