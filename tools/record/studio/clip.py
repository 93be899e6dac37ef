"""A stretch of mono sound, and the cutting, shaping and mixing that every family needs."""

import math
from array import array

from .programs import run

RATE = 32000
RAW = ("-t", "f32", "-r", RATE)
SOX = ("sox", "-R", "-D", "-V1")  # Repeatable and undithered, so an unchanged source gives the same bytes.
FRAME = RATE // 50


def count(seconds):
    """The number of samples in a time."""
    return round(seconds * RATE)


def ratio(decibels):
    """The gain that changes a level by so much."""
    return 10 ** (decibels / 20)


def along(points, share):
    """The value at a share, 0 to 1, of the way along a line through evenly spaced points."""
    position = share * (len(points) - 1)
    index = min(int(position), len(points) - 1)
    following = points[min(index + 1, len(points) - 1)]
    return points[index] + (following - points[index]) * (position - index)


def contour(points, length):
    """So many samples of a line through evenly spaced points."""
    return [along(points, index / max(1, length - 1)) for index in range(length)]


def rms(samples):
    """The root of the mean square."""
    return math.sqrt(sum(sample * sample for sample in samples) / max(1, len(samples)))


class Clip:
    """Samples at RATE, 1 being full scale. Every method gives a new clip; `a + b` sounds both at once."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    @classmethod
    def load(cls, path, *effects):
        """Reads any sound file, mixed down to mono."""
        return cls(array("f", run(*SOX, "-v", 0.5, path, *RAW, "-c", 1, "-", *effects))).gain(2)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix([(0, self), (0, other)])

    @property
    def seconds(self):
        return len(self) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples))

    def frame_levels(self, frame=FRAME):
        """The level of each successive frame."""
        return [rms(self.samples[start:start + frame]) for start in range(0, len(self), frame)]

    @property
    def loudness(self):
        """The level in dB of the frames within 20 dB of the loudest, so that pauses and tails do not count."""
        levels = self.frame_levels()
        floor = max(levels) / 10
        return 20 * math.log10(rms([level for level in levels if level >= floor]))

    def raw(self):
        """The samples as sox reads them."""
        return array("f", self.samples).tobytes()

    def gain(self, factor):
        return Clip(sample * factor for sample in self.samples)

    def db(self, decibels):
        return self.gain(ratio(decibels))

    def at_loudness(self, decibels):
        return self.db(decibels - self.loudness)

    def cut(self, start, end=None):
        """The part between two times."""
        return Clip(self.samples[count(start):None if end is None else count(end)])

    def then(self, other, gap=0.0):
        """This clip and the other after it; a negative gap overlaps them."""
        return mix([(0, self), (self.seconds + gap, other)])

    def shaped(self, *gains):
        """Follows a line through evenly spaced gains."""
        return Clip(sample * gain for sample, gain in zip(self.samples, contour(gains, len(self))))

    def struck(self):
        """Dies away like something hit."""
        return Clip(sample * math.exp(-5 * index / len(self)) for index, sample in enumerate(self.samples)).faded()

    def fluttering(self, hertz, depth=1.0):
        """Swells and sinks so many times a second."""
        turn = math.pi * hertz / RATE
        return Clip(sample * (1 - depth * math.cos(index * turn) ** 2) for index, sample in enumerate(self.samples))

    def faded(self, rise=0.003, fall=0.015):
        samples = self.samples[:]
        for length, from_end in ((count(rise), False), (count(fall), True)):
            for index in range(min(length, len(samples))):
                samples[~index if from_end else index] *= math.sin(math.pi / 2 * index / length) ** 2
        return Clip(samples)

    def trimmed(self, floor=-45, keep_start=False):
        """Without the ends that lie so many dB under the loudest moment."""
        step = count(0.004)
        levels = self.frame_levels(step)
        threshold = max(levels) * ratio(floor)
        heard = [index for index, level in enumerate(levels) if level > threshold]
        start = 0 if keep_start else max(0, heard[0] - 1) * step
        return Clip(self.samples[start:(heard[-1] + 3) * step])

    def limited(self, ceiling):
        """Turns down smoothly round each peak that passes the ceiling."""
        if self.peak <= ceiling:
            return self
        gains = [ceiling / max(ceiling, abs(sample)) for sample in self.samples]
        for order, seconds in ((range(len(gains)), 0.06), (reversed(range(len(gains))), 0.01)):
            gain = 1.0
            for index in order:
                gain = gains[index] = min(gains[index], gain + 1 / (seconds * RATE))
        return Clip(sample * gain for sample, gain in zip(self.samples, gains))

    def folded(self, seconds):
        """A loop of this length: whatever rings on past its end is heard under its start."""
        return mix([(0, Clip([0.0] * count(seconds))), (0, self.cut(0, seconds)), (0, self.cut(seconds, 2 * seconds))])

    def through(self, effects):
        """Passed through a chain of sox effects."""
        headroom = 8 * self.peak
        output = run(*SOX, *RAW, "-c", 1, "-", *RAW, "-", *effects.split(), feed=self.gain(1 / headroom).raw())
        return Clip(array("f", output)).gain(headroom)


def mix(placed):
    """One clip of several, each given with its time."""
    placed = [(count(time), clip) for time, clip in placed]
    samples = [0.0] * max(start + len(clip) for start, clip in placed)
    for start, clip in placed:
        end = start + len(clip)
        samples[start:end] = [old + new for old, new in zip(samples[start:end], clip.samples)]
    return Clip(samples)


def save(path, channels, quality=4):
    """Writes one clip a channel in the format of the path's suffix; `quality` is that of Ogg Vorbis."""
    frames = Clip(sample for frame in zip(*(channel.samples for channel in channels)) for sample in frame)
    path.parent.mkdir(parents=True, exist_ok=True)
    run(*SOX, *RAW, "-c", len(channels), "-", "-C", quality, "--comment", "", path, feed=frames.raw())
