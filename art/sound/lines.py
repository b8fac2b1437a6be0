"""Records the script, one file a line."""

from pipeline import asset
from sound import script
from sound.dsp import duration, together
from sound.mix import VOICE, loudness, mp3
from sound.speech import speak

FILES = {f"sound/{folder}/{line.name}.mp3": line for folder, lines in script.LINES.items() for line in lines}


def record(line):
    deadlines = [start for start, _ in line.sentences[1:]] + [line.within]
    clips = []
    for (start, text), deadline in zip(line.sentences, deadlines):
        spoken = speak(text, line.speaker)
        if start + duration(spoken) > deadline:
            raise ValueError(f'"{text}" ends at {start + duration(spoken):.2f} s; it must be over by {deadline} s')
        clips.append((start, spoken / loudness(spoken)))
    return mp3(together(*clips), VOICE)


for file, line in FILES.items():
    asset(file, record, line)
