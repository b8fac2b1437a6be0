"""The five rices as they fry, and the egg that is scrambled into them."""

import math
import random

import kit as k
from dishes.fried_rice.rices import RICES
from dishes.wok.cookware import FOLDER, HEAP_RADIUS, HEAP_SIZE

EGG_FOLDER = "res/fry rice/17-20/"
RAW_EGG, SET_EGG = "#FFC22E", "#FFDA2A"
FOLD, EGG_INK = "#EDA321", "#C27A0A"

# What each rice turns towards as it fries. One brown for all would make the coloured ones muddy.
FRIED_COLOURS = {1: "#FFC93C", 2: "#F7901A", 3: "#C47A22", 4: "#7A1C62", 5: "#A8BA14"}

# How far the grains have turned, how much soy sauce they have taken, and how many have caught on the iron.
STEAMED, OILED, FRIED, SAUCED = (0, 0, 0), (0.32, 0, 26), (0.58, 0, 70), (0.68, 0.24, 110)


def rice_heap(number, stage):
    rice, (amount, sauce, toasted) = RICES[number], stage
    radius = HEAP_RADIUS - 15
    tint = k.mix(FRIED_COLOURS[number], "#9A4A14", sauce)
    colour = k.mix(rice.steamed_colour, tint, amount)
    browned = k.grain(k.mix(k.shade(colour, 0.1), "#F5A02A", 0.45), rice.length * 1.05, rice.width * 1.5)
    return [
        k.heap(2, int(rice.count(radius, radius) * 0.62), rice.steamed(tint, amount), colour, radius),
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
    """A soft, lumpy curd of scrambled egg: a few puffs run together, each lit on top, creased where they meet."""

    def piece(rng):
        colour = k.vary(SET_EGG, rng, 0.1)
        puffs = [(0, 0, radius * 0.62)]
        for _ in range(rng.choice((2, 3, 3, 4))):
            angle, size = rng.uniform(0, 360), rng.uniform(0.36, 0.56)
            puffs.append((*k.polar(angle, radius * (0.62 + size) * 0.62), radius * size))
        outlines = [k.circle(x, y, r) for x, y, r in puffs]
        lit = [k.glow(x - r * 0.25, y - r * 0.3, r * 0.62, r * 0.5, "#FFFBE2", 0.9) for x, y, r in puffs]
        creases = [k.stroke(k.arc(x, y, r, r, 100, 200), FOLD, 1.6, 0.75) for x, y, r in puffs[1:]]
        toast = k.glow(radius * 0.3, radius * 0.35, radius * 0.7, radius * 0.5, "#EE9A22", 0.3)
        return k.merged(outlines, colour, toast, lit, creases, line=1.4, ink=EGG_INK)

    return piece


def resting_on_rice(*parts):
    return k.with_shadow(parts, offset=(0, 2), blur=2.5, opacity=0.35)


def swirl(rng, rx, ry, start):
    """The points of a wavering streak left by the whisk."""
    sweep, wave = rng.uniform(70, 140), rng.uniform(0, 6)
    return [
        k.polar(start + sweep * t, rx * (1 + 0.12 * math.sin(wave + 9 * t)), ry * (1 + 0.12 * math.sin(wave + 9 * t)))
        for t in k.spread(0, 1, 8)
    ]


def egg_pool(seed, rx, ry, setting):
    """Beaten egg spread over the rice: glossy, with frothy bubbles; setting, its rim frills and turns pale."""
    rng = random.Random(seed)
    outline = k.blob(seed, rx, ry, 0.1, 13)
    froth = [k.put(x, y, k.bubble(rng.uniform(2.5, 5.5), RAW_EGG)) for x, y in k.spots(seed, 14, rx * 0.7, ry * 0.7)]
    streaks = [
        k.stroke(k.curve(swirl(rng, rx * share, ry * share, start)), tone, width, 0.75)
        for share, start, tone, width in (
            (0.74, 200, "#FFE48A", 8),
            (0.5, 30, "#FFE48A", 7),
            (0.3, 250, "#FFF1B8", 5),
            (0.62, 110, "#FFA91C", 5),
            (0.4, 150, "#FFF1B8", 4),
        )
    ]
    rim = k.stroke(outline, SET_EGG, 10 + 22 * setting, 0.55 + 0.4 * setting)
    lace = [
        k.put(*k.polar(angle + rng.uniform(-6, 6), rx - 12, ry - 12), k.bubble(rng.uniform(3, 6), "#FFE88A"))
        for angle in range(0, 360, 16)
    ]
    shine = k.gleam(k.arc(0, 0, rx * 0.66, ry * 0.6, 200, 242), 8), k.gleam(
        k.arc(0, 0, rx * 0.66, ry * 0.6, 252, 258), 8
    )
    glossy = k.radial("#FFB01C", (0.55, RAW_EGG), (1, "#FFD75A"), centre=(0.46, 0.44), radius=0.6)
    pool = k.solid(
        outline,
        RAW_EGG,
        streaks,
        rim,
        lace if setting else None,
        froth,
        shine,
        finish=glossy,
        line=2.5,
        depth=4,
        ink=EGG_INK,
    )
    return pool


@k.picture(EGG_FOLDER + "pot_egg0.png", HEAP_SIZE)
def poured_egg():
    return resting_on_rice(egg_pool(3, 104, 96, 0))


@k.picture(EGG_FOLDER + "pot_egg1.png", HEAP_SIZE)
def setting_egg():
    """Curds have formed where the spatula broke the pool; the middle is still runny."""
    return resting_on_rice(egg_pool(5, 80, 72, 1), k.scatter(3, 11, curd(26), 112, jitter=0.3))


@k.picture(EGG_FOLDER + "pot_egg2.png", HEAP_SIZE)
def scrambled_egg():
    return resting_on_rice(k.scatter(8, 16, curd(13), 124, jitter=0.4), k.scatter(6, 15, curd(21), 118, jitter=0.3))
