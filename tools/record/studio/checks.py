"""Ways to judge the recordings without ears: a speech recogniser, spectrograms and a table of levels."""

import math
import re
import tempfile
from pathlib import Path

from . import neural, speech
from .clip import SOX, Clip, mix, save
from .programs import LISTENING_MODEL, run, table

WHISPER_LANGUAGES = {"se": "swedish", "en": "english", "enus": "english"}
SHEET_SECONDS = 12  # The width of a sheet.
SHEET_ROWS = 8


def write_grammar(folder, words):
    """A grammar that allows one of the words, and the part of the recogniser's dictionary that holds them."""
    entries = (LISTENING_MODEL / "cmudict-en-us.dict").read_text().splitlines()
    known = [entry for entry in entries if re.split(r"[ (]", entry)[0] in words]
    (folder / "words.dict").write_text("\n".join(known) + "\n")
    (folder / "words.gram").write_text(f"#JSGF V1.0;\ngrammar words;\npublic <word> = {' | '.join(words)};\n")


def array_of(path):
    """A file's samples as the recogniser takes them: 16 kHz, with a little silence round them."""
    numpy = neural.needed("numpy")
    raw = run(*SOX, path, "-t", "f32", "-r", 16000, "-c", 1, "-", "pad", 0.3, 0.3)
    return numpy.frombuffer(raw, dtype=numpy.float32).copy()


def recognise(files):
    """What PocketSphinx takes each word's file for, choosing among all the words."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        write_grammar(folder, files)
        for word, path in files.items():
            run(*SOX, path, "-b", 16, "-e", "signed", folder / f"{word}.raw",
                "gain", -3, "rate", 16000, "pad", 0.3, 0.3)
        (folder / "list").write_text("\n".join(files) + "\n")
        run("pocketsphinx_batch", "-hmm", LISTENING_MODEL / "en-us", "-dict", folder / "words.dict",
            "-jsgf", folder / "words.gram", "-ctl", folder / "list", "-cepdir", folder, "-cepext", ".raw",
            "-adcin", "yes", "-dither", "yes", "-seed", 1, "-hyp", folder / "heard")
        return {word: heard for heard, word in re.findall(r"^(\w*) ?\((\w+) ", (folder / "heard").read_text(), re.M)}


# Words and names that Whisper may write another way, where a listener would agree that it heard them: a number as
# its figures, and a name spelt as the commoner name that sounds the same.
SAME_WRITING = {"six": "6", "ten": "10", "jon": "john", "bret": "brett"}


def report(language, heard):
    """One line: how many of the clips were heard as written, and every miss."""
    def as_meant(written, said):
        return said in (written, SAME_WRITING.get(written))
    missed = [f"{written} as {said or 'nothing'}" for written, said in heard.items() if not as_meant(written, said)]
    right = len(heard) - len(missed)
    print(f"{language}: {right} of {len(heard)} ({right / len(heard):.1%}); {', '.join(missed) or 'none missed'}",
          flush=True)


def listen_closely(catalogue):
    """Prints how many of the English words PocketSphinx picks out of the word list. Its ear is American."""
    for language in ("enus", "en"):
        files = {row["name"]: catalogue[f"snd_{row['name']}_{language}"].path
                 for row in table("words") if row["lang"] == language}
        picked = recognise(files)
        report(f"{language}, words among words", {word: picked.get(word) for word in files})


def spoken_clips(catalogue, language):
    """The files of a language's words and names, by what they say."""
    return {row["word"].lower(): catalogue[speech.sound_of(row)].path
            for rows in (table("words"), table("names")) for row in rows if row["lang"] == language}


def hear(files, language):
    """What Whisper writes for each file, in the language's own tongue."""
    return dict(zip(files, neural.heard([array_of(path) for path in files.values()], WHISPER_LANGUAGES[language])))


def listen(catalogue):
    """Prints, for each language, how many of its words and names Whisper writes down as they are spelt."""
    for language in WHISPER_LANGUAGES:
        report(language, hear(spoken_clips(catalogue, language), language))


