"""Short figures played on the sound font's General MIDI instruments."""

import re
import struct
import tempfile
from pathlib import Path

from .clip import RATE, Clip, contour
from .programs import SOUND_FONT, run
from .waves import NOMINAL

PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted trumpet": 59, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70,
    "clarinet": 71, "piccolo": 72, "flute": 73, "pan flute": 75, "ocarina": 79, "accordion": 21, "banjo": 105,
    "kalimba": 108, "steel drum": 114, "wood block": 115, "tom": 117, "bird": 123,
}
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "low tom": 43, "crash": 49, "tambourine": 54, "splash": 55,
    "cowbell": 56, "rattle": 58, "bongo": 60, "conga": 63, "shaker": 70, "guiro": 74, "claves": 75, "high block": 76,
    "low block": 77, "triangle": 81, "sleigh bells": 83, "bell tree": 84,
}
NOTE_ON, NOTE_OFF, CONTROL, PROGRAM, BEND = 0x90, 0x80, 0xB0, 0xC0, 0xE0
DRUM_CHANNEL = 9
TICKS_A_SECOND = 1000
BEND_RANGE = 12  # semitones
SOFTENING = 5500  # Hz above which bells and cymbals are rounded off.


def key_of(note):
    """The MIDI key of a note such as C4, F#5 or Bb3."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def midi_file(events):
    """A one-track MIDI file of (seconds, message) events."""
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * TICKS_A_SECOND) - now
        track += bytes([0x80 | wait >> 7, wait & 0x7F, *message])
        now += wait
    track += b"\x00\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_A_SECOND // 2)  # MIDI's default beat is half a second.
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(midi, wave, room=0.0):
    """Plays a MIDI file into a stereo wave file; `room` is the size of the reverberation, 0 for none."""
    run("fluidsynth", "-ni", "-q", "-r", RATE, "-g", 0.3, "-O", "float", "-C", 0, "-R", int(room > 0),
        "-o", f"synth.reverb.room-size={room}", "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi)


def heard(events):
    """The sound of some events, until they have rung out."""
    last = max(seconds for seconds, _ in events)
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "figure.mid"), Path(folder, "figure.wav")
        midi.write_bytes(midi_file([*events, (last + 1, (CONTROL, 123, 0))]))
        perform(midi, wave)
        ringing = Clip.load(wave, "lowpass", SOFTENING).cut(0, last + 1)
    return ringing.faded(0, 0.9).trimmed(-40).faded(0.001, 0.05).at_loudness(NOMINAL)


def bending(semitones, seconds):
    """The events of a glide through the given bends."""
    events = [(0, (CONTROL, number, value)) for number, value in ((101, 0), (100, 0), (6, BEND_RANGE))]
    for step, bend in enumerate(contour(semitones, round(seconds * 100))):
        wheel = 8192 + round(8191 * bend / BEND_RANGE)
        events.append((step / 100, (BEND, wheel & 0x7F, wheel >> 7)))
    return events


def play(instrument, notes, step=0.12, hold=None, bend=None):
    """A figure such as `C5 E5 . C5+G5`, a note every `step` seconds: `.` rests, `+` joins a chord.

    The last note sounds for `hold` seconds; `bend` lists semitones to glide through over the whole figure.
    """
    chords = notes.split()
    end = step * (len(chords) - 1) + (hold or step)
    events = [(0, (PROGRAM, PROGRAMS[instrument])), *(bending(bend, end) if bend else [])]
    for index, chord in enumerate(chords):
        release = end if index == len(chords) - 1 else (index + 0.9) * step
        for key in map(key_of, chord.split("+") if chord != "." else []):
            events += [(index * step, (NOTE_ON, key, 88)), (release, (NOTE_OFF, key, 0))]
    return heard(events)


def drum(name, times=1, step=0.1):
    """One stroke on a drum, or an even row of them."""
    return heard([(index * step, (NOTE_ON | DRUM_CHANNEL, DRUMS[name], 84)) for index in range(times)])
