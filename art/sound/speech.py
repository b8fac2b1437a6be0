"""Turns text into speech: Festival works out the sounds and their stress, and hts_engine says them."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from pipeline import cached
from pipeline.cache import digest
from sound.dsp import RATE, band, faded

VOICE = "cmu_us_slt_arctic_hts"
VOICE_FILE = f"/usr/share/festival/voices/us/{VOICE}/hts/{VOICE}.htsvoice"
VOICE_RATE = 32000
_TIMING_RATE = 10_000_000

# Festival spends most of a short run clearing its default heap, which is ten times this.
_HEAP_CELLS = 1_000_000
# How much wider than recorded the pitch swings, as when reading to a child.
_LIVELINESS = 1.5
# In dB: low enough that no speaker clips inside the engine.
_GAIN = -12
# A recording is kept in the build's cache under its text, its manner and this file, so that changing one line of the
# script speaks that line again and not the whole script.
_METHOD = digest(Path(__file__).read_bytes())


@dataclass(frozen=True)
class Speaker:
    """One way of using the voice. A `throat` below the recorded 0.45 sounds like a smaller person."""

    semitones: float
    speed: float
    throat: float = 0.45


def _resampled(signal):
    length = round(len(signal) * RATE / VOICE_RATE)
    return np.fft.irfft(np.fft.rfft(signal), length)


def _without_end_pauses(recording, timings):
    """Cuts by the engine's own timings: a threshold would also take the faint "f" off "fold"."""
    starts = [int(phone.split()[0]) * VOICE_RATE // _TIMING_RATE for phone in timings.splitlines()]
    margin = VOICE_RATE // 50
    return recording[starts[1] - margin : starts[-1] + margin]


def _synthesise(text, manner):
    with tempfile.TemporaryDirectory() as folder:
        labels, timings, spoken = (Path(folder, name) for name in ("line.lab", "line.times", "line.raw"))
        analyse = f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels}")'
        festival = ["festival", "--heap", _HEAP_CELLS, "-b", f"(voice_{VOICE})", analyse]
        engine = ["hts_engine", "-m", VOICE_FILE, *manner, "-od", timings, "-or", spoken, labels]
        for command in (festival, engine):
            subprocess.run([str(word) for word in command], check=True, capture_output=True)
        return _without_end_pauses(np.fromfile(spoken, np.int16), timings.read_text()).tobytes()


def speak(text, speaker):
    """The text as spoken, with no silence before or after it."""
    manner = ["-fm", speaker.semitones, "-r", speaker.speed, "-a", speaker.throat, "-jf", _LIVELINESS, "-g", _GAIN]
    raw = cached(("speech", _METHOD, VOICE, text, manner), lambda: _synthesise(text, manner))
    recording = np.frombuffer(raw, np.int16) / 32768
    voice = band(_resampled(recording), 110, 14000)
    # The voice is dull as it comes; lifting its consonants carries the words over the music.
    return faded(voice + band(voice, 2000, 9000), rise=0.01)
