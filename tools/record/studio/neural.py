"""The neural voices and the recogniser, loaded by name from the model hub and kept in its cache.

They need the Python packages that README.md lists; nothing else in the studio does, so they are imported only here,
and only when a recording or a hearing asks for them.
"""

import re
import wave
from functools import cache

from .programs import StudioError

VOICE_REPOSITORY = "rhasspy/piper-voices"
RECOGNISER = "openai/whisper-small"
BREATH = 0.04  # seconds kept round a word cut out of a phrase
SETUP = "run tools/record/setup, or install the packages that tools/record/README.md lists"


def needed(module):
    try:
        return __import__(module, fromlist=["_"])
    except ImportError as missing:
        raise StudioError(f"{missing.name} is not installed: {SETUP}") from missing


def voice_path(voice):
    """en_GB-cori-high lies at en/en_GB/cori/high/ in the repository."""
    region, speaker, quality = voice.split("-")
    return f"{region.split('_')[0]}/{region}/{speaker}/{quality}/{voice}.onnx"


@cache
def piper_voice(voice):
    """A voice that also tells how many samples it spent on each sound, so that a word can be cut out of a phrase."""
    hub, piper = needed("huggingface_hub"), needed("piper")
    needed("onnx")
    model = hub.hf_hub_download(VOICE_REPOSITORY, voice_path(voice))
    hub.hf_hub_download(VOICE_REPOSITORY, voice_path(voice) + ".json")
    return piper.PiperVoice.load(model, include_alignments=True)


def write_wave(path, audio, rate):
    numpy = needed("numpy")
    audio = audio / max(1e-6, float(numpy.abs(audio).max())) * 0.5
    with wave.open(str(path), "wb") as written:
        written.setnchannels(1)
        written.setsampwidth(2)
        written.setframerate(rate)
        written.writeframes((audio * 32767).astype(numpy.int16).tobytes())


def speak(voice, phonemes, path, slowness=1.0, before="", after=""):
    """Writes a wave file of a voice saying the phonemes, in eSpeak NG's IPA, with the voice's chance turned off, so
    that the same phonemes give the same sound.

    Said alone, a word comes out clipped: the voice learnt from whole sentences, and rushes the last sound of one. So it
    may be said within a phrase, `before` and `after` it, and only its own stretch kept, by the samples that the voice
    spent on each sound, from a breath before its first sound to a breath after its last."""
    numpy, config = needed("numpy"), needed("piper.config")
    speaker = piper_voice(voice)
    said = [*before, *phonemes, *after]
    unknown = sorted(set(said) - set(speaker.config.phoneme_id_map))
    if unknown:
        raise StudioError(f"{voice} has no sound for {' '.join(unknown)} in /{''.join(said)}/")
    settings = config.SynthesisConfig(length_scale=slowness, noise_scale=0, noise_w_scale=0)
    audio, spent = speaker.phoneme_ids_to_audio(speaker.phonemes_to_ids(said), settings, include_alignments=True)
    audio = audio.squeeze()
    # The ids are the start, a pause, and each sound's own ids with a pause after them, then the end.
    ids = [2] + [len(speaker.config.phoneme_id_map[sound]) + 1 for sound in said]
    edges = numpy.cumsum([0, *spent])[numpy.cumsum(ids)]
    rate = speaker.config.sample_rate
    breath = round(BREATH * rate)
    first, last = edges[len(before)] - breath, edges[len(before) + len(phonemes)] + breath
    write_wave(path, audio[max(0, first):last], rate)


@cache
def recogniser():
    transformers = needed("transformers")
    return (transformers.WhisperProcessor.from_pretrained(RECOGNISER),
            transformers.WhisperForConditionalGeneration.from_pretrained(RECOGNISER).eval())


def heard(clips, language, batch=16):
    """What the recogniser writes for each clip, 16 kHz samples, with the language forced: lower case, letters only.
    A word or a name is a few tokens, so the writing is cut short where a recogniser would run on."""
    torch = needed("torch")
    processor, model = recogniser()
    written = []
    for first in range(0, len(clips), batch):
        features = processor(clips[first:first + batch], sampling_rate=16000, return_tensors="pt").input_features
        with torch.inference_mode():
            tokens = model.generate(features, language=language, task="transcribe", max_new_tokens=12)
        written += processor.batch_decode(tokens, skip_special_tokens=True)
    return [re.sub(r"[^\w]", "", text.lower()) for text in written]
