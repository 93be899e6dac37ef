"""A small formant synthesiser that sings nonsense: the voice of every character and creature.

A phrase is a list of syllables such as `bo/0 bi/7 do/4,2*2`: the sounds, then after the slash the tune in semitones
above the speaker's pitch (several make a glide), then after the star the length relative to the others. `_` is a rest.
"""

import math
import random
from dataclasses import dataclass
from typing import NamedTuple

from .clip import RATE, Clip, along, contour, mix, rms
from .waves import NOMINAL, noise

STEP = RATE // 500  # Samples between two settings of the mouth.
STEP_SECONDS = STEP / RATE
UPPER_FORMANTS = (3500, 4500, 5500, 6500)
BANDWIDTHS = (110, 120, 180, 260, 340, 600, 900)


@dataclass(frozen=True)
class Speaker:
    """What tells one voice from another."""

    pitch: float  # Hz
    smallness: float = 1.0  # Scales the formants: 1 is a grown man, 1.35 a child.
    lilt: float = 1.0  # Scales the tune's intervals.
    softness: float = 0.6  # The share of each period for which the folds are open: 0.3 brassy, 0.9 flute-like.
    breath: float = 0.05
    growl: float = 0.0  # How much weaker every other period is.
    quaver: tuple = (5.5, 0.25)  # The vibrato's rate in Hz and depth in semitones.
    bleat: float = 0.0  # How deeply the loudness follows the vibrato.
    twang: float = 0.0  # dB of nasal ring.


class Phone(NamedTuple):
    """How one sound is made."""

    formants: tuple  # Empty for a sound that takes the shape of its vowel.
    level: float = 1.0
    seconds: float = 0.0  # 0 for a vowel, which takes what is left of its syllable.
    voiced: float = 1.0
    hiss: float = 0.0  # The centre of its noise in Hz.
    stop: bool = False


PHONES = {
    "a": Phone((760, 1250, 2550)),
    "E": Phone((650, 1700, 2500)),
    "e": Phone((470, 1950, 2600)),
    "i": Phone((300, 2250, 2950), 0.85),
    "o": Phone((480, 830, 2500)),
    "u": Phone((320, 760, 2300), 0.9),
    "æ": Phone((730, 1660, 2450)),
    "ɛ": Phone((550, 1800, 2550)),
    "ɪ": Phone((400, 2000, 2600)),
    "ʌ": Phone((620, 1220, 2500)),
    "@": Phone((520, 1350, 2450)),
    "m": Phone((250, 1000, 2200), 0.5, 0.07),
    "n": Phone((250, 1550, 2600), 0.5, 0.06),
    "N": Phone((250, 2000, 2600), 0.55, 0.09),
    "l": Phone((330, 1150, 2800), 0.6, 0.05),
    "r": Phone((340, 1100, 1500), 0.6, 0.06),
    "w": Phone((290, 620, 2200), 0.55, 0.06),
    "y": Phone((260, 2200, 3000), 0.6, 0.06),
    "h": Phone((), 0.12, 0.06, voiced=0),
    "b": Phone((200, 850, 2200), 0.07, 0.05, hiss=900, stop=True),
    "d": Phone((200, 1700, 2650), 0.07, 0.05, hiss=3500, stop=True),
    "g": Phone((200, 1900, 2300), 0.07, 0.05, hiss=2000, stop=True),
    "p": Phone((300, 850, 2200), 0, 0.07, voiced=0, hiss=1000, stop=True),
    "t": Phone((300, 1700, 2650), 0, 0.07, voiced=0, hiss=4500, stop=True),
    "k": Phone((300, 1900, 2300), 0, 0.07, voiced=0, hiss=2200, stop=True),
    "s": Phone((300, 1600, 2600), 0, 0.08, voiced=0, hiss=6500),
    "f": Phone((300, 1000, 2200), 0, 0.07, voiced=0, hiss=3000),
    "_": Phone((), 0),
}


def parse(phrase):
    """Each syllable's phones, tune and relative length."""
    for syllable in phrase.split():
        rest, _, weight = syllable.partition("*")
        letters, _, tune = rest.partition("/")
        steps = [float(step) for step in (tune or "0").split(",")]
        yield [PHONES[letter] for letter in letters], steps, float(weight or 1)


def timed(phones, seconds):
    """Each phone of a syllable with its number of steps. Consonants hurry so that the vowel gets at least half."""
    vowels = sum(1 for phone in phones if not phone.seconds)
    consonants = sum(phone.seconds for phone in phones)
    pace = min(1, seconds / 2 / consonants) if vowels and consonants else seconds / (consonants or 1)
    vowel_seconds = (seconds - consonants * pace) / max(1, vowels)
    return [(phone, max(1, round((phone.seconds * pace or vowel_seconds) / STEP_SECONDS))) for phone in phones]


