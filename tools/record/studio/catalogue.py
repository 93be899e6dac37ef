"""Every recording: how it is made, how loud it is, where it is kept and when it is in memory."""

import json
import random
from dataclasses import dataclass
from typing import Callable

from . import effects, letters, music, speech, stories, voices
from .clip import ratio, save
from .programs import SOUND_FOLDER, StudioError

# dB. Speech stands above all else.
LOUDNESS = {"words": -17, "names": -17, "letters": -18, "voices": -20, "effects": -21, "solutions": -21, "music": -25}
CEILING = ratio(-2.5)  # Leaves room for the encoder's overshoot.

MUSIC_GROUPS = {"menu": "hub", "woods": "woods", "dl": "dl", "uni": "uni", "win": "level"}
HUB_ONLY = {"snd_van_start", "snd_van_brake"}
LOOPS = {"snd_run_loop_uni"}


@dataclass(frozen=True)
class Recording:
    """One file of assets/sound."""

    name: str
    family: str
    make: Callable
    trim: float = 0  # dB against the family's loudness.

    @property
    def path(self):
        return SOUND_FOLDER / self.family / f"{self.name}.ogg"

    @property
    def group(self):
        """The audio group, or None for what is always in memory."""
        if self.family == "music":
            return MUSIC_GROUPS[self.name.removeprefix("snd_music_")]
        if self.family in ("words", "names", "letters", "solutions"):
            return "level"
        return "hub" if self.name in HUB_ONLY else None

    def record(self):
        """Makes the sound and writes its file. Chance is seeded by the name, so the file is the same every time."""
        random.seed(self.name)
        save(self.path, self.mastered(self.make()))

    def mastered(self, take):
        """The take's channels: trimmed, faded, levelled and kept from clipping."""
        loudness = LOUDNESS[self.family] + self.trim
        if self.family == "music":
            change = loudness - (take[0] + take[1]).gain(0.5).loudness
            return [channel.db(change).limited(CEILING) for channel in take]
        if self.name not in LOOPS:
            take = take.trimmed(keep_start=self.family == "solutions").faded()
        return [take.at_loudness(loudness).limited(CEILING)]


def recordings():
    """All recordings by name."""
    plain = {"words": speech.word_recipes(), "names": speech.name_recipes(), "voices": voices.recipes(),
             "solutions": stories.recipes(), "music": music.recipes()}
    trimmed = {"letters": letters.recipes(), "effects": effects.EFFECTS}
    listed = [Recording(name, family, make) for family, recipes in plain.items() for name, make in recipes.items()]
    listed += [Recording(name, family, make, trim)
               for family, recipes in trimmed.items() for name, (make, trim) in recipes.items()]
    by_name = {}
    for recording in listed:
        if by_name.setdefault(recording.name, recording) is not recording:
            raise StudioError(f"two recordings are named {recording.name}")
    return by_name


def write_audio_data(catalogue):
    """Writes audio.json: the groups that are loaded together, and the music patterns."""
    groups = {f"audio_group_{group}": sorted(name for name, recording in catalogue.items() if recording.group == group)
              for group in ("hub", "level", "woods", "dl", "uni")}
    patterns = {f"pattern_{piece}_music":
                {"sound": f"snd_music_{piece}", "category": "music", "loop": True, "gain": 1.0}
                for piece in MUSIC_GROUPS}
    (SOUND_FOLDER / "audio.json").write_text(json.dumps({"groups": groups, "patterns": patterns}, indent=2) + "\n")
