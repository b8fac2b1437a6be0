"""The four finished dishes at their best, for signs and stories. Each is about 250 across and 200 high."""

import kit as k
from dishes.fortune_cookies.cookie import cookie

FRIED_RICE, FRIED_NOODLE, GLAZE = "#FAD67C", "#F8CB66", "#EE5A24"
PEPPER_GREEN, PINEAPPLE = "#4DB343", "#FFD93E"


def steam(y, height=70):
    return [k.put(x, y + abs(x) / 4, k.steam(height, phase)) for x, phase in ((-52, 0.1), (0, 0.5), (52, 0.8))]


def fried_rice():
    bowl = k.Bowl(236, depth=0.4, slant=0.36)
    bits = k.any_of(k.pea(), k.pea(), k.cube(), k.cube(), k.chunk(k.YOLK, 12), k.ring())
    shrimps = [
        k.put(x, y, k.shrimp(0.86)(None), turn=turn) for x, y, turn in ((-54, -18, -20), (52, -20, 30), (-2, -58, 0))
    ]
    rice = (
        k.heap(3, 640, k.grain(FRIED_RICE), FRIED_RICE, 104, 36, 86, scale=0.85),
        k.put(0, -20, k.scatter(5, 27, bits, 90, 52, scale=0.85)),
        shrimps,
    )
    return k.put(0, -6, bowl.whole(bowl.inside(rice)))


def chopsticks(colour=k.RED):
    """Their tips are at the origin, and they reach 170 to the right."""
    stick = k.solid(
        "M0-3L170-6Q176 0 170 6L0 3Q-3 0 0-3z", colour, k.flat(k.rect(134, -8, 22, 16), k.GOLD), line=2.2, depth=0
    )
    return k.put(0, -5, stick, turn=-7), k.put(0, 5, stick, turn=1)


def fried_noodles():
    bowl = k.Bowl(236, k.RED, k.GOLD, "key", depth=0.37, slant=0.36, lining=k.CREAM)
    ink = k.shade(FRIED_NOODLE, 0.45)
    lifted = [
        k.tube(f"M{x} -96q-5-12-3 0C{x - 12} -66 {x + 8} -50 {x * 1.5 - 6} -14", FRIED_NOODLE, 7, 1.5, ink)
        for x in k.spread(-24, 20, 6)
    ]
    greens = k.any_of(k.strip(k.CARROT, 30, 7), k.strip(PEPPER_GREEN, 30, 7), k.ring(), k.strip(k.RED, 28, 7))
    noodles = (
        k.put(0, -6, k.noodles(4, 108, 48, FRIED_NOODLE, 7, 42)),
        k.put(0, -20, k.noodles(7, 72, 36, FRIED_NOODLE, 7, 18)),
        k.put(0, -4, k.scatter(2, 13, greens, 92, 36)),
        k.put(-58, -16, k.leaf(46, slimness=0.7), turn=-48),
    )
    return k.put(0, 10, bowl.whole(bowl.inside(noodles)), k.put(-48, -88, chopsticks(k.DARK_WOOD), turn=-4), lifted)


def sweet_and_sour_chicken():
    def nugget(x, y):
        rough = k.scatter(x + y, 7, k.speck(k.shade(GLAZE, 0.35), 2.2), 20)
        body = k.solid(k.blob(x * 7 + y, 31, 26, 0.2), GLAZE, k.glow(-6, -8, 24, 18, "#FFB23E", 0.9), rough, line=2.5)
        return k.put(x, y, body, k.glint(-9, -12, 7), k.scatter(x, 3, k.grain(k.CREAM, 7, 3.6), 14))

    def vegetables(*pieces):
        return [k.put(x, y, k.scatter(x, 1, k.cube(colour, 29), 1)) for x, y, colour in pieces]

    food = (
        k.put(0, 26, k.puddle(2, k.KETCHUP, 98, 42)),
        [k.put(x, 0, k.leaf(62, k.LEAF, 0.7), turn=x * 0.9) for x in (-66, 66)],
        [nugget(x, y) for x, y in ((2, -58), (-34, -32), (36, -30))],
        vegetables((-66, -22, PINEAPPLE), (68, -18, PEPPER_GREEN), (32, -62, PINEAPPLE)),
        [nugget(x, y) for x, y in ((0, -6), (-64, 12), (62, 14))],
        vegetables((-30, -4, PEPPER_GREEN), (32, 6, PINEAPPLE)),
        [nugget(x, y) for x, y in ((-28, 36), (28, 40))],
        vegetables((-68, 42, PINEAPPLE), (68, 44, PEPPER_GREEN)),
    )
    return k.put(0, 26, k.plate(130, 70, trim=k.JADE, pattern="petals", resting=False)), food


def fortune_cookie():
    """One cookie, 150 across, with its note peeping out."""
    return cookie(150, note=True)


def fortune_cookies():
    plate = k.plate(130, 66, trim=k.PINK, pattern="blossoms", resting=False)
    places = (-2, -40, 0.92, 4), (-56, 24, -0.72, -8), (52, 28, 0.72, 8)
    return k.put(0, 30, plate), [
        k.put(x, y, fortune_cookie(), scale=(size, abs(size)), turn=turn) for x, y, size, turn in places
    ]
