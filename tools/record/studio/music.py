"""The ABC scores of sources/scores, played through the sound font and closed into loops."""

import re
import tempfile
from fractions import Fraction
from functools import partial
from pathlib import Path

from .clip import Clip
from .instruments import perform
from .programs import SOURCES, StudioError, run

ROOM = 0.6
TONE = ("highpass", 45, "equalizer", 2500, "0.8q", -3)  # A dip where speech is made out.


def length_of(score):
    """A score's seconds, from its metre, its tempo and its `% bars:` line."""
    metre, beat, tempo, bars = (re.search(pattern, score, re.MULTILINE)[1]
                                for pattern in (r"^M:(\S+)", r"^Q:(\S+)=", r"^Q:\S+=(\d+)", r"^% bars: (\d+)"))
    return float(int(bars) * Fraction(metre) / Fraction(beat) * 60 / int(tempo))


def performance(path):
    """The left and right channels of a score. The last bar rings on into the first, so the loop has no seam."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        remarks = run("abc2midi", path, "-o", midi).decode()
        if re.search("Error|Warning", remarks):
            raise StudioError(f"{path.name}:\n{remarks}")
        perform(midi, wave, ROOM)
        channels = [Clip.load(wave, "remix", side, *TONE) for side in (1, 2)]
    seconds = length_of(path.read_text())
    return [channel.faded(0, 0.5).folded(seconds) for channel in channels]


def recipes():
    return {f"snd_music_{path.stem}": partial(performance, path) for path in sorted(SOURCES.glob("scores/*.abc"))}
