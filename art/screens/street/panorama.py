"""The street behind the houses: one long drawing with its origin at the top left, cut into four pictures."""

import random

import kit as k
from screens.street import residents

WIDTH, HEIGHT = 4 * k.FULL_SCREEN[0], k.FULL_SCREEN[1]
WALL_TOP, WALL_FOOT, KERB, CANAL = 690, 820, 1066, 1100
HAZE, PAVING, BLOSSOM = "#E9F7F4", "#F4E2C2", "#FFC4D6"
# The lantern strings run between poles that stand in the gaps between the houses.
POLES, POLE_TOP = (-30, 774, 1610, 2322, 3060), 140
LANTERN_COLOURS = "#F4705C", "#FFCB55", "#FF9DBB", "#6FCFAE", "#FFA95C"


def _band(top, bottom, fill):
    return k.flat(k.rect(0, top, WIDTH, bottom - top), fill)


def kite(colour):
    bows = [k.put(x, y, k.flat("M-9-6L9 6V-6L-9 6z", k.light(colour, 0.2))) for x, y in ((-7, 68), (4, 94), (10, 120))]
    sail = k.solid("M0-40L32-6L0 46L-32-6z", colour, k.flat("M0-40V46L-32-6H32z", k.WHITE, 0.45), line=2, depth=0)
    return k.stroke("M0 46Q-14 70 2 90T4 136", k.WHITE, 2), bows, sail


def sky():
    rng = random.Random(4)
    sun = k.glow(0, 0, 170, 170, "#FFF7C4", 0.9), k.dot(0, 0, 52, 52, "#FFEB8A"), k.smile(66, "#D9913A")
    clouds = [
        k.put(x + rng.uniform(-40, 40), rng.uniform(*heights), k.cloud(rng.uniform(120, 200)), opacity=0.92)
        for start, gap, heights in ((150, 370, (40, 100)), (760, 775, (350, 390)))
        for x in range(start, WIDTH, gap)
    ]
    kites = [
        k.put(x, y, kite(colour), turn=18, scale=0.8)
        for x, y, colour in ((690, 50, k.PINK), (1520, 350, k.ORANGE), (2560, 60, k.GOLD))
    ]
    return (
        _band(0, WALL_FOOT, k.gradient("#6CC3F2", (0.5, "#B4E4F8"), (0.85, HAZE))),
        k.put(84, 372, sun),
        clouds,
        kites,
    )


def hills():
    def ridge(seed, colour, gap, heights):
        rng = random.Random(seed)
        fill = k.gradient(colour, (0.75, k.mix(colour, HAZE, 0.7)))
        peaks = [(x, rng.uniform(*heights), gap * rng.uniform(0.7, 1)) for x in range(0, WIDTH + gap, gap)]
        return [
            k.put(
                x,
                WALL_FOOT,
                k.flat(f"M{-half} 0C{-half * 0.6} {-tall * 1.33} {half * 0.5} {-tall * 1.33} {half} 0z", fill),
            )
            for x, tall, half in peaks
        ]

    return ridge(1, "#9FD3E3", 190, (350, 480)), ridge(2, "#9AD7B8", 265, (250, 300))


def tree(seed, colour, flowers):
    """It stands on its origin."""
    rng = random.Random(seed)
    ink = k.shade(colour, 0.22)
    trunk = k.tube("M0 0Q-12-90 4-170M-4-110Q-30-150-58-176M0-130Q36-150 56-186", "#C39572", 16, 2, "#A87A58")

    def puff(x, y, radius):
        petals = k.scatter(rng.random(), int(radius / 7), lambda _: k.blossom(9, flowers), radius * 0.8, radius * 0.6)
        return k.put(x, y, k.solid(k.scallop(radius, radius * 0.76, 11), colour, line=2.5, ink=ink), petals)

    return trunk, [puff(*each) for each in ((0, -276, 70), (-66, -218, 58), (66, -224, 60), (0, -208, 52))]


def garden_wall():
    tiles = [
        k.box(x, WALL_TOP - 14, 24, 34, 10, "#A6BFCB", finish=k.cylinder, line=1.6, ink="#829FAE")
        for x in range(0, WIDTH, 24)
    ]
    plaster = _band(WALL_TOP, WALL_FOOT, k.gradient("#E8D8C0", (0.3, "#FFF6E6"), "#FBEDD6"))
    bricks = k.tiled(48, 36, k.stroke("M0 0H48M0 18H48M12 0v18M36 18v18", "#C4BFBA", 2))
    opening = (
        k.dot(0, 0, 25, 25, "#BFE6CF"),
        k.around(4, 12, k.stroke(k.circle(0, 0, 12), "#D9A58A", 2.5)),
        k.stroke(k.circle(0, 0, 26), "#D9A58A", 6),
    )
    return (
        plaster,
        [k.put(x, WALL_TOP + 58, opening) for x in range(50, WIDTH, 146)],
        _band(WALL_FOOT - 34, WALL_FOOT, "#DDD9D3"),
        _band(WALL_FOOT - 34, WALL_FOOT, bricks),
        tiles,
        _band(WALL_TOP - 22, WALL_TOP - 10, k.roller("#97B1BF")),
    )


