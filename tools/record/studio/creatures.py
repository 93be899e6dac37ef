"""The animals of the solution stories, and the sulky monster."""

import random

from .foley import REED, repeated
from .mouth import Speaker, sing
from .waves import band, noise, tone

MONSTER = Speaker(105, 0.85, softness=0.5, growl=0.4, breath=0.1)
STRONGMAN = Speaker(130, 1.0, softness=0.5, growl=0.15)
DOG = Speaker(300, 1.15, softness=0.4, growl=0.5, breath=0.3)
CAT = Speaker(520, 1.6, softness=0.4, twang=5)
HEN = Speaker(390, 1.5, softness=0.3, growl=0.3, twang=8)
PIG = Speaker(170, 1.25, softness=0.3, growl=0.7, twang=8)
SEAL = Speaker(270, 1.0, softness=0.3, growl=0.5, twang=5)
FOX = Speaker(600, 1.5, softness=0.45, breath=0.15)
FROG = Speaker(120, 1.2, softness=0.3, growl=0.3, quaver=(32, 0.5), bleat=0.9)
ANT = Speaker(700, 1.9)


def monster(phrase, seconds):
    """The monster's say, in the notation of mouth.py."""
    return sing(MONSTER, phrase, seconds).db(1)


def snore():
    """In with a rumble, out with a whistle: 1.1 seconds."""
    rumble = (sing(MONSTER, "o/-7,-4", 0.55) + noise(0.55, 500, 800).db(-6)).fluttering(26, 0.85).shaped(0, 1, 1, 0)
    return rumble.then(tone(0.5, 1300, 1100, 750).shaped(0, 1, 0.5, 0).db(-9), 0.05)


def sniff(times=3):
    return repeated(lambda: noise(0.1, 1800, 3400, sharpness=2).shaped(0, 1, 0), times, 0.15).db(-2)


def gulp():
    return tone(0.2, 420, 170, 150, 380, overtones=(0.4,)).shaped(1, 0.3, 1, 0).db(5)


def bark(times=2):
    return repeated(lambda: sing(DOG, "wauf/3,7,-3", 0.2), times, 0.27).db(1)


def meow(seconds=0.6):
    return sing(CAT, "miEau/0,6,4,-2", seconds)


def purr(seconds):
    return noise(seconds, 300, 380, 280).fluttering(24).shaped(0, 1, 0.5, 1, 0)


def cluck(times=3):
    return repeated(lambda: sing(HEN, "bok/1,4", 0.13), times, 0.17)


def cackle():
    return sing(HEN, "bo/0 bo/0 ba/2 gaak/10,11,7*3.5", 0.8)


def oink(times=2):
    return repeated(lambda: sing(PIG, "oiNk/0,8,3", 0.26), times, 0.3)


def seal_bark(times=2):
    return repeated(lambda: sing(SEAL, "aur/2,6,0", 0.2), times, 0.28)


def yip(times=2):
    return repeated(lambda: sing(FOX, "yip/0,6", 0.13), times, 0.17).db(-2)


def croak():
    return sing(FROG, "ri/0,3 bit/5,8", 0.36)


def squeak():
    """A rat or a bat."""
    pitch = random.uniform(1900, 2700)
    return tone(0.08, pitch, pitch * 1.3, pitch * 1.1).shaped(0, 1, 0).db(-4)


def wingbeat():
    return noise(0.07, 900, 450).shaped(0, 1, 0)


def buzz(seconds, *hertz):
    """A fly."""
    wings = tone(seconds, *hertz, overtones=REED * 2, wobble=(9, 0.04))
    return band(wings, (1100, 1700, 1200), 0.8).at_loudness(-23).faded(0.15, 0.15)
