"""Beating the eggs: their box, the cracking, the whisk and the mixture."""

import math
import random

import kit as k
from dishes.fried_rice.bowls import MIXING_BOWL, RIM
from kit.layout import drawn, layout, sprite

FOLDER = "res/fry rice/17-20/"
SHELL, ALBUMEN, BEATEN, CARTON = "#FBD7AE", "#FFF6D2", "#FFD23F", "#8FD3E8"
EGG = "M0-64C30-64 50-16 50 16C50 46 28 64 0 64S-50 46-50 16C-50-16-30-64 0-64z"
EGG_SIZE = (118, 140)
CRACK = [(0, 70), (-8, 46), (9, 30), (-9, 10), (9, -8), (-7, -28), (6, -46), (0, -70)]
# The game draws the mixture this far above the middle of the bowl.
MIXTURE_RISE = 12


def egg(*marks):
    freckles = k.put(4, 10, k.scatter(4, 16, k.speck("#E2A46C", 1.8), 40, 48, jitter=0.8))
    return k.solid(EGG, SHELL, freckles, marks), k.glint(-17, -30, 12)


def yolk(radius):
    return k.oval(0, 0, radius, radius * 0.8, k.YOLK, line=2.5, ink=k.shade(k.YOLK, 0.35)), k.glint(
        -radius * 0.28, -radius * 0.36, radius * 0.26
    )


@k.picture(FOLDER + "egg0.png", (90, 96))
def egg_in_bowl():
    """The three lie 60 apart, and no white may cover the next yolk."""
    outline = k.blob(3, 34, 37, 0.06)
    shine = k.gleam(k.arc(0, 0, 26, 29, 195, 250), 4, 0.9)
    white = k.solid(outline, ALBUMEN, shine, line=2.5, depth=3, ink=k.shade(ALBUMEN, 0.3))
    return k.put(0, 8, k.faded(0.9, white)), k.put(0, 2, k.shadow(0, 6, 24, 12, 0.25)), yolk(26)


@k.picture(FOLDER + "egg1.png", EGG_SIZE)
def cracked_egg():
    splinters = "M9 30l16 4l7-9M-9 10l-15-5l-8 7M9-8l14-8"
    return egg(k.stroke(k.polyline(CRACK), k.edge(SHELL), 5), k.stroke(splinters, k.edge(SHELL), 2.5))


def half_shell(side):
    half = k.polyline(CRACK + [(side * 70, -70), (side * 70, 70)]) + "z"
    broken_edge = k.clipped(EGG, k.stroke(k.polyline(CRACK), k.edge(SHELL), 3.5))
    return k.put(side * 6, -58, k.put(0, 58, k.clipped(half, egg()), broken_edge), turn=-side * 30)


# It hangs from the top edge of the whole egg's canvas and reaches the bowl.
@k.picture(FOLDER + "egg2.png", (210, 340), anchor=(0.5, 1 - EGG_SIZE[1] / 2 / 340))
def opened_egg():
    heights, widths = (-30, 10, 50, 95, 140, 185, 225, 262), (20, 62, 54, 44, 84, 62, 20, 14)
    white = k.solid(k.ribbon([(0, y) for y in heights], widths), ALBUMEN, line=2, ink=k.shade(ALBUMEN, 0.25))
    return k.faded(0.9, white), k.put(0, 152, yolk(31), scale=(1, 1.3)), half_shell(-1), half_shell(1)


EGG_PLACES = {"egg1": (-50, 42), "egg2": (62, 42), "egg3": (8, -34)}