def pavement():
    rng = random.Random(7)
    slabs, y = [], WALL_FOOT
    for row, height in enumerate((18, 22, 25, 29, 33, 36, 40, 43)):
        width = height * 3.6
        lean = height * 0.5
        slab = k.polygon([(3, 1.5), (width - 3, 1.5), (width - lean - 3, height - 1.5), (3 - lean, height - 1.5)], 7)
        slabs += [
            k.put(width * (column - row % 2 / 2), y, k.flat(slab, k.vary(PAVING, rng, 0.08)))
            for column in range(int(WIDTH / width) + 2)
        ]
        y += height
    petals = [
        k.put(
            rng.uniform(0, WIDTH),
            rng.uniform(WALL_FOOT + 20, KERB - 10),
            k.dot(0, 0, 6, 3, "#FFB3C9"),
            turn=rng.uniform(-40, 40),
        )
        for _ in range(110)
    ]
    dusk = _band(WALL_FOOT, WALL_FOOT + 36, k.gradient((0, k.INK, 0.16), (1, k.INK, 0)))
    return _band(WALL_FOOT, KERB, k.shade(PAVING, 0.13)), slabs, dusk, petals


def _lotus(flowering):
    pad = k.solid("M0 0L36-9A40 17 0 1 0 39 4z", "#84CF8A", line=2, depth=3)
    petals = [
        k.solid(k.moved(k.leaf_outline(32, 20), 0, 0, turn), "#FFB7CF", line=1.6, depth=0)
        for turn in (-68, 68, -34, 34, 0)
    ]
    return pad, flowering and k.put(-6, 0, petals)


def canal():
    rng = random.Random(3)
    ripples = [
        k.gleam(f"M{rng.uniform(0, WIDTH):.0f} {rng.uniform(CANAL + 14, HEIGHT):.0f}q12 6 24 0t24 0", 2.5, 0.5)
        for _ in range(70)
    ]
    fish = [
        k.put(
            x,
            rng.uniform(1160, 1240),
            residents.koi(rng.choice((k.ORANGE, k.RED))),
            turn=rng.uniform(-14, 14),
            scale=(rng.choice((-1, 1)), 0.85),
            opacity=0.85,
        )
        for x in range(250, WIDTH, 330)
    ]
    lilies = [
        k.put(x + rng.uniform(-20, 20), rng.uniform(1150, 1250), _lotus(x % 4 < 2)) for x in range(90, WIDTH, 330)
    ]
    kerb = [
        k.box(x, KERB, 96, CANAL - KERB, 8, "#E4DDD3", finish=k.roller, line=2, depth=0, ink="#B9AE9F")
        for x in range(0, WIDTH, 96)
    ]
    return _band(KERB, HEIGHT, k.gradient("#6DBFD9", (0.3, "#93DAEC"), "#7FD0E8")), ripples, fish, lilies, kerb


def lantern_string(left, right, y, sag, count):
    points = [(left + (right - left) * t, y + sag * 4 * t * (1 - t)) for t in k.spread(0, 1, count + 2)]
    lanterns = [
        k.put(x, height + 30, k.lantern(21, LANTERN_COLOURS[index % len(LANTERN_COLOURS)], 11))
        for index, (x, height) in enumerate(points[1:-1])
    ]
    return k.stroke(k.curve(points), "#A9785A", 2.5), lanterns


def _pole():
    pennant = k.solid("M4-40Q30-44 56-26Q30-18 4-10z", LANTERN_COLOURS[0], line=2, depth=0)
    return (
        pennant,
        k.tube(f"M0-44V{WALL_TOP - POLE_TOP}", "#E8B58C", 8, 1.6, "#C08E68"),
        k.ball(0, -48, 8, k.GOLD, line=1.8),
    )


def _bench():
    seat = [k.box(-62, y, 124, 13, 5, "#E6B47C", finish=k.roller, line=2) for y in (-74, -57, -34)]
    return (
        k.shadow(0, 0, 80, 9, 0.2),
        k.both_sides(k.box(40, -78, 11, 78, 4, "#C79462", line=2)),
        seat,
        k.put(22, -74, residents.bird(k.SKY)),
    )


def _shrub(flowers):
    leaves = k.solid(k.scallop(50, 28, 11), "#9AD68F", line=2.2, ink="#6FB56F")
    return k.put(0, -22, leaves, k.scatter(3, 6, lambda _: k.blossom(9, flowers), 40, 18))


def street():
    trees = (
        (40, BLOSSOM, k.WHITE),
        (776, BLOSSOM, k.WHITE),
        (1540, "#A9DF9A", k.CREAM),
        (1668, BLOSSOM, k.WHITE),
        (2326, "#FFE29A", k.WHITE),
        (2960, BLOSSOM, k.WHITE),
    )
    return (
        sky(),
        hills(),
        [k.put(x, POLE_TOP, _pole()) for x in POLES],
        [k.put(x, WALL_FOOT - 40 + x % 30, tree(x, colour, flowers)) for x, colour, flowers in trees],
        garden_wall(),
        pavement(),
        canal(),
        [lantern_string(left, right, POLE_TOP, 56, 8) for left, right in zip(POLES, POLES[1:])],
        [
            k.put(x, WALL_FOOT + 10, _shrub(flowers))
            for x, flowers in ((60, k.PINK), (776, k.GOLD), (2330, k.PINK), (2990, k.GOLD))
        ],
        k.put(1584, WALL_FOOT + 30, _bench()),
    )


def section(index):
    return k.put(-index * k.FULL_SCREEN[0], 0, street())


for number in range(4):
    k.picture(f"res/choose_cut/bg{number}.png", k.FULL_SCREEN, section, number, anchor=k.TOP_LEFT)