def plan(phrase, seconds):
    """The phone, the formants and the tune at every step, and the hisses with their times."""
    syllables = list(parse(phrase))
    beat = seconds / sum(weight for _, _, weight in syllables)
    phones, formants, tune, hisses = [], [], [], []
    for sounds, steps, weight in syllables:
        vowel = next((phone.formants for phone in sounds if phone.formants), PHONES["@"].formants)
        for phone, length in timed(sounds, beat * weight):
            if phone.hiss:
                hisses.append(hiss_of(phone, len(phones) * STEP_SECONDS, length * STEP_SECONDS))
            phones += [phone] * length
            formants += [phone.formants or vowel] * length
        tune += contour(steps, len(phones) - len(tune))
    return phones, formants, tune, hisses


def hiss_of(phone, start, seconds):
    """A stop's burst at its release, or a fricative's rush."""
    if phone.stop:
        return start + seconds * 0.75, noise(0.02, phone.hiss).struck().db(-18 if phone.voiced else -11)
    return start, noise(seconds, phone.hiss).shaped(0, 1, 1, 0).db(-15)


def smoothed(values, seconds):
    """The values with their corners rounded, as muscles round them."""
    values, share = list(values), min(1, STEP_SECONDS / seconds)
    for _ in ("forwards", "backwards"):
        for index in range(1, len(values)):
            values[index] = values[index - 1] + (values[index] - values[index - 1]) * share
        values.reverse()
    return values


def folds(speaker, pitches, voicing):
    """The buzz and breath that leave the throat."""
    samples, phase, odd, waver = [], 0.0, False, 1.0
    for pitch, voiced in zip(pitches, voicing):
        for _ in range(STEP):
            phase += pitch * waver / RATE
            if phase >= 1:
                phase, odd, waver = phase - 1, not odd, 1 + random.gauss(0, 0.003 + 0.03 * speaker.growl)
            opening = phase / speaker.softness
            closing = (phase - speaker.softness) / 0.04
            pulse = 2 * opening - 3 * opening**2 + 0.04 / speaker.softness if opening < 1 else -math.exp(-closing)
            air = random.uniform(-1, 1) * (speaker.breath + 0.4 * (1 - voiced))
            samples.append(pulse * voiced * (1 - speaker.growl * odd) + air)
    return samples


def resonate(samples, centres, bandwidth):
    """One formant, its centre given for each step."""
    radius = math.exp(-math.pi * bandwidth / RATE)
    fading = -radius * radius
    output, last, before = [], 0.0, 0.0
    for step, centre in enumerate(centres):
        ringing = 2 * radius * math.cos(math.tau * centre / RATE)
        fresh = 1 - ringing - fading
        for sample in samples[step * STEP:(step + 1) * STEP]:
            last, before = fresh * sample + ringing * last + fading * before, last
            output.append(last)
    return output


def held_to(samples, levels):
    """Holds the loudness to the levels, which would otherwise leap whenever a harmonic crosses a formant."""
    powers = smoothed((rms(samples[start:start + STEP]) ** 2 for start in range(0, len(samples), STEP)), 0.008)
    return Clip(samples).shaped(*(level / math.sqrt(power) for level, power in zip(levels, powers)))


def sing(speaker, phrase, seconds):
    """The speaker's rendering of a phrase."""
    phones, formants, tune, hisses = plan(phrase, seconds)
    rate, depth = speaker.quaver
    quavers = [math.sin(math.tau * rate * step * STEP_SECONDS) for step in range(len(phones))]
    pitches = [speaker.pitch * 2 ** ((step * speaker.lilt + depth * quaver) / 12)
               for step, quaver in zip(smoothed(tune, 0.018), quavers)]
    samples = folds(speaker, pitches, smoothed((phone.voiced for phone in phones), 0.005))
    tracks = [smoothed(track, 0.014) for track in zip(*formants)] + [[upper] * len(phones) for upper in UPPER_FORMANTS]
    for track, bandwidth in zip(tracks, BANDWIDTHS):
        samples = resonate(samples, [centre * speaker.smallness for centre in track], bandwidth * speaker.smallness)
    levels = [level * (1 - speaker.bleat * (1 - quaver) / 2) * along((1, 1, 0.9, 0.75), step / len(phones))
              for step, (level, quaver) in enumerate(zip(smoothed((phone.level for phone in phones), 0.005), quavers))]
    voice = held_to(samples, levels).faded(0.012, min(0.09, seconds / 3))
    voice = voice.through(f"highpass 70 equalizer 2400 1.2q {speaker.twang} lowpass 4200")
    return mix([(0, voice.at_loudness(NOMINAL)), *hisses])
