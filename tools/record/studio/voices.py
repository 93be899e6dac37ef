"""The cast, and the lines that sources/voices.tsv gives them."""

from functools import partial

from .mouth import Speaker, sing
from .programs import table

FRAMES_A_SECOND = 60

CAST = {
    "eve": Speaker(290, 1.36, lilt=0.9, softness=0.7),  # A bright, clear child.
    "bear": Speaker(98, 0.88, lilt=0.8, softness=0.7, breath=0.08),  # Deep and warm.
    "croc": Speaker(145, 1.02, lilt=0.9, softness=0.4, growl=0.45),  # Gravelly.
    "peng": Speaker(245, 1.5, lilt=0.7, softness=0.33, twang=9, quaver=(7, 0.15)),  # A honk through the beak.
    "liz": Speaker(420, 1.55, lilt=0.9, softness=0.6, breath=0.1),  # Tiny and airy.
    "sheep": Speaker(220, 1.22, lilt=0.7, softness=0.45, quaver=(10, 1.0), bleat=0.6, twang=4),  # Bleating.
    "pup": Speaker(320, 1.18, lilt=1.25, softness=0.5, growl=0.15),  # Yelping, with wide leaps.
    "panda": Speaker(172, 1.1, lilt=0.6, softness=0.9, breath=0.12, quaver=(4.5, 0.4)),  # Round and sleepy.
    "squirrel": Speaker(560, 1.75, lilt=0.8, softness=0.55),
}


def recipes():
    """Every line by its sound's name; each lasts as long as its speaker waves."""
    return {f"snd_{row['speaker']}_{row['line']}":
            partial(sing, CAST[row["speaker"]], row["phrase"], int(row["frames"]) / FRAMES_A_SECOND)
            for row in table("voices")}
