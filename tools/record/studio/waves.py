"""Raw material: gliding tones and coloured noise, all at one loudness so that recipes can mix them in dB."""

import math
import random

from .clip import RATE, Clip, contour, count

NOMINAL = -20  # dB


def tone(seconds, *hertz, overtones=(), wobble=(0, 0)):
    """A tone gliding through the pitches. `wobble` is a vibrato: its rate, and its depth as a share of the pitch."""
    rate, depth = wobble
    partials = list(enumerate((1, *overtones), start=1))
    phase, samples = 0.0, []
    for index, pitch in enumerate(contour(hertz, count(seconds))):
        phase += math.tau * pitch * (1 + depth * math.sin(math.tau * rate * index / RATE)) / RATE
        samples.append(sum(weight * math.sin(number * phase) for number, weight in partials))
    return Clip(samples).at_loudness(NOMINAL).faded()


def white(seconds):
    """Noise of no colour."""
    return Clip(random.uniform(-1, 1) for _ in range(count(seconds)))


def band(clip, centres, sharpness):
    """Keeps a band whose centre glides through the given pitches."""
    samples = []
    first = second = 0.0
    for sample, centre in zip(clip.samples, contour(centres, len(clip))):
        warp = math.tan(math.pi * centre / RATE)
        passed = (first + warp * (sample - second)) / (1 + warp * (warp + 1 / sharpness))
        first = 2 * passed - first
        second += 2 * warp * passed
        samples.append(passed)
    return Clip(samples)


def noise(seconds, *centres, sharpness=1.0):
    """Noise round a gliding centre: a hush when blunt, a whistle when sharp."""
    return band(band(white(seconds), centres, sharpness), centres, sharpness).at_loudness(NOMINAL).faded()
