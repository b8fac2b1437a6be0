"""Coating the chicken: the raw and the floured pieces, the pot, the flour with its scoop, and the cloud."""

import random

import kit as k
from dishes.sweet_and_sour_chicken import tools
from dishes.sweet_and_sour_chicken.pieces import FOLDER, floured, raw

HERE, COATED = f"{FOLDER}/3-4", f"{FOLDER}/5"
CHICKEN_SIZE = 340, 240
CLOUD_FRAMES = 4

# The chicken lies on the pot's one picture, so the pot is a wide basin seen from high up, its opening in the middle.
POT = k.Bowl(390, colour=k.JADE, trim=k.CREAM, pattern="blossoms", depth=0.46, slant=0.64, lining="#F9DDA6")
FLOUR_BOWL = k.Bowl(210, colour=k.RED, trim=k.GOLD, pattern="key", lining=k.CREAM)


def chicken(piece):
    rng = random.Random(3)
    rows = (-58, 66, 3), (-20, 112, 5), (22, 104, 4), (60, 62, 3), (-4, 42, 2), (20, 0, 1)
    pieces = [
        k.place(x + rng.uniform(-5, 5), y + rng.uniform(-6, 6), piece, rng)
        for y, reach, count in rows
        for x in k.spread(-reach, reach, count)
    ]
    return [k.with_shadow(each, offset=(1, 3), blur=2, opacity=0.22) for each in pieces]


k.picture(f"{HERE}/chopping_board.png", (520, 320), tools.board, 520, 320)
k.picture(f"{HERE}/chicken_chunk.png", CHICKEN_SIZE, chicken, raw(38))
k.picture(f"{HERE}/pot.png", (404, 450), lambda: POT.whole(shadow=True))
k.picture(
    f"{HERE}/flour.png", (224, 210), lambda: k.put(0, -24, FLOUR_BOWL.whole(FLOUR_BOWL.powder(k.FLOUR), shadow=True))
)
k.picture(f"{HERE}/bowl_flour.png", (100, 90), lambda: k.put(0, 4, k.powder(2, k.FLOUR, 42, 24, 42)))


@k.picture(f"{COATED}/pot_chicken_chunk1.png", CHICKEN_SIZE)
def coated_chicken():
    dust = k.scatter(8, 150, k.speck(k.FLOUR, 2.4), 156, 100, jitter=0.8)
    return k.glow(0, 4, 168, 112, k.WHITE, 1), dust, chicken(floured(38))


@k.picture(f"{HERE}/aluminum_flour_scoop1.png", (196, 170))
def scoop():
    cup = k.Bowl(106, colour=k.STEEL, trim=k.STEEL, pattern=None, depth=0.42, slant=0.56)
    return [
        k.tube("M0 14L40-16", k.STEEL, 14),
        k.tube("M32-10L76-46", k.COBALT, 24),
        k.dot(75, -45, 4, 4, k.edge(k.COBALT)),
        k.put(-40, 26, cup.whole()),
    ]


@k.picture(f"{HERE}/flour0.png", (220, 170))
def flour_heap():
    spill = k.scatter(5, 120, k.speck(k.FLOUR, 2.4), 94, 56, jitter=0.8)
    return k.put(6, 12, k.glow(0, 4, 102, 64, k.WHITE, 0.9), spill, k.powder(4, k.FLOUR, 74, 38, 76))


def cloud(frame):
    """Puffs that circle over the pot; in one round of the frames each takes the place of the next."""
    rng, count = random.Random(frame), 7
    puffs = []
    for index in range(count):
        angle = 360 * (index + frame / CLOUD_FRAMES) / count
        radius = 34 + k.polar(angle * 2, 8)[0]
        curl = k.stroke(k.spiral(radius * 0.42), "#EBD9BE", 2.5)
        puff = k.solid(k.scallop(radius, radius * 0.76, 7, 0.56), k.FLOUR, curl, line=2, depth=4, ink="#E3CBA8")
        x, y = k.polar(angle, 150, 104)
        puffs.append(k.put(x, y - 16, k.glow(0, 0, 66, 56, k.WHITE, 0.7), k.faded(0.88, puff)))
    return k.put(0, -16, k.scatter(rng.random(), 110, k.speck(k.FLOUR, 2.8), 190, 140, jitter=0.8)), puffs


for frame in range(CLOUD_FRAMES):
    k.picture(f"{COATED}/brown_floue{frame}.png", (440, 360), cloud, frame)
