"""The five rices as they fry, and the egg that is scrambled into them."""

import random

import kit as k
from dishes.fried_rice.rices import RICES
from dishes.wok.cookware import FOLDER, HEAP_RADIUS, HEAP_SIZE

EGG_FOLDER = "res/fry rice/17-20/"
RAW_EGG, SET_EGG = "#FFBE24", "#FFDD33"

# What each rice turns towards as it fries. One brown for all would make the coloured ones muddy.
FRIED_COLOURS = {1: "#FFC93C", 2: "#F7901A", 3: "#C47A22", 4: "#7A1C62", 5: "#A8BA14"}

# How far the grains have turned, how much soy sauce they have taken, and how many have caught on the iron.
STEAMED, OILED, FRIED, SAUCED = (0, 0, 0), (0.32, 0, 26), (0.58, 0, 70), (0.68, 0.24, 110)


def rice_heap(number, stage):
    rice, (amount, sauce, toasted) = RICES[number], stage
    radius = HEAP_RADIUS - 15
    tint = k.mix(FRIED_COLOURS[number], "#9A4A14", sauce)
    colour = k.mix(rice.cooked_colour, tint, amount)
    browned = k.grain(k.mix(k.shade(colour, 0.1), "#F5A02A", 0.45), rice.length * 1.15, rice.width * 1.25)
    return [
        k.heap(2, int(rice.count(radius, radius) * 0.9), rice.cooked(tint, amount), colour, radius),
        k.scatter(3, toasted, browned, radius - 18, jitter=0.45),
        k.glow(0, 0, radius * 0.8, radius * 0.8, k.light(colour, 0.6), 0.16),
        k.scatter(4, toasted // 2, k.speck(k.WHITE, 1.7), radius - 24, jitter=0.7),
    ]


for number in RICES:
    for index, stage in enumerate((STEAMED, OILED, FRIED), 1):
        k.picture(FOLDER + f"pot2_rice{number}_{index}.png", HEAP_SIZE, rice_heap, number, stage)
    k.picture(f"res/fry rice/21-23/pot2_soy_rice{number}.png", HEAP_SIZE, rice_heap, number, SAUCED)


def falling_egg(phase):
    """From the lip of the tipped bowl to the middle of the wok."""
    return k.stream(RAW_EGG, (84, -106), (4, 56), 32, phase), k.put(4, 58, k.splash(RAW_EGG, 48, phase))


for frame in (1, 2, 3):
    k.picture(EGG_FOLDER + f"fall_{frame}.png", (200, 250), falling_egg, frame / 3)


def curd(radius):
    """A fluffy fold of scrambled egg."""

    def piece(rng):
        colour = k.vary(SET_EGG, rng)
        lobes = [k.polar(a + rng.uniform(-25, 25), radius * 0.58, radius * 0.38) for a in range(0, 360, 72)]
        outlines = [k.circle(x, y, radius * rng.uniform(0.42, 0.56)) for x, y in lobes]
        white = k.glow(*rng.choice(lobes), radius * 0.6, radius * 0.5, "#FFFCE6", 0.95)
        folds = [k.stroke(k.arc(x, y, radius * 0.3, radius * 0.26, 20, 130), "#F0A81C", 1.6) for x, y in lobes[::2]]
        return k.merged(outlines, colour, white, folds, line=1.7, ink="#BF7609")

    return piece


def resting_on_rice(*parts):
    return k.with_shadow(parts, offset=(0, 1), blur=2, opacity=0.4)


@k.picture(EGG_FOLDER + "pot_egg0.png", HEAP_SIZE)
def poured_egg():
    rng = random.Random(1)
    swirl = k.stroke(k.spiral(62, 1.8), k.light(RAW_EGG, 0.45), 7, 0.7)
    froth = [k.put(x, y, k.bubble(rng.uniform(3, 6.5), RAW_EGG)) for x, y in k.spots(2, 11, 82, jitter=0.6)]
    shine = k.gleam(k.arc(0, 0, 76, 74, 200, 245), 8), k.gleam(k.arc(0, 0, 76, 74, 257, 261), 8)
    outline = k.blob(3, 100, 100, 0.2, 17)
    return resting_on_rice(k.solid(outline, RAW_EGG, swirl, froth, shine, line=2.5, depth=7, ink="#D98A14"))


@k.picture(EGG_FOLDER + "pot_egg1.png", HEAP_SIZE)
def setting_egg():
    runny = k.solid(k.blob(9, 78, 74, 0.3, 12), RAW_EGG, k.glint(-8, -6, 10), line=2, depth=5, ink="#D98A14")
    return resting_on_rice(runny, k.scatter(3, 11, curd(29), 98, jitter=0.2))


@k.picture(EGG_FOLDER + "pot_egg2.png", HEAP_SIZE)
def scrambled_egg():
    return resting_on_rice(k.scatter(8, 16, curd(8), 124, jitter=0.4), k.scatter(6, 17, curd(16), 122, jitter=0.25))
