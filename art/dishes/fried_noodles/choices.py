"""The five noodles before they are cooked, each bundled in its own way on a bamboo tray."""

import math
import random

import kit as k
from dishes.fried_noodles.noodles import CURLY, FINE, FOLDER, FRILLED, RIBBONS, THICK


def tray():
    weave = k.tiled(16, 10, k.flat(k.rect(0, 0, 16, 10), k.BAMBOO), k.stroke("M1 2h6M9 7h6", k.shade(k.BAMBOO), 2))
    rim = k.ellipse(0, 0, 108, 56)
    return [
        k.shadow(2, 16, 118, 62),
        k.oval(0, 9, 108, 57, k.DARK_WOOD, depth=0),
        k.flat(rim, weave),
        k.tube(rim, k.WOOD, 7, 2.5),
        k.stroke(rim, k.DARK_WOOD, 7, 0.5, dash=(0.1, 24)),
    ]


def band(length, colour=k.RED):
    """An upright paper band with a blossom on it."""
    return k.box(-16, -length / 2, 32, length, 7, colour, line=2.5, depth=3), k.blossom(12, k.CREAM)


def skein(rng):
    """Thick noodles, folded double."""

    def fold(radius):
        bend = [(-44 + x, y) for x, y in (k.polar(angle, radius) for angle in k.spread(90, 270, 12))]
        return [(rng.uniform(76, 92), radius * 1.08), *bend, (rng.uniform(76, 92), -radius * 1.08)]

    return k.put(0, 0, [THICK.strand(fold(r), rng) for r in (41, 25, 9)], k.put(22, 0, band(108)), turn=-12)


def cake(rng):
    """Curly noodles, dried into a block."""

    def layer(y):
        rows = [[(-74 + row * 12, y + row * 36), (74 + row * 12, y + row * 36)] for row in k.spread(-1, 1, 9)]
        return [CURLY.strand(row, rng) for row in rows]

    block = k.flat(k.polygon([(-84, -48), (60, -48), (86, 26), (86, 46), (-60, 46), (-84, -26)], 8), "#D99A2B")
    return k.put(0, 0, block, k.tinted("#C9821E", 0.3, layer(10), layer(0)), layer(-11), turn=-5)


def nest(rng):
    """Ribbons, wound round and round."""
    coils = []
    for i, radius in enumerate(k.spread(80, 30, 9)):
        start, tilt = rng.uniform(0, 360), rng.uniform(-0.16, 0.16)
        ring = [k.polar(start + angle, radius, radius * 0.52) for angle in k.spread(0, 350, 40)]
        coils.append(RIBBONS.strand([(x, y + x * tilt + 12 - i * 5.5) for x, y in ring], rng))
    return k.dot(0, -4, 70, 44, k.shade(RIBBONS.colour, 0.45)), coils


def sheaf(rng):
    """Fine noodles, straight and tied at the waist."""

    def stick(side):
        reach = rng.uniform(86, 98) - 8 * side * side
        return FINE.strand([(t * reach, side * (24 + 22 * t * t)) for t in k.spread(-1, 1, 9)], rng)

    sides = sorted(k.spread(-1, 1, 21), key=abs, reverse=True)
    return k.put(0, 0, [stick(side) for side in sides], band(62, k.GOLD), turn=-20)


def fan(rng):
    """Frilled noodles, gathered at one end by a band and spread out like a fan."""
    root = (-86, 26)

    def rib(angle):
        reach, bend = rng.uniform(150, 164) - abs(angle + 20) * 0.9, rng.uniform(10, 16)
        points = []
        for t in k.spread(0, 1, 14):
            along, across = k.polar(angle, t * reach), k.polar(angle + 90, bend * math.sin(t * math.pi))
            points.append((root[0] + along[0] + across[0], root[1] + along[1] + across[1]))
        return FRILLED.strand(points, rng)

    ribs = [rib(angle) for angle in k.spread(-48, 10, 9)]
    return ribs, k.put(root[0] + 18, root[1] - 8, band(58, k.JADE), turn=62)


def on_tray(bundle):
    """Low on the tray, so that at (320, 786) the heap stays below the skirting of the kitchen behind."""
    return k.put(0, 18, tray()), k.put(0, 8, k.with_shadow(bundle(random.Random(1))), scale=0.9)


for kind, bundle in enumerate((skein, cake, nest, sheaf, fan)):
    k.picture(FOLDER + f"2/noodle{kind}.png", (244, 196), on_tray, bundle)
