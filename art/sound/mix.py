"""How loud everything is, and the one way in which a finished sound becomes a file.

The game plays every file at full volume, so the levels here are the whole mix.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from sound.dsp import RATE, decibels, samples

# The RMS of a sound's loudest third of a second, in dB below full scale.
VOICE = -16
FANFARE = -19  # Has the stage to itself.
ACTION = -23  # What the child has just done.
STEADY = -24  # Goes on for as long as she pours or stirs.
MUSIC = -26  # Its loudest moment; most of it lies 12 dB under the voice.
CUE = -27  # Props arriving and windows opening, often under a spoken line.
BACKGROUND = -30

# Leaves room for the MP3 coder's overshoot and for the sounds that play at the same time.
CEILING = -4


def loudness(signal):
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    window = samples(1 / 3)
    energy = np.cumsum(np.pad(power, window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _limited(signal):
    """Rounds off the few peaks that would pass the ceiling."""
    knee = decibels(CEILING) / 2
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - knee * np.tanh(excess / knee))


def mp3(signal, level):
    pcm = np.round(32767 * _limited(signal * decibels(level) / loudness(signal))).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        plain, coded = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(plain), "wb") as file:
            file.setnchannels(1 if pcm.ndim == 1 else 2)
            file.setsampwidth(pcm.itemsize)
            file.setframerate(RATE)
            file.writeframes(pcm.tobytes())
        # Only in a file can LAME go back and note the exact length, without which a loop has a gap.
        subprocess.run(["lame", "--quiet", "-V2", "--resample", str(RATE / 1000), plain, coded], check=True)
        return coded.read_bytes()
