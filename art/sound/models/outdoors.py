"""Lantern Street: its murmur and birds by day, its fireworks by night, and its children."""

from sound import midi, script, speech
from sound.dsp import (
    band,
    burst,
    contour,
    crackle,
    echoing,
    faded,
    flutter,
    noise,
    ring,
    samples,
    swell,
    together,
    tone,
    unit,
    wrapped,
)
from sound.models.materials import BELL, thud

STREET_SECONDS = 12


def _birdsong(rng):
    pitch = rng.uniform(2900, 4200)

    def chirp():
        return tone(pitch * contour(0.08, 0.8, rng.uniform(1.1, 1.3), 0.9), (1, 0.08)) * swell(0.08)

    return together(*[(0.12 * index, chirp()) for index in range(rng.integers(2, 6))])


def _wind_chimes(rng):
    notes = rng.choice(["C6", "D6", "E6", "G6", "A6"], 5)
    return together(*[(rng.uniform(0, 1.3), ring(1.8, midi.frequency(note), BELL)) for note in notes])


def _bicycle_bell():
    return together(*[(start, ring(0.6, 2350, BELL)) for start in (0, 0.05, 0.1, 0.32, 0.37, 0.42)])


def _murmur(rng):
    """People talking too far off to be understood."""
    remarks = [speech.speak(text, speaker) for speaker, text in script.PASSERS_BY]
    step = STREET_SECONDS / len(remarks)
    talk = [(step * index + offset, remark) for index, remark in enumerate(remarks) for offset in (0, 4.3, 7.9)]
    muffled = band(wrapped(together(*talk), STREET_SECONDS), 180, 800)
    return unit(echoing(rng, muffled, 1.2, wet=3, loop=True))


def street(rng):
    """Loop: a breeze, distant talk, birds, wind chimes and a passing bicycle."""
    breeze = noise(rng, STREET_SECONDS, 120, 1400) * flutter(rng, STREET_SECONDS, 0.5, 0.25)
    birds = [(start, rng.uniform(1.2, 2.4) * _birdsong(rng)) for start in (0.7, 1.9, 5.2, 6.1, 9.9)]
    events = wrapped(together(*birds, (2.8, 0.9 * _wind_chimes(rng)), (7.8, _bicycle_bell())), STREET_SECONDS)
    return _murmur(rng) + 0.25 * breeze + echoing(rng, events, 0.9, wet=0.4, loop=True)


def firework(rng):
    """A whistle going up, a round bang that will not frighten anyone, and the sparks."""
    climb = rng.uniform(0.3, 0.45)
    whistle = tone(rng.uniform(1000, 1400) * contour(climb, 1, 1.6, 1.9) * flutter(rng, climb, 40, 0.01)) * swell(climb)
    bang = together((0, 1.5 * thud(rng, rng.uniform(70, 100), 0.5)), (0, 0.8 * burst(rng, 0.7, 90, 1500)))
    sparks = crackle(rng, 1.1, rng.uniform(50, 110), 1500, 7000, tick=0.008) * swell(1.1, peak=0.2)
    return echoing(rng, together((0, 0.15 * whistle), (climb, bang), (climb + 0.15, 0.12 * sparks)), 0.9, wet=0.4)


def children_cheer(rng):
    shouts = [(start, unit(speech.speak(text, speaker))) for start, speaker, text in script.CHEERS]
    applause = midi.render([midi.Part(midi.APPLAUSE, "C4 - - - - - - -")], tempo=100).mean(axis=1)
    clapping = faded(unit(applause[: samples(2.9)]), fall=1)
    return echoing(rng, together(*shouts, (0, 0.35 * clapping)), 0.5, wet=0.2)
