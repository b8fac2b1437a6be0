"""Grains, powders and pieces: poured, scooped and shaken. The coarser the stuff, the fewer and lower its ticks."""

from sound.dsp import crackle, flutter, hollow, noise, pitch_between, rhythm, scatter, strokes, swell, together, unit
from sound.models.materials import knock, snap, thud


def _rice(rng, seconds):
    grains = crackle(rng, seconds, 900, 1800, 9000)
    return grains + 0.5 * unit(hollow(grains, 1900, 3300, 5200, sharpness=25))


def _shake(rng, seconds, per_second, low, high):
    return crackle(rng, seconds, per_second, low, high) * swell(seconds, peak=0.2)


def pour_rice(rng):
    """Loop: hard grains rattling into a pot."""
    return _rice(rng, 1.5) * flutter(rng, 1.5, 6, 0.2)


def tip_rice(rng):
    """One spoonful of raw rice running into a bowl."""
    return _rice(rng, 0.6) * swell(0.6, peak=0.2)


def scoop_rice(rng):
    """A scoop pushed into a sack of rice."""
    return (crackle(rng, 0.4, 1600, 900, 5500) + 0.3 * noise(rng, 0.4, 300, 1200)) * swell(0.4, peak=0.6)


def scoop_cooked_rice(rng):
    """A paddle parting sticky rice."""
    sticky = unit(hollow(crackle(rng, 0.35, 260, 500, 4000), 800, 1900, sharpness=3))
    return together((0, 0.9 * thud(rng, 190)), (0, 0.4 * (sticky + noise(rng, 0.35, 300, 1500)) * swell(0.35, 0.3)))


# A loop that also plays once swells from and sinks back to this: quiet enough to end on, never a gap in the loop.
_MURMUR = 0.15


def tumble_soft_food(rng):
    """Loop: clumps of rice or noodles dropping into something hot. It sinks to a murmur, so it can also play once."""
    seconds = 0.9
    clumps = scatter(rng, seconds, 22, lambda: thud(rng, pitch_between(rng, 170, 340), 0.09))
    return (clumps + 0.5 * crackle(rng, seconds, 1400, 2000, 8500)) * swell(seconds, peak=0.15, floor=_MURMUR)


def tumble_pieces(rng):
    """Loop: diced food bouncing into a hot wok."""
    seconds = 1.5
    pieces = scatter(rng, seconds, 24, lambda: knock(rng, pitch_between(rng, 240, 620), 0.06))
    return pieces + 0.45 * crackle(rng, seconds, 1300, 2500, 9000)


def drop_food(rng):
    """A handful of pieces landing in a bowl."""
    landings = [(0, 1), (0.06, 0.7), (0.1, 0.8), (0.17, 0.5), (0.26, 0.25)]
    return together(*[(start, force * thud(rng, rng.uniform(170, 330), 0.12)) for start, force in landings])


def pour_flour(rng):
    """Loop: a soft sigh with no grain in it. It sinks to a murmur, so it can also play once."""
    seconds = 0.9
    powder = noise(rng, seconds, 350, 2200) + 0.25 * noise(rng, seconds, 2500, 6000)
    return powder * flutter(rng, seconds, 14, 0.15) * swell(seconds, peak=0.3, floor=_MURMUR)


def pour_sugar(rng):
    """Loop: a fine, glassy hiss."""
    return crackle(rng, 1.2, 5000, 3500, 11000, tick=0.002) * flutter(rng, 1.2, 7, 0.2)


def shake_salt(rng):
    """Loop: crystals thrown against the lid of a shaker, then more softly against its base."""

    def down_and_up():
        return together((0, _shake(rng, 0.16, 2500, 4000, 11000)), (0.18, 0.45 * _shake(rng, 0.14, 1500, 3000, 8000)))

    return rhythm(rng, 1.4, 4, down_and_up)


def sprinkle(rng):
    return together((0, _shake(rng, 0.13, 700, 2500, 9000)), (0.13, 0.6 * _shake(rng, 0.2, 400, 3000, 10000)))


def grind_pepper(rng):
    """Loop: peppercorns cracking between the teeth of a mill."""
    seconds = 1.2
    teeth = rhythm(rng, seconds, 36, lambda: snap(rng, rng.uniform(700, 900)), looseness=0.4)
    return (0.8 * teeth + crackle(rng, seconds, 400, 1000, 6500)) * strokes(seconds, 3, floor=0.12)


def shake_sieve(rng):
    """Loop: flour brushing to and fro over a mesh, and the rim tapping a hand."""
    seconds, shakes = 1.2, 6
    mesh = noise(rng, seconds, 1800, 7000) + 0.5 * crackle(rng, seconds, 1500, 3000, 9000)
    return mesh * strokes(seconds, shakes, floor=0.08) + 0.3 * rhythm(
        rng, seconds, shakes, lambda: knock(rng, 420, 0.05)
    )


def toss_in_flour(rng):
    """Loop: pieces of chicken thumping round a bowl of flour."""
    seconds, tosses = 1.5, 5
    puffs = noise(rng, seconds, 600, 3500) * strokes(seconds, tosses, floor=0.1)
    return rhythm(rng, seconds, tosses, lambda: drop_food(rng)) + 0.6 * puffs
