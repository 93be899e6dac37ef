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
    hub, piper = needed("huggingface_hub"), needed("piper")
    model = hub.hf_hub_download(VOICE_REPOSITORY, voice_path(voice))
    hub.hf_hub_download(VOICE_REPOSITORY, voice_path(voice) + ".json")
    return piper.PiperVoice.load(model)


def speak(voice, phonemes, path, slowness=1.0):
    """Writes a wave file of a voice saying the phonemes, in eSpeak NG's IPA. The voice's chance is turned off, so
    that the same phonemes give the same sound."""
    numpy, config = needed("numpy"), needed("piper.config")
    speaker = piper_voice(voice)
    unknown = sorted(set(phonemes) - set(speaker.config.phoneme_id_map))
    if unknown:
        raise StudioError(f"{voice} has no sound for {' '.join(unknown)} in /{phonemes}/")
    settings = config.SynthesisConfig(length_scale=slowness, noise_scale=0, noise_w_scale=0)
    audio = speaker.phoneme_ids_to_audio(speaker.phonemes_to_ids(list(phonemes)), settings)
    audio = audio / max(1e-6, float(numpy.abs(audio).max())) * 0.5
    with wave.open(str(path), "wb") as written:
        written.setnchannels(1)
        written.setsampwidth(2)
        written.setframerate(speaker.config.sample_rate)
        written.writeframes((audio * 32767).astype(numpy.int16).tobytes())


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
