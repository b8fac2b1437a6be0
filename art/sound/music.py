"""The game's tune and the logo's jingle, both on the pentatonic scale C D E G A.

The tune is three strains of eight bars: the koto states it, the flute answers, and the glockenspiel joins the koto to
state it again.
"""

from sound import midi
from sound.dsp import faded, samples, wrapped
from sound.midi import Part

TEMPO = 108

THEME = """
    E5 -  G5 G5 A5 G5 E5 -  | D5 E5 C5 D5 E5 -  -  .  | A4 -  C5 C5 D5 E5 C5 A4 | G4 A4 C5 E5 D5 -  -  .  |
    E5 -  G5 G5 A5 C6 A5 G5 | E5 G5 E5 D5 C5 -  A4 .  | D5 -  D5 E5 G5 E5 D5 A4 | C5 -  G4 A4 C5 -  .  .  |
"""
ANSWER = """
    A5 -  -  G5 A5 -  C6 -  | G5 -  -  E5 G5 -  -  .  | E5 -  A5 -  G5 E5 D5 C5 | D5 -  E5 G5 D5 -  -  .  |
    C5 -  D5 E5 A5 -  G5 A5 | C6 -  A5 G5 E5 -  -  .  | D5 E5 G5 A5 G5 -  E5 C5 | D5 -  -  -  -  -  .  .  |
"""
DESCANT = """
    G5 -  -  -  C6 -  -  -  | .  .  .  .  .  G5 A5 C6 | E6 -  -  -  C6 -  -  -  | .  .  .  .  .  G5 A5 D6 |
    C6 -  -  -  E6 -  -  -  | C6 -  -  -  A5 -  -  -  | A5 -  -  -  G5 -  -  -  | E6 -  D6 -  C6 -  -  -  |
"""
TACET = ". " * 64

THEME_CHORDS = "C C Am G C Am G C "
ANSWER_CHORDS = "F C Am G F Am Dm G "
CHORDS = (THEME_CHORDS + ANSWER_CHORDS + THEME_CHORDS).split()

# What the marimba and the bass play for a bar of each chord.
ACCOMPANIMENT = {
    "C": ("C4 G4 E4 G4 C4 G4 E4 G4", "C3 - . . G2 - . G2"),
    "Am": ("A3 E4 C4 E4 A3 E4 C4 E4", "A2 - . . E2 - . G2"),
    "G": ("G3 D4 A3 D4 G3 D4 G4 D4", "G2 - . . D3 - . G2"),
    "F": ("A3 C4 A4 C4 A3 C4 G4 C4", "F2 - . . C3 - . A2"),
    "Dm": ("A3 D4 A4 D4 A3 D4 E4 D4", "D3 - . . A2 - . A2"),
}
BLOCKS = 3 * "tock shaker tick shaker tock shaker tick tick " + "tock shaker tick shaker tock tock triangle - "


def tune(_rng):
    """Loop: the last bar's ringing is mixed onto the first."""
    marimba, bass = (" | ".join(bars) for bars in zip(*(ACCOMPANIMENT[chord] for chord in CHORDS)))
    parts = [
        Part(midi.KOTO, THEME + TACET + THEME, velocity=112, pan=54),
        Part(midi.FLUTE, TACET + ANSWER + TACET, velocity=84, pan=70),
        Part(midi.GLOCKENSPIEL, TACET + TACET + DESCANT, velocity=90, pan=88),
        Part(midi.MARIMBA, marimba, velocity=82, pan=40),
        Part(midi.BASS, bass, velocity=70),
        Part(midi.PERCUSSION, BLOCKS * (len(CHORDS) // 4), velocity=82),
    ]
    return wrapped(midi.render(parts, TEMPO), seconds=len(CHORDS) * 4 * 60 / TEMPO)


def jingle(_rng):
    """A run up the koto that lands on a bright chord."""
    parts = [
        Part(midi.KOTO, "C4 D4 E4 G4 A4 C5 D5 E5 | G5 - A5 - E5 - G5 - | C5+G5+C6 - - - - - - -", velocity=104),
        Part(midi.GLOCKENSPIEL, ". . . . . . . . | . . . . . . . . | C6 - E6 - G6 - - -", velocity=100),
        Part(midi.PIZZICATO, "C3 - - - G3 - - - | A3 - - - G3 - - - | C3+G3+E4 - - - - - - -"),
        Part(midi.PERCUSSION, ". . . . . . . . | tock . tick . tock . tick . | triangle - - - - - - -", velocity=88),
    ]
    return faded(midi.render(parts, tempo=280).mean(axis=1)[: samples(4)], fall=0.8)
