"""Words and names, spoken from their pronunciation. A language's whole engine is one function in ENGINES."""

import re
import tempfile
from functools import partial

from . import neural
from .clip import Clip
from .programs import StudioError, run, table

STRESS = "ˈ"
SLOWNESS = 1.25  # Against the neural voices' own pace.


def phone_table(pairs):
    """Reads `ipa=engine` pairs; a sound that the engine writes as the IPA does stands alone."""
    return {pair.partition("=")[0]: pair.partition("=")[2] or pair for pair in pairs.split()}


CONSONANTS = "b d f ɡ=g k l m n p s t v w z "
SWEDISH = phone_table(CONSONANTS + "h j r=R ŋ=N ɕ=S ɧ=x ˈ=' a ɑː=A: eː=e: ɛ=E ɛː=E: ɪ=I iː=i: ɔ=O oː=o: ʊ=U uː=u: "
                      "ɵ=8 ʉː=u-: ʏ=y yː=y: œ=W œː=W: øː=Y: ə=@")
BRITISH = phone_table(CONSONANTS + "h j ɹ=r ŋ=N ʃ=S θ=T ð=D tʃ=tS dʒ=dZ ˈ=' æ=a ɑː=A: ɛ=E ɪ=I i iː=i: ɒ=0 ɔː=O: ʊ=U "
                      "uː=u: ʌ=V ɜː=3: ə=@ əʊ=oU aɪ=aI eɪ=eI aʊ=aU ɔɪ=OI")
# The neural voices learnt eSpeak NG's own IPA, which writes the British /æ/ as a, the American /ɑ/ long and has no ɝ.
PIPER_BRITISH = phone_table(CONSONANTS + "h j ɹ ŋ ʃ θ ð tʃ dʒ ˈ æ=a ɑː ɛ ɪ i iː ɒ ɔː ʊ uː ʌ ɜː ə əʊ aɪ eɪ aʊ ɔɪ")
PIPER_AMERICAN = phone_table(CONSONANTS + "h j ɹ ŋ ʃ θ ð tʃ dʒ ˈ æ ɑ=ɑː ɛ ɪ i ɔ ʊ u=uː ʌ ɝ=ɜː ə oʊ aɪ eɪ aʊ ɔɪ")
# A neural voice can drag a lone word's vowel on or babble after it, and how a word ends sways it: each is said so
# and the shortest take kept.
ENDINGS = ("", ".", " .")
AMERICAN = phone_table(CONSONANTS + "h=hh j=y ɹ=r ŋ=ng ʃ=sh θ=th ð=dh tʃ=ch dʒ=jh ˈ æ=ae ɑ=aa ɛ=eh ɪ=ih i=iy ɔ=ao "
                       "ʊ=uh u=uw ʌ=ah ɝ=er ə=ax oʊ=ow aɪ=ay eɪ=ey aʊ=aw ɔɪ=oy")


def transcribe(ipa, phones):
    """The engine's name for each sound of a pronunciation."""
    sounds = re.findall("|".join(sorted(phones, key=len, reverse=True)) + "|.", ipa)
    unknown = [sound for sound in sounds if sound not in phones]
    if unknown:
        raise StudioError(f"no phone for {' '.join(unknown)} in /{ipa}/")
    return [phones[sound] for sound in sounds]


def spoken_by(*command):
    """What a program writes to the file named after its last option."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run(*command, wave.name)
        return Clip.load(wave.name)


def espeak(voice, phones):
    return spoken_by("espeak-ng", "-v", voice, "-s", 115, "-p", 58, "-a", 70, f"[[{'|'.join(phones)}]]", "-w")


def flite(voice, phones):
    stressed = re.sub(STRESS + r" (\w+)", r"\g<1>1", " ".join(phones))
    return spoken_by("flite", "-voice", voice, "--setf", "duration_stretch=1.45", "--setf", "f0_shift=1.15",
                     "-p", f"pau {stressed} pau", "-o")


def piper(voice, phones):
    """A neural voice, slowed for a child, saying the sounds as one word."""
    takes = []
    for ending in ENDINGS:
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            neural.speak(voice, "".join(phones) + ending, wave.name, slowness=SLOWNESS)
            takes.append(Clip.load(wave.name).trimmed())
    return min(takes, key=len)


def swedish(ipa):
    return espeak("sv", transcribe(ipa, SWEDISH))


def british(ipa):
    return espeak("en-gb-x-rp", transcribe(ipa, BRITISH))


def american(ipa):
    """The voice is chesty, so it is brightened for small loudspeakers."""
    return flite("rms", transcribe(ipa, AMERICAN)).through("bass -5 250 equalizer 1800 0.7q 3 treble -3 5000")


def neural_british(ipa):
    return piper("en_GB-cori-high", transcribe(ipa, PIPER_BRITISH))


def neural_american(ipa):
    return piper("en_US-ljspeech-medium", transcribe(ipa, PIPER_AMERICAN))


# Whisper hears more of the words and names as written from eSpeak NG and Flite than from the neural voices, so they
# stay; README.md gives the figures.
ENGINES = {"se": swedish, "en": british, "enus": american}


def say(language, ipa):
    """A pronunciation in a language's voice, without the silence round it."""
    return ENGINES[language](ipa).through("highpass 60").trimmed()


def sound_of(row):
    """The recording that says a row of the words or the names."""
    if "name" in row:
        return f"snd_{row['name']}_{row['lang']}"
    plain = str.maketrans({"å": "aa", "ä": "ae", "ö": "oe"})
    return f"snd_mist_{row['word'].lower().translate(plain)}_{row['lang']}"


def word_recipes():
    return {sound_of(row): partial(say, row["lang"], row["ipa"]) for row in table("words")}


def name_recipes():
    return {sound_of(row): partial(say, row["lang"], row["ipa"]) for row in table("names")}
