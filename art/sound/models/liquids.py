"""Pouring, stirring and sipping. Thin liquids are many small bubbles; thick ones are a few slow gulps."""

from sound.dsp import contour, crackle, flutter, hollow, noise, rhythm, strokes, swell, tone, unit
from sound.models.materials import bubbling, clink, glug


def _splashing(rng, seconds, low, high):
    return noise(rng, seconds, low, high) * flutter(rng, seconds, 30, 0.35)


def pour_water(rng):
    """Loop: a cupful falling into a pot."""
    seconds = 1.6
    gurgle = bubbling(rng, seconds, 45, 320, 800) + bubbling(rng, seconds, 320, 700, 3800)
    return gurgle + 0.22 * _splashing(rng, seconds, 900, 6000)


def running_tap(rng):
    """Loop: the hiss of the jet, and fine bubbles where it lands."""
    seconds = 1.6
    jet = 0.55 * noise(rng, seconds, 1800, 8000) + 0.3 * _splashing(rng, seconds, 300, 1500)
    return jet + bubbling(rng, seconds, 600, 600, 5000)


def drain_water(rng):
    """Loop: a potful running through a strainer and spattering below."""
    seconds = 1.8
    spatter = 0.5 * crackle(rng, seconds, 350, 1200, 7000, tick=0.01) + 0.4 * _splashing(rng, seconds, 400, 4000)
    return (spatter + bubbling(rng, seconds, 220, 260, 2400)) * flutter(rng, seconds, 4, 0.2)


def pour_oil(rng):
    """Loop: slow, round gulps over a smooth stream that never splashes."""
    seconds = 1.6
    gulps = rhythm(rng, seconds, 7, lambda: glug(rng, 230, 0.3), looseness=0.2)
    return gulps + 0.2 * bubbling(rng, seconds, 25, 350, 900) + 0.1 * _splashing(rng, seconds, 250, 1100)


def pour_soy_sauce(rng):
    """Loop: the quick gulps of a small bottle, hissing as they meet the wok."""
    seconds = 1.5
    gulps = rhythm(rng, seconds, 12, lambda: glug(rng, 440, 0.14), looseness=0.25)
    return gulps + 0.35 * bubbling(rng, seconds, 90, 900, 3000) + 0.25 * crackle(rng, seconds, 900, 3000, 9000)


def pour_vinegar(rng):
    """Loop: a thin, bright trickle."""
    seconds = 1.5
    return bubbling(rng, seconds, 110, 1000, 3600) + 0.1 * _splashing(rng, seconds, 2500, 7000)


def pour_beaten_egg(rng):
    """Loop: thick slops, and the egg beginning to fry."""
    seconds = 1.5
    slops = rhythm(rng, seconds, 5, lambda: glug(rng, 290, 0.25), looseness=0.5)
    squelch = unit(hollow(crackle(rng, seconds, 120, 400, 3000), 700, 1500))
    return slops + 0.5 * squelch + 0.45 * crackle(rng, seconds, 1200, 2500, 9000)


def squeeze_ketchup(rng):
    """Loop: sauce and air sputtering through a nozzle."""
    seconds = 0.7

    def squirt():
        flaps = tone(contour(seconds, 48, 85, 70, 32) * flutter(rng, seconds, 25, 0.18), [1] * 30)
        wet = unit(hollow(flaps, 520, 1250, 2300, sharpness=4)) + 0.4 * crackle(rng, seconds, 200, 1200, 5000)
        return wet * swell(seconds, peak=0.25)

    return rhythm(rng, 1.5, 2, squirt)


def stir_liquid(rng):
    """Loop: a spoon sloshing round a bowl and touching its side."""
    seconds, turns = 1.8, 4
    slosh = bubbling(rng, seconds, 170, 350, 2200) + 0.6 * _splashing(rng, seconds, 400, 2600)
    touches = rhythm(rng, seconds, turns, lambda: clink(rng, rng.uniform(1480, 1540), 0.14))
    return slosh * strokes(seconds, turns, floor=0.25) + 0.18 * touches


def slurp(rng):
    """Loop: tea and air rattling up a straw."""
    seconds = 1.5
    rattle = crackle(rng, seconds, 130, 500, 4500, tick=0.012) + 0.35 * noise(rng, seconds, 800, 4000)
    straw = unit(hollow(rattle, 850, 1700, 2550, 3400, sharpness=9))
    return (straw + 0.7 * bubbling(rng, seconds, 90, 600, 2000)) * strokes(seconds, 2, floor=0.3)
