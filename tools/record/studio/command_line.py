"""What `record` does with its arguments."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

from . import checks, programs
from .catalogue import LOUDNESS, Recording, recordings, write_audio_data


def arguments():
    parser = argparse.ArgumentParser(prog="record", description="Remakes the recordings in assets/sound.")
    parser.add_argument("wanted", nargs="*", metavar="NAME",
                        help=f"a sound (snd_cat_en), a pattern ('snd_bear_*') or a family ({', '.join(LOUDNESS)}); "
                             "all when none is given")
    parser.add_argument("-j", "--jobs", type=int, default=4, help="how many to make at once")
    instead = parser.add_argument_group("instead of recording").add_mutually_exclusive_group()
    instead.add_argument("--listen", action="store_true",
                         help="count the words and names that Whisper hears as written, the English words that "
                              "PocketSphinx picks out of the word list, and the letter sounds that Whisper hears as "
                              "the letter's name")
    instead.add_argument("--look", type=Path, metavar="FOLDER", help="write sheets of spectrograms into a folder")
    instead.add_argument("--measure", action="store_true", help="print each family's size, lengths and loudness")
    return parser.parse_intermixed_args()


def chosen(catalogue, wanted):
    """The recordings that the names, patterns and families ask for."""
    picked = {}
    for wish in wanted or ["*"]:
        found = {name: recording for name, recording in catalogue.items()
                 if wish == recording.family or fnmatch(name, wish)}
        if not found:
            raise programs.StudioError(f"no sound or family is called {wish}")
        picked |= found
    return list(picked.values())


def record(catalogue, picked, jobs):
    with ProcessPoolExecutor(jobs) as pool:
        list(pool.map(Recording.record, picked))
    write_audio_data(catalogue)
    print(f"Recorded {len(picked)} of {len(catalogue)} sounds.")


def obey(options):
    catalogue = recordings()
    picked = chosen(catalogue, options.wanted)
    if options.listen:
        programs.install_missing(programs.FOR_LISTENING)
        checks.listen_closely(catalogue)
        checks.listen(catalogue)
        checks.listen_to_letters(catalogue)
    elif options.look:
        programs.install_missing(programs.FOR_LOOKING)
        checks.look(picked, options.look)
    elif options.measure:
        programs.install_missing(programs.FOR_LOOKING)
        checks.measure(picked)
    else:
        programs.install_missing(programs.FOR_RECORDING)
        record(catalogue, picked, options.jobs)


def main():
    try:
        obey(arguments())
    except programs.StudioError as fault:
        print(f"record: {fault}", file=sys.stderr)
        return 1
    return 0
