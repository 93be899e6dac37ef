"""The prop table: the noises from which effects and solution sounds are put together."""

import random

from .clip import along, mix
from .instruments import drum, play
from .waves import band, noise, tone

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


def entrance():
    """The soft breath with which a quiet story opens."""
    return whoosh(0.4, 500, 1300).db(-6)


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
    leaves = scattered(lambda: noise(0.09, random.uniform(1600, 3600)).shaped(0, 1, 0), round(seconds * 28), seconds)
    return leaves.db(-10)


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
    def crumb():
        return noise(0.03, random.uniform(900, 3000)).struck()
    return repeated(lambda: scattered(crumb, 6, 0.08).db(5), times, step)


def hoof(pitch="C5"):
    """A coconut shell."""
    return play("wood block", pitch, 0.08).cut(0, 0.14).faded(fall=0.06) + thud(170, 0.08).db(-9)


def cymbal():
    """The soft splash that ends a trick."""
    return drum("splash").db(-9)


def chop():
    """A blade biting into wood."""
    return play("wood block", "G3") + thud(170, 0.15).db(-2) + noise(0.08, 2200).struck().db(2)


def creak(seconds=0.5, low=38, high=70):
    """Wood or rope under strain."""
    grain = tone(seconds, low, high, overtones=(1,) * 24)
    return band(grain, (650, 950), 4).at_loudness(-23).faded(0.05, 0.1)


def crash():
    """Something leafy coming down all at once."""
    return thud(95, 0.45) + rustle(0.55).shaped(1, 0.6, 0).db(4) + drum("low tom").db(-5)


def rumble(seconds, bumps=8):
    """Something heavy rolling, with so many bumps a second."""
    return (noise(seconds, 200, 300, 220) + noise(seconds, 600).db(-10)).fluttering(bumps, 0.7).shaped(0, 1, 1, 1, 0)


def bubbles(seconds, times=8, pitch=400):
    return scattered(lambda: pop(pitch * random.uniform(0.6, 1.5)), times, seconds).db(-5)


def splash(seconds=0.7):
    return noise(seconds, 2200, 900, sharpness=0.6).struck().db(6) + bubbles(seconds, 7, 600).db(-4)


def squelch():
    return noise(0.25, 400, 1500, 500, sharpness=4).fluttering(30, 0.6).shaped(1, 1, 0).db(2) + pop(220).db(-3)


def wind(seconds):
    return noise(seconds, 500, 900, 650, 1000, 500, sharpness=4).shaped(0, 1, 0.7, 1, 0).db(-7)


def crackle(seconds):
    """A small fire."""
    snaps = scattered(lambda: noise(0.025, random.uniform(1200, 4000)).struck(), round(seconds * 16), seconds)
    return snaps + noise(seconds, 350).shaped(0, 1, 1, 0).db(-9)


def chuff():
    return noise(0.16, 1100, 600, sharpness=0.8).struck().db(5) + thud(140, 0.08).db(-9)


def steam_whistle(seconds):
    return mix((0, slide(seconds, pitch * 0.95, pitch, pitch, pitch)) for pitch in (523, 659, 784)).db(-2)


def saw_stroke():
    """A push and a pull: half a second."""
    push, pull = (noise(0.23, *centres, sharpness=2.5).fluttering(70, 0.8).shaped(0, 1, 1, 0)
                  for centres in ((1300, 1900), (1500, 1000)))
    return push.then(pull, 0.02)


def jet(seconds, *centres):
    """A roar with a turbine's whine above it."""
    whine = tone(seconds, *(centre * 1.8 for centre in centres)).db(-16)
    return (noise(seconds, *centres, sharpness=0.8) + whine).shaped(0, 0.8, 1, 1, 0.7, 0)


def scamper(seconds, pitch="C5"):
    """Feet running off into the distance."""
    return play("wood block", " ".join([pitch, "G4"] * round(seconds / 0.16)), 0.08).shaped(1, 0.8, 0.15).db(-3)


def tiptoe(notes, step=0.25):
    return play("pizzicato", notes, step)


def ta_da(instrument="marimba"):
    """The full stop of a story: 0.7 seconds."""
    chords = "G4+B4+D5 C5+E5+G5"
    both = play(instrument, chords, 0.15, hold=0.4) + play("celesta", "G5 C6", 0.15, hold=0.4).db(-5)
    return both.cut(0, 0.7).faded(fall=0.3)