def carton():
    """The eggs are lifted off it to be dragged, so no part of it lies in front of them."""
    hen = k.put(
        6,
        -138,
        [k.dot(x, y, 7, 8, k.RED) for x, y in ((-9, -29), (0, -33), (9, -29))],
        k.oval(0, 0, 31, 28, "#FFE27A", line=2.5),
        k.both_sides(k.dot(12, -5, 3.4, 4.2, k.INK), k.dot(19, 6, 5, 3.5, k.PINK, 0.8)),
        k.solid(k.polygon([(-8, 1), (8, 1), (0, 13)], 3), k.ORANGE, line=2),
    )
    hollows = [
        k.oval(x, 34 - y, 44, 27, k.shade(CARTON, 0.2), finish=k.hollow, line=2.5, ink=k.shade(CARTON, 0.4))
        for x, y in EGG_PLACES.values()
    ]
    return [
        k.shadow(10, 124, 136, 30),
        k.box(-106, -190, 224, 150, 26, CARTON, finish=k.matte),
        k.box(-92, -178, 196, 130, 18, k.light(CARTON, 0.6), finish=k.hollow, line=2, ink=k.shade(CARTON, 0.25)),
        hen,
        k.solid(k.polygon([(-116, 60), (128, 60), (116, 136), (-104, 136)], 24), k.shade(CARTON, 0.12)),
        [k.stroke(f"M{x} 114v13", k.shade(CARTON, 0.35), 4) for x in k.spread(-70, 82, 5)],
        k.solid(k.polygon([(-108, -52), (120, -52), (130, 108), (-118, 108)], 26), CARTON, finish=k.matte, depth=5),
        hollows,
    ]


WHOLE_EGG = drawn(FOLDER + "egg.png", EGG_SIZE, egg)
layout(
    "ui/studio/egg_container.csb",
    sprite("carton", drawn(FOLDER + "carton.png", (296, 390), carton)),
    *(sprite(name, WHOLE_EGG, at=place, scale=0.84) for name, place in EGG_PLACES.items()),
    size=(296, 390),
)


# The game holds it by this point, at the tip of the wires.
@k.picture(FOLDER + "blender1.png", (250, 300), anchor=(0.1, 0.1))
def whisk():
    def wire(bulge):
        return k.tube(
            f"M0 176C{-bulge * 0.3} 120 {-bulge} 70 {-bulge} 38C{-bulge}-12 {bulge}-12 {bulge} 38"
            f"C{bulge} 70 {bulge * 0.3} 120 0 176",
            k.STEEL,
            5,
            2,
        )

    tool = [wire(bulge) for bulge in (46, 30, 12)], k.put(0, 166, k.handle(150, 42, k.RED))
    return k.put(8, -6, tool, turn=-143)


def swirls(colour, count, width, seed):
    """The wavering streaks that the whisk leaves."""
    rng = random.Random(seed)
    for share in k.spread(0.25, 0.88, count):
        start, sweep, wave = rng.uniform(0, 360), rng.uniform(130, 220), rng.uniform(0, 6)
        points = [
            k.polar(start + sweep * t, 132 * share * (1 + 0.1 * math.sin(wave + 10 * t)), 62 * share)
            for t in k.spread(0, 1, 10)
        ]
        yield k.stroke(k.curve(points), colour, width * rng.uniform(0.7, 1.2), 0.85)


def foam(beaten):
    """Froth that gathers at the rim as the eggs are beaten, the finest bubbles on top."""
    rng = random.Random(7)
    count = int(46 * beaten)
    for angle in range(190, 340, 30):
        yield k.put(*k.polar(angle, 112, 52), k.glow(0, 0, 34, 11, "#FFF4C8", 0.8 * beaten), turn=angle - 270)
    for i in range(count):
        angle = rng.uniform(0, 360)
        share = rng.uniform(0.78, 0.96) if i % 3 else rng.uniform(0.2, 0.75)
        yield k.put(
            *k.polar(angle, 136 * share, 64 * share), k.bubble(rng.uniform(2.5, 7) * (0.6 + beaten / 2), k.GOLD)
        )


def mixture(beaten):
    """From 0, broken yolks in their whites, to 1, an even froth."""
    colour = k.mix("#FFEBA6", BEATEN, beaten**0.7)
    lumps = [
        k.put(x, y, k.puddle(x, k.YOLK, 38 * (1 - beaten), 22 * (1 - beaten)))
        for x, y in ((-62, 4), (6, -18), (54, 16))
        if beaten < 0.7
    ]
    surface = [
        k.surface(colour, 138, 68),
        swirls(k.mix("#FFAA14", BEATEN, beaten * 0.6), 6, 12 - 7 * beaten, 1),
        swirls(k.light(colour, 0.55), 5, 6, 2),
        lumps,
        k.faded(0.6 + 0.3 * beaten, foam(beaten)),
    ]
    return k.put(0, RIM + MIXTURE_RISE, MIXING_BOWL.inside(k.put(0, 16, surface)))


for stage, beaten in ((1, 0.1), (3, 0.55), (5, 1)):
    k.picture(FOLDER + f"mix{stage}.png", (300, 160), mixture, beaten)
