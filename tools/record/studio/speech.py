"""Words and names, spoken from their pronunciation. A language's whole engine is one function in ENGINES."""

import re
import tempfile
from functools import partial

from . import neural
from .clip import Clip
from .programs import StudioError, run, table

STRESS = "ˈ"


def phone_table(pairs):
    """Reads `ipa=engine` pairs; a sound that the engine writes as the IPA does stands alone."""
    return {pair.partition("=")[0]: pair.partition("=")[2] or pair for pair in pairs.split()}


SWEDISH = phone_table("b d f ɡ=g k l m n p s t v w z h j r=R ŋ=N ɕ=S ɧ=x ˈ=' a ɑː=A: eː=e: ɛ=E ɛː=E: ɪ=I iː=i: "
                      "ɔ=O oː=o: ʊ=U uː=u: ɵ=8 ʉː=u-: ʏ=y yː=y: œ=W œː=W: øː=Y: ə=@")
# The neural voices learnt from sentences that eSpeak NG's `en` had written down, even where the speaker was American:
# that voice writes /æ/ as a, the vowels of car and dog as ɑː and ɒ, /oʊ/ as əʊ, and drops an r after a vowel.
PIPER_BRITISH = phone_table("b d f ɡ k l m n p s t v w z h j ɹ ŋ ʃ θ ð tʃ dʒ ˈ æ=a ɑː ɛ ɪ i iː ɒ ɔː ʊ uː ʌ ɜː ə əʊ aɪ eɪ "
                            "aʊ ɔɪ")
PIPER_AMERICAN = phone_table("b d f ɡ k l m n p s t v w z h j ɹ ŋ ʃ θ ð tʃ dʒ ˈ æ=a ɑɹ=ɑː ɑ=ɒ ɔ=ɒ ɛ ɪ i ʊ u=uː ʌ ɝ=ɜː ə "
                             "oʊ=əʊ aɪ eɪ aʊ ɔɪ")
# Said alone, a word loses its last sound to a neural voice; so it is said in a phrase, as a teacher would say it, and
# cut out of that.
LEAD_IN = "ðə wˈɜːd ɪz, "
FOLLOW_ON = ", ænd"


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


def piper(voice, phones, slowness):
    """A neural voice saying the sounds as one word, slowed against its own pace to a teacher's, for a child: as far as
    Whisper still heard that voice best."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        neural.speak(voice, "".join(phones), wave.name, slowness=slowness, before=LEAD_IN, after=FOLLOW_ON)
        return Clip.load(wave.name)


def swedish(ipa):
    return espeak("sv", transcribe(ipa, SWEDISH))


def neural_british(ipa):
    return piper("en_GB-cori-high", transcribe(ipa, PIPER_BRITISH), slowness=1.2)


def neural_american(ipa):
    return piper("en_US-ljspeech-medium", transcribe(ipa, PIPER_AMERICAN), slowness=1.5)


# Whisper hears more of the English words and names as written from the neural voices than from eSpeak NG or Flite;
# no Swedish one was at hand. README.md gives the figures.
ENGINES = {"se": swedish, "en": neural_british, "enus": neural_american}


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
