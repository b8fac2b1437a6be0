"""The noodle pot in layers on one canvas: back, noodles, boiling water, front."""

import random

import kit as k
from dishes.fried_noodles.noodles import FOLDER, NOODLES
from kit.layout import drawn

POT = k.Pot(330, k.COBALT, k.WHITE, "blossoms", depth=0.6, slant=0.5, lining="#E4F1FA")
SURFACE_Y, SURFACE_RX, SURFACE_RY = POT.surface_at(0.86)
BOILING_FRAMES = 3


def layer(name, draw, *args):
    """Registers one of the pot's pictures; its anchor is the centre of the opening."""
    return drawn(FOLDER + name, POT.size, draw, *args, anchor=POT.anchor)


def on_surface(*parts):
    return POT.inside(k.put(0, SURFACE_Y, parts))


def film(*floating):
    """The water is nearly clear in the middle, because it is drawn over the noodles."""
    tint = k.radial((0, k.WATER, 0), (0.76, k.WATER, 0.08), (0.93, k.WATER, 0.7), (1, k.shade(k.WATER, 0.1), 0.9))
    edge = k.stroke(k.ellipse(0, 0, SURFACE_RX - 1, SURFACE_RY - 1), k.light(k.WATER, 0.6), 2.5)
    return on_surface(k.dot(0, 0, SURFACE_RX, SURFACE_RY, tint), edge, floating)


def boiling(phase):
    """Bubbles swell and burst, most of them round the edge."""
    rng = random.Random(4)
    places = [k.polar(angle + rng.uniform(-6, 6), SURFACE_RX * 0.87, SURFACE_RY * 0.84) for angle in range(0, 360, 18)]
    bubbles = []
    for i, (x, y) in enumerate(places + k.spots(2, 4, SURFACE_RX * 0.66, SURFACE_RY * 0.6)):
        age = (phase + i * 0.41) % 1
        radius = rng.uniform(10, 18) * (0.45 + 0.7 * age)
        ripple = k.stroke(k.ellipse(0, radius * 0.6, radius * 1.4, radius * 0.5), k.WHITE, 2, 0.7)
        bubbles.append(
            k.put(x, y - 7 * age, ripple, k.dot(0, 0, radius, radius, k.WHITE, 0.6), k.bubble(radius, k.SKY))
        )
    return film(bubbles)


def floating(noodle):
    return on_surface(k.put(0, -4, noodle.tangle(SURFACE_RX * 0.95, SURFACE_RY * 0.88, 16)))


BACK = layer("1/pot_down.png", POT.back)
FRONT = layer("1/pot_up.png", POT.front)
STILL_WATER = layer("1/pot_water_still.png", film)
DEEP_WATER = layer("1/pot_water_deep.png", lambda: on_surface(k.surface(k.WATER, SURFACE_RX, SURFACE_RY)))
IN_POT = [layer(f"2/pot_noodle{kind}.png", floating, noodle) for kind, noodle in enumerate(NOODLES)]
for frame in range(BOILING_FRAMES):
    layer(f"1/pot_water{frame}.png", boiling, frame / BOILING_FRAMES)