# How each language names its consonants aloud. A letter sound that Whisper writes as one of these, or as the bare
# letter, carries the vowel that makes it the letter's name: em for /m/, ess for /s/.
ENGLISH_NAMES = ("b=bee c=see,sea d=dee f=ef,eff g=gee h=aitch,haitch j=jay k=kay l=el,ell m=em n=en p=pee,pea "
                 "r=ar,are s=ess t=tee,tea v=vee w=doubleu x=ex y=why,wye")
LETTER_NAMES = {
    "se": "b=be c=se d=de f=ef,eff g=ge h=hå j=ji k=kå l=el,ell m=em,emm n=en,enn p=pe r=är,ärr s=es,ess t=te v=ve "
          "x=eks,ex z=säta",
    "en": ENGLISH_NAMES + " z=zed",
    "enus": ENGLISH_NAMES + " z=zee",
}


def names_of_letters(language):
    pairs = (pair.partition("=") for pair in LETTER_NAMES[language].split())
    return {letter: {letter, *names.split(",")} for letter, _, names in pairs}


def listen_to_letters(catalogue):
    """Prints, for each language, which of its consonants' sounds Whisper writes as the letter's name, and what it
    wrote for each."""
    for language in WHISPER_LANGUAGES:
        named = names_of_letters(language)
        heard = hear({row["code"]: catalogue[f"snd_{row['code']}_{language}"].path for row in table("letters")
                      if row["lang"] == language and row["making"] != "vowel"}, language)
        as_names = [code for code, said in heard.items() if said in named[code]]
        print(f"{language} letter sounds: {len(as_names)} of {len(heard)} heard as the letter's name "
              f"({', '.join(as_names) or 'none'}); "
              + ", ".join(f"{code} as {said or 'nothing'}" for code, said in heard.items()), flush=True)


def sheet_rows(recordings):
    """Lays the recordings out on whole seconds: each row's clips with their times, and its caption."""
    rows, time = [], SHEET_SECONDS
    for recording in recordings:
        clip = Clip.load(recording.path).cut(0, SHEET_SECONDS)
        if time + clip.seconds > SHEET_SECONDS:
            rows.append(([], []))
            time = 0
        rows[-1][0].append((time, clip))
        rows[-1][1].append(f"{time}: {recording.name.removeprefix('snd_')}")
        time += math.ceil(clip.seconds + 0.1)
    return rows


def look(recordings, folder):
    """Writes spectrogram sheets, and prints what lies at which second of each row, from the top."""
    folder.mkdir(parents=True, exist_ok=True)
    rows = sheet_rows(recordings)
    for number, first in enumerate(range(0, len(rows), SHEET_ROWS), start=1):
        sheet, shown = folder / f"sheet_{number}.png", rows[first:first + SHEET_ROWS]
        with tempfile.TemporaryDirectory() as name:
            wave = Path(name, "rows.wav")
            save(wave, [mix([*placed, (SHEET_SECONDS, Clip())]) for placed, _ in shown])
            run(*SOX, wave, "-n", "rate", 18000, "spectrogram", "-x", 1500, "-y", 129, "-z", 70, "-Z", -10, "-o", sheet)
        print(sheet, *("  " + ", ".join(caption) for _, caption in shown), sep="\n")


def measure(recordings):
    """Prints each family's size and its range of lengths, loudness and peaks."""
    for family in dict.fromkeys(recording.family for recording in recordings):
        paths = [recording.path for recording in recordings if recording.family == family]
        seconds, loudness, peaks = zip(*((clip.seconds, clip.loudness, clip.peak) for clip in map(Clip.load, paths)))
        print(f"{family:10}{len(paths):4} files{sum(path.stat().st_size for path in paths) / 1024:7.0f} KiB"
              f"{min(seconds):7.2f} to{max(seconds):6.2f} s{min(loudness):7.1f} to{max(loudness):6.1f} dB"
              f"   peak {20 * math.log10(max(peaks)):.1f} dB")
