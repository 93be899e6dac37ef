"""The programs that the studio drives, and the Debian packages that bring them."""

import csv
import os
import shutil
import subprocess
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "sources"
SOUND_FOLDER = Path(__file__).resolve().parents[3] / "assets" / "sound"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
LISTENING_MODEL = Path("/usr/share/pocketsphinx/model/en-us")

# Each package, with the program or file that shows it to be installed.
FOR_RECORDING = {
    "sox": "sox",
    "espeak-ng": "espeak-ng",
    "abcmidi": "abc2midi",
    "fluidsynth": "fluidsynth",
    "fluid-soundfont-gm": SOUND_FONT,
}
FOR_LISTENING = {"sox": "sox", "pocketsphinx": "pocketsphinx_batch", "pocketsphinx-en-us": LISTENING_MODEL}
FOR_LOOKING = {"sox": "sox"}


class StudioError(Exception):
    """A fault in a source, a request or a program, worded for the person at the keyboard."""


def run(*command, feed=None):
    """Runs a program to its end and gives what it wrote."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    if result.returncode != 0:
        raise StudioError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def install_missing(packages):
    """Installs those of the packages that the machine lacks."""
    missing = [name for name, sign in packages.items()
               if not (sign.exists() if isinstance(sign, Path) else shutil.which(sign))]
    if not missing:
        return
    if not shutil.which("apt-get"):
        raise StudioError(f"please install {', '.join(missing)}")
    as_root = [] if os.geteuid() == 0 else ["sudo"]
    print(f"Installing {', '.join(missing)}" + (" with sudo" if as_root else ""), flush=True)
    for step in (["update"], ["install", "-y", "--no-install-recommends", *missing]):
        if subprocess.run([*as_root, "apt-get", *step], check=False).returncode != 0:
            raise StudioError(f"could not install {', '.join(missing)}")


def table(name):
    """The rows of one of the tab-separated sources."""
    with open(SOURCES / f"{name}.tsv", encoding="utf-8", newline="") as source:
        return list(csv.DictReader(source, delimiter="\t"))
