"""Letter sounds."""

from functools import partial

from .programs import table
from .speech import say


def sound(language, ipa, manner):
    """A letter's sound."""
    if manner == "clipped":
        return say(language, ipa + "ə").cut(0, 0.2).faded(fall=0.06)
    clip = say(language, "ˈ" + ipa)
    return clip.through(f"tempo -s {max(0.1, clip.seconds / 0.5)}")


def recipes():
    return {f"snd_{row['code']}_{row['lang']}": partial(sound, row["lang"], row["ipa"], row["manner"])
            for row in table("letters")}
