"""Letter sounds: /mmm/, never "em".

No engine will hold a consonant, or say one without a vowel. So the language's voice says a syllable, and the letter's
sound is cut out of it and, where it is a held one, spun out from that sliver. sources/letters.tsv names the making.
"""

import math
import random
from functools import partial

from .clip import RATE, Clip, along, count, mix, ratio
from .programs import table
from .speech import STRESS, say

PLAIN_VOWELS = {"se": "a", "en": "ʌ", "enus": "ʌ"}
VOICELESS_TWINS = {"v": "f", "z": "s"}
TUNE = (1.04, 1.08, 1.04, 0.96, 0.86)  # A held sound's pitch against the voice's: stated, not sung.
TRILL = 26  # Hz


def vowel_onset(said):
    """The time at which the mouth opens: when the band of the first formant fills."""
    step = 0.004
    levels = said.through("sinc 450-1100").frame_levels(count(step))
    index = next(index for index, level in enumerate(levels) if level > 0.35 * max(levels))
    while index > 0 and 0.1 * max(levels) < levels[index - 1] < 1.1 * levels[index]:
        index -= 1
    return step * index


def syllable(language, ipa):
    """The sound before a plain vowel, and the time at which that vowel sets in."""
    said = say(language, ipa + STRESS + PLAIN_VOWELS[language]).trimmed(-38)
    return said, vowel_onset(said)


def grain(clip, centre, reach):
    """The samples within reach of a centre, under a bell."""
    return Clip(clip.samples[centre + offset] * math.cos(math.pi / 2 * offset / reach) ** 2
                for offset in range(-reach, reach) if 0 <= centre + offset < len(clip))


def period_of(sliver):
    """The samples between two pulses of a man's or a woman's voice: the shift at which it is most like itself."""
    def likeness(shift):
        return sum(early * late for early, late in zip(sliver.samples, sliver.samples[shift:]))
    return max(range(RATE // 320, RATE // 70), key=likeness)


def pulses(pitch, seconds):
    """The times at which the vocal folds close during a held sound."""
    time = 0.0
    while time < seconds:
        yield time
        time += random.gauss(1, 0.003) / (pitch * along(TUNE, time / seconds))


def sustained(sliver, seconds):
    """A voiced sliver held on: one of its pulses, over and over."""
    period = period_of(sliver)
    first = (len(sliver) - period) // 2
    strongest = max(range(first, first + period), key=lambda index: abs(sliver.samples[index]))
    pulse = grain(sliver, strongest, period)
    return mix((time, pulse) for time in pulses(RATE / period, seconds)).at_loudness(0)


def whispered(sliver, seconds):
    """Noise with the colour of a sliver: crumbs of it, too short to have a pitch, strewn at random."""
    reach, crumbs_a_second = count(0.003), 2500
    crumbs = [grain(sliver, random.randrange(reach, len(sliver) - reach), reach) for _ in range(200)]
    strewn = mix((random.uniform(0, seconds), random.choice(crumbs).gain(random.choice((-1, 1))))
                 for _ in range(round(seconds * crumbs_a_second)))
    return strewn.at_loudness(0)


def held(clip):
    """Swells, holds and dies away as one breath does."""
    return clip.shaped(1, 1, 0.9, 0.7).faded(0.04, 0.12)


def consonant_sliver(language, ipa):
    """The steady middle of a consonant, before the vowel colours it."""
    said, onset = syllable(language, ipa)
    middle = min(max(0.03, onset / 2), 0.06)
    return said.cut(middle - 0.02, middle + 0.02)


def friction(language, ipa, seconds):
    return whispered(consonant_sliver(language, ipa), seconds).through("highpass 900 highpass 900").at_loudness(0)


def sigh(said, onset, seconds):
    """A syllable's vowel with the voice taken out."""
    air = whispered(said.cut(onset + 0.01, onset + 0.06), seconds)
    return air.through("highpass 900 highpass 600").at_loudness(0)


def vowel(language, ipa, seconds):
    said = say(language, STRESS + ipa)
    core = said.cut(vowel_onset(said)).trimmed(-20)
    return core.through(f"tempo -s {core.seconds / seconds}").faded(0.015, 0.08)


def hum(language, ipa, seconds):
    """A nasal or a liquid. What tells them apart lies above the drone that they share, so that is brought out."""
    sound = sustained(consonant_sliver(language, ipa), seconds)
    upper = sound.through("sinc 800-3500")
    return held(sound + upper.gain(max(0, ratio(-17 - upper.loudness) - 1)))


def trill(language, ipa, seconds):
    return hum(language, ipa, seconds).fluttering(TRILL, 0.85)


def hiss(language, ipa, seconds):
    return held(friction(language, ipa, seconds))


def buzz(language, ipa, seconds):
    """The voiceless twin's hiss, pulsing over the voice."""
    voice = sustained(consonant_sliver(language, "n"), seconds).through("lowpass 450").at_loudness(0)
    rush = friction(language, VOICELESS_TWINS[ipa], seconds).db(-7 if ipa == "z" else -15)
    pulsing = Clip(air * (1 + 0.4 * sway) for air, sway in zip(rush.samples, voice.samples))
    return held(voice + pulsing)


def breath(language, ipa, seconds):
    return sigh(*syllable(language, ipa), seconds).shaped(0.2, 1, 0.9, 0.5, 0)


def burst(language, ipa):
    """A voiceless stop up to its vowel, and that vowel as a sigh."""
    said, onset = syllable(language, ipa)
    stop = said.cut(0, onset * 0.85).through("highpass 400").trimmed(-20)
    return stop.faded(0.001, 0.012).at_loudness(0), partial(sigh, said, onset)


def puff(language, ipa, seconds):
    """A voiceless stop that opens into breath instead of a vowel."""
    stop, air = burst(language, ipa)
    return stop.then(air(seconds - stop.seconds + 0.03).shaped(1, 0.6, 0.25, 0).faded(0.02).db(-5), -0.03)


def cluster(language, ipa, seconds):
    """A stop that opens into a hiss."""
    stop, _ = burst(language, ipa[0])
    stop = stop.cut(0, 0.05).faded(0.001, 0.02)
    return stop.then(friction(language, ipa[1], seconds - stop.seconds).faded(0.03, 0.12))


def release(language, ipa, seconds):
    """A voiced stop or a glide, with only so many seconds of its vowel: without any it could not be told."""
    said, onset = syllable(language, ipa)
    crispness = said.cut(0, onset + 0.01).through("sinc 1200").faded(0, 0.01)
    return (said.cut(0, onset + seconds) + crispness).faded(fall=seconds * 0.7)


# Each making with its level in dB against a vowel: noise at a vowel's level would be harsh.
MAKINGS = {
    "vowel": (vowel, 0),
    "hum": (hum, 0),
    "trill": (trill, 0),
    "buzz": (buzz, -1),
    "hiss": (hiss, -5),
    "blow": (hiss, -10),
    "breath": (breath, -5),
    "puff": (puff, -4),
    "cluster": (cluster, -5),
    "release": (release, 0),
}


def recipes():
    """Every letter sound's recipe and level, by name."""
    def recipe(row):
        make, trim = MAKINGS[row["making"]]
        return partial(make, row["lang"], row["ipa"], float(row["seconds"])), trim
    return {f"snd_{row['code']}_{row['lang']}": recipe(row) for row in table("letters")}
