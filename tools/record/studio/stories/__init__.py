"""The sound of each solution cut-scene, as a list of cues: the time in seconds, what is heard, and what is seen.

A function is named after its cut-scene. To retime one, change its numbers and run `tools/record/record snd_sfx_<name>`.
The puzzle's jingle plays over the first half second, so no story puts its point there. The hero's own steps, jumps and
landings are left to the actors.
"""

from functools import partial
from inspect import getmembers, isfunction

from ..clip import mix
from . import cave, sky, woods


def performance(story):
    """A story's cues as one clip."""
    return mix((time, sound) for time, sound, _seen in story())


def recipes():
    return {f"snd_sfx_{name}": partial(performance, story)
            for world in (woods, cave, sky)
            for name, story in getmembers(world, isfunction) if story.__module__ == world.__name__}
