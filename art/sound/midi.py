"""Plays written music on the General MIDI sound font, with FluidSynth.

Music is written in quavers: a note name starts a note ("C#4"; "C4+G4" is a chord), "-" holds it, "." is a rest, and
"|" marks a bar for the reader.
"""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np

from sound.dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

GLOCKENSPIEL, MARIMBA, BASS, PIZZICATO, FLUTE, KOTO, APPLAUSE = 9, 12, 32, 45, 73, 107, 126
PERCUSSION = None
DRUM_NOTES = {"tick": 76, "tock": 77, "triangle": 81, "shaker": 82}

_PERCUSSION_CHANNEL = 9
_PAN_CONTROL = 10
_QUAVER_TICKS = 240
_RING_ON_QUAVERS = 8
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Part:
    instrument: int | None
    notes: str
    velocity: int = 90
    pan: int = 64

    @property
    def quavers(self):
        return self.notes.replace("|", " ").split()


def note_number(name):
    return DRUM_NOTES.get(name) or 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#")


def frequency(name):
    return 440 * 2 ** ((note_number(name) - note_number("A4")) / 12)


def _track(part, channel):
    track = mido.MidiTrack()
    track.append(mido.Message("program_change", channel=channel, program=part.instrument or 0))
    track.append(mido.Message("control_change", channel=channel, control=_PAN_CONTROL, value=part.pan))
    sounding, waited = [], 0
    for index, quaver in enumerate(part.quavers + ["."]):
        if quaver != "-":
            starting = [] if quaver == "." else [note_number(name) for name in quaver.split("+")]
            velocity = part.velocity - (0, 16, 8, 16)[index % 4]  # Leaning on the beat gives the music its lilt.
            for kind, note in [("note_off", old) for old in sounding] + [("note_on", new) for new in starting]:
                track.append(mido.Message(kind, channel=channel, note=note, velocity=velocity, time=waited))
                waited = 0
            sounding = starting
        waited += _QUAVER_TICKS
    track.append(mido.MetaMessage("end_of_track", time=waited + _RING_ON_QUAVERS * _QUAVER_TICKS))
    return track


def render(parts, tempo):
    """The parts played together at `tempo` crotchets a minute, in stereo, with the last notes left to ring."""
    score = mido.MidiFile(ticks_per_beat=2 * _QUAVER_TICKS)
    score.add_track().append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)))
    for channel, part in enumerate(parts):
        score.tracks.append(_track(part, _PERCUSSION_CHANNEL if part.instrument is PERCUSSION else channel))

    with tempfile.TemporaryDirectory() as folder:
        written, played = Path(folder, "score.mid"), Path(folder, "played.raw")
        score.save(written)
        options = ["-niq", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", "-o", "synth.dynamic-sample-loading=1"]
        subprocess.run(["fluidsynth", *options, "-F", played, SOUND_FONT, written], check=True, capture_output=True)
        return np.fromfile(played, np.float32).reshape(-1, 2).astype(float)
