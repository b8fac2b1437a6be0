"""Heat and machines: the wok, the pot, the rice cooker, the oven, and their knobs, buttons and bells."""

from sound.dsp import (
    contour,
    crackle,
    faded,
    flutter,
    hollow,
    hum,
    noise,
    rhythm,
    ring,
    strokes,
    swell,
    together,
    tone,
    unit,
)
from sound.models.materials import BELL, bubbling, clang, knock, snap, thud


def _sizzle(rng, seconds):
    spits = crackle(rng, seconds, 45, 1200, 6000, tick=0.008)
    return crackle(rng, seconds, 2200, 2500, 11000) * flutter(rng, seconds, 5, 0.15) + 0.5 * spits


def _beep(pitch, seconds):
    return faded(hum(seconds, pitch, (1, 0, 0.12)), rise=0.005)


def stir_fry(rng):
    """Loop: a sizzle that flares each time the spatula scrapes across the wok."""
    seconds, scrapes = 2.4, 4
    steel = unit(hollow(noise(rng, seconds, 500, 5000), 830, 1370, 2140, 3050, sharpness=22))
    taps = rhythm(rng, seconds, scrapes, lambda: clang(rng, 560, 0.18))
    scraping = 0.55 * steel * strokes(seconds, scrapes) ** 2 + 0.15 * taps
    return _sizzle(rng, seconds) * strokes(seconds, scrapes, floor=0.6) + scraping


def boil(rng):
    """Loop: big, low bubbles bursting under a breath of steam."""
    seconds = 3
    bubbles = bubbling(rng, seconds, 38, 190, 620) + 0.4 * bubbling(rng, seconds, 70, 600, 1800)
    return bubbles + 0.22 * noise(rng, seconds, 90, 400) + 0.07 * noise(rng, seconds, 2500, 7000)


def rice_cooker(rng):
    """Loop: simmering under a lid, with puffs from the vent."""
    seconds = 2.4
    steam = noise(rng, seconds, 2200, 6500) * strokes(seconds, 3, floor=0.3)
    return bubbling(rng, seconds, 45, 170, 480) + 0.45 * steam + 0.3 * hum(seconds, 120, (1, 0.6, 0.3))


def oven(rng):
    """Loop: the fan, and the timer ticking its way back."""
    seconds = 2
    ticks = rhythm(rng, seconds, 4, lambda: together((0, snap(rng, 1900)), (0.25, 0.7 * snap(rng, 1400))), looseness=0)
    return 0.6 * noise(rng, seconds, 120, 700) + 0.5 * hum(seconds, 100, (1, 0.7, 0.4, 0.2)) + 0.6 * ticks


def stove_knob(rng):
    """Loop: the igniter sparking over a hiss of gas."""
    return rhythm(rng, 1, 6, lambda: snap(rng, 2300), looseness=0) + 0.3 * noise(rng, 1, 1500, 6000)


def wind_timer(rng):
    """Loop: the ratchet of a clockwork timer."""
    return rhythm(rng, 0.8, 12, lambda: snap(rng, rng.uniform(1250, 1400)), looseness=0.15)


def ding(rng):
    return together((0, ring(1.8, 1568, BELL)), (0, 0.2 * snap(rng, 2600)))


def cooker_lid(rng):
    """The catch lets go, the lid springs up and meets its stop."""
    return together((0, snap(rng, 900)), (0.04, 0.12 * noise(rng, 0.3, 500, 2500) * swell(0.3)), (0.34, thud(rng, 210)))


def cooker_select(rng):
    return together((0, snap(rng, 1100)), (0.02, 0.6 * _beep(1319, 0.12)))


def cooker_start(rng):
    return together((0, snap(rng, 1100)), (0.02, 0.6 * _beep(1319, 0.09)), (0.14, 0.6 * _beep(1760, 0.18)))


def cooker_finished(rng):
    return together((0, knock(rng, 500)), *[(0.08 + 0.17 * beat, 0.5 * _beep(2093, 0.1)) for beat in range(3)])


def _squeak(rng, *pitches):
    return 0.3 * tone(contour(0.18, *pitches) * flutter(rng, 0.18, 60, 0.02), (1, 0.5, 0.25)) * swell(0.18)


def open_tap(rng):
    return together((0, snap(rng, 800)), (0.04, _squeak(rng, 1100, 1450, 1600)))


def close_tap(rng):
    return together((0, _squeak(rng, 1550, 1400, 1050)), (0.17, knock(rng, 330)))
