"""The prop table: the noises from which effects and solution sounds are put together."""

import random

from .clip import along, mix
from .instruments import drum, play
from .waves import noise, tone

REED = (0.7, 0.6, 0.4, 0.3, 0.2, 0.12, 0.08)  # The overtones of anything that buzzes or honks.


def repeated(make, times, step):
    """A freshly made noise every `step` seconds."""
    return mix((index * step, make()) for index in range(times))


def scattered(make, times, seconds):
    """Freshly made noises at uneven times and strengths."""
    return mix(((index + random.random() * (index > 0)) * seconds / times, make().db(random.uniform(-7, 0)))
               for index in range(times))


def whoosh(seconds=0.35, *centres):
    """Air, as something sweeps by."""
    return noise(seconds, *(centres or (400, 1600, 700)), sharpness=1.4).shaped(0, 0.5, 1, 0.4, 0).db(-4)


def thud(pitch=130, seconds=0.22):
    """Something soft and heavy coming down; the knock in it carries on small loudspeakers."""
    body = tone(seconds, pitch * 1.7, pitch, pitch * 0.8, pitch * 0.7, overtones=(0.45, 0.2)).struck()
    return (body + noise(0.07, pitch * 5).struck().db(-4)).db(9)


def pop(pitch=500):
    """A bubble, or a cork."""
    return tone(0.09, pitch * 0.6, pitch * 1.3, pitch * 1.9).struck().db(8)


def boing(pitch=220, seconds=0.4):
    """A spring."""
    spring = tone(seconds, pitch, pitch * 1.6, pitch * 1.9, pitch * 2, overtones=(0.4, 0.2), wobble=(19, 0.09))
    return spring.shaped(1, 0.7, 0.3, 0).db(2)


def slide(seconds, *hertz):
    """A slide whistle."""
    whistle = tone(seconds, *hertz, overtones=(0.06, 0.08), wobble=(6, 0.012))
    return (whistle + noise(seconds, *hertz, sharpness=6).db(-15)).faded(0.04, 0.08).db(-5)


def sparkle(notes="C6 E6 G6 C7 E7"):
    """A little magic."""
    return play("celesta", notes, 0.06, hold=0.4).db(-2)


def footstep(pitch=180):
    """A small, soft foot."""
    return thud(pitch, 0.09) + noise(0.08, pitch * 9, pitch * 6).struck().db(-5)


def rustle(seconds=0.5):
    """Leaves."""
    return scattered(lambda: noise(0.09, random.uniform(1800, 4200)).shaped(0, 1, 0), round(seconds * 28), seconds).db(-7)


def flip():
    """A card or a page."""
    return noise(0.09, 1300, 3600).shaped(0.1, 0.4, 1, 0).db(-2)


def engine(seconds, *revs):
    """A friendly little motor, going through so many beats a second."""
    beats, time = [], 0.0
    while time < seconds:
        rate = along(revs, time / seconds)
        beats.append((time, tone(0.06, 130 + 2.5 * rate, 90 + rate, overtones=REED[:4]).struck()))
        time += random.uniform(0.95, 1.05) / rate
    return (mix(beats).at_loudness(-21) + noise(seconds, 400).db(-15)).faded(0.05, seconds / 3)


def honk(pitch=392, seconds=0.16):
    """A two-tone horn."""
    return (tone(seconds, pitch, overtones=REED) + tone(seconds, pitch * 1.26, overtones=REED)).faded(0.01, 0.03).db(-4)


def munch(times=3, step=0.18):
    """Something crisp being eaten."""
    return repeated(lambda: scattered(lambda: noise(0.03, random.uniform(900, 3000)).struck(), 6, 0.08).db(5), times, step)


def hoof(pitch="C5"):
    """A coconut shell."""
    return play("wood block", pitch, 0.08).cut(0, 0.14).faded(fall=0.06) + thud(170, 0.08).db(-9)


def cymbal():
    """The soft splash that ends a trick."""
    return drum("splash").db(-9)
