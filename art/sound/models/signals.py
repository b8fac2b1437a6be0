"""The game's own signals: buttons, windows and rewards. Their notes come from the tune's scale, so they never clash."""

from sound.dsp import contour, crackle, decay, ring, swell, together, tone
from sound.midi import frequency
from sound.models.materials import BELL, CHIME, bubble, clang, clink, knock
from sound.models.utensils import whoosh


def _run(notes, step, seconds=0.5, modes=CHIME):
    return together(
        *[(index * step, ring(seconds, frequency(note), modes)) for index, note in enumerate(notes.split())]
    )


def click(rng):
    return together((0, knock(rng, frequency("A5"), 0.09)), (0, 0.6 * bubble(frequency("E5"))))


def next_step(rng):
    return together((0, 0.5 * click(rng)), (0, _run("G5 C6", 0.09, 0.4)))


def play(rng):
    return together((0, 0.5 * click(rng)), (0, _run("C5 E5 G5 C6", 0.07, 0.55)))


def window_pop(rng):
    pop = tone(contour(0.22, 280, 760, 900), (1, 0.25)) * decay(0.22, attack=0.012)
    return together((0, 0.12 * whoosh(rng, 0.16)), (0.07, pop))


def strip_in(rng):
    """A row of choices gliding in."""
    return together((0, 0.5 * whoosh(rng)), (0.15, 0.5 * _run("C5 D5 E5 G5 A5", 0.08, 0.3)))


def star(rng):
    return together((0, 0.6 * bubble(700, rise=0.2)), (0.02, _run("E6 A6", 0.07, 0.55)))


def sparkle(rng):
    glitter = crackle(rng, 0.8, 70, 6000, 11000, tick=0.03) * swell(0.8, peak=0.3)
    return together((0, _run("G5 A5 C6 D6 E6 G6 A6 C7", 0.05, 0.7)), (0.1, 0.08 * glitter))


def hearts(rng):
    """A chime for each of the three hearts as it flies out."""
    return together((0, 0.6 * window_pop(rng)), (0.3, _run("C6 E6 G6", 0.3, 0.7, BELL)))


def coin(rng):
    """A coin dropping through a slot and bouncing on the others."""
    bounces = [(0, 1), (0.13, 0.7), (0.22, 0.5), (0.28, 0.35), (0.32, 0.2)]
    clinks = [(start, force * clang(rng, rng.uniform(2300, 2700), 0.25)) for start, force in bounces]
    return together(*clinks, (0.13, 0.4 * clink(rng, 900)))


def lift_customer(_rng):
    """A slide whistle."""
    return tone(contour(0.32, 480, 560, 820, 1180), (1, 0.15, 0.08)) * swell(0.32, peak=0.6)


def shop_door(rng):
    """A latch, and the little bells over the door."""
    return together((0, 0.8 * knock(rng, 420)), (0.04, 0.5 * _run("G6 E6 G6 E6", 0.07, 0.55, BELL)))
