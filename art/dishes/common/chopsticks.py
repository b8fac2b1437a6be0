"""Twelve pairs of chopsticks, and their mat. They lie with their tops towards the customer.

A design is a colour, a pattern that repeats down the stick, and an ornament about 40 across for its top.
"""

import kit as k
from dishes.common.cups import FOLDER, PANDA_FUR
from dishes.common.teas import strawberry
from ui.decoration import ICON_SIZE, TAB_SIZE, tab, tile

RAINBOW = "#F2483C", k.ORANGE, "#FFDA3A", k.LEAF, "#41A8F0", k.PLUM
REPEAT = 22

# Patterns: each draws the nth repeat about the origin.


def rings(colour, width=7, slant=0, every=1):
    return lambda n: n % every == 0 and k.stroke(f"M-14 {slant}L14 {-slant}", colour, width)


def marks(outline, colour, sway=0):
    return lambda n: k.put(sway * (-1) ** n, 0, k.flat(outline, colour))


def gilding(n):
    return rings(k.GOLD, 4)(n) if n in (0, 4) else n < 4 and k.flat(k.star_outline(7, 4), k.GOLD)


def bamboo_nodes(n):
    return n % 2 and [k.stroke("M-14 0h28", "#4C8A26", 6), k.stroke("M-14 0h28", "#DDF0A0", 2.5)]


def tiger_stripes(n):
    return k.flat(k.moved("M-12-6L5 0L-12 6z", scale=((-1) ** n, 1)), "#6B3418")


def rainbow_bands(n):
    return [k.flat(k.rect(-14, half * 11 - 14, 28, 50), RAINBOW[(2 * n + half) % len(RAINBOW)]) for half in (0, 1)]


def fish_scales(_):
    return k.stroke("M-10-5q5 8 10 0q5 8 10 0M-5 5q5 8 10 0", k.WHITE, 1.8)


# Ornaments


def head(colour, *markings):
    return k.oval(0, 0, 20, 18, colour, markings, line=2.5, depth=2)


def ears(colour, lining, x=13, y=-14, rx=7, ry=7):
    return k.both_sides(k.oval(x, y, rx, ry, colour, k.dot(x, y, rx / 2, ry * 0.6, lining), line=2, depth=0))


def gold_cap():
    return k.box(
        -10, -14, 20, 38, 7, k.GOLD, k.stroke("M-10 0h20M-10 12h20", k.edge(k.GOLD), 1.5), finish=k.metal, line=2.5
    )


def bamboo_shoot():
    return [k.put(0, 10, k.leaf(size, k.LEAF, 0.4), turn=turn) for size, turn in ((30, -42), (30, 42), (38, 0))]


def porcelain_bead():
    return k.ball(0, 2, 17, k.COBALT, k.put(0, 2, k.blossom(12, k.WHITE, k.COBALT)), line=2.5)


def panda():
    eye = k.put(8, -1, k.dot(0, 0, 5, 6.5, PANDA_FUR), turn=-25), k.dot(7.5, -2, 1.8, 1.8, k.WHITE)
    muzzle = k.dot(0, 6, 3, 2.2, PANDA_FUR), k.stroke("M-4 10q4 4 8 0", PANDA_FUR, 1.6)
    return ears(PANDA_FUR, PANDA_FUR), head(k.PORCELAIN, k.both_sides(eye), muzzle)


def rabbit():
    return ears(k.WHITE, k.PINK, 8, -23, 6, 15), head(k.WHITE, k.put(0, 3, k.smile(30)), k.dot(0, 2, 2.4, 1.8, k.PINK))


def tiger():
    stripes = k.stroke("M0-18v9M-6-13h12M-20-2h5M20-2h-5", "#6B3418", 2.4)
    return ears(k.ORANGE, k.CREAM), head(k.ORANGE, k.dot(0, 11, 12, 8, k.CREAM), stripes, k.put(0, 3, k.smile(30)))


def frog():
    eye = k.oval(10, -14, 8, 8, "#5CCB6A", line=2, depth=0), k.dot(10, -14, 5, 5, k.WHITE), k.dot(9, -14, 2.7, 3, k.INK)
    cheek = k.dot(13, 5, 4, 2.6, k.PINK)
    return head("#5CCB6A", k.stroke("M-9 3q9 10 18 0", k.INK, 2)), k.both_sides(eye, cheek)


def chick():
    beak = k.solid(k.polygon([(-6, 2), (6, 2), (0, 11)], 2), k.ORANGE, line=1.4)
    tuft = k.tube("M0-16v-8M0-16l-6-6M0-16l6-6", "#FFDD3C", 3, 1.5)
    return tuft, head("#FFDD3C", k.both_sides(k.dot(8, -2, 2.5, 3.2, k.INK), k.dot(13, 5, 3.5, 2.4, k.PINK)), beak)


def goldfish():
    tail = k.solid(k.polygon([(8, 0), (23, -14), (19, 0), (23, 14)], 3), k.RED, line=2, depth=0)
    fin = k.oval(-2, -13, 8, 6, k.RED, line=2, depth=0)
    face = k.dot(-11, -3, 4, 4, k.WHITE), k.dot(-12, -3, 2.2, 2.4, k.INK), k.stroke("M0-8q6 8 0 16", k.CREAM, 2)
    return k.put(0, 2, tail, fin, k.oval(-4, 0, 17, 14, "#FF8A2E", face, line=2.2, depth=2))


def star():
    return k.star(24), k.put(0, 2, k.smile(18))


def cloud():
    puffs = k.circle(-11, 4, 10), k.circle(0, -4, 13), k.circle(11, 4, 10), k.rect(-12, 2, 24, 12)
    return k.merged(puffs, k.WHITE, k.put(0, 3, k.smile(24)), line=2.2, ink="#6C9FD0")


DESIGNS = [
    (k.RED, gilding, gold_cap),
    ("#A5D455", bamboo_nodes, bamboo_shoot),
    (k.PORCELAIN, marks(k.scallop(4, count=5, bulge=0.5), k.COBALT), porcelain_bead),
    (PANDA_FUR, rings(k.WHITE, 18, every=2), panda),
    (k.PINK, marks(k.heart_outline(5.5), k.WHITE), rabbit),
    (k.ORANGE, tiger_stripes, tiger),
    ("#7C55C8", marks(k.star_outline(6), "#FFE36A", 1), star),
    ("#F2483C", rainbow_bands, cloud),
    ("#3DB4EE", fish_scales, goldfish),
    (k.WHITE, rings("#F5384A", 8, 8), strawberry),
    ("#2FA888", marks(k.circle(0, 0, 4), "#D8F7B0", 3), frog),
    ("#FFDD3C", rings(k.WHITE, 4, -5), chick),
]


def stick(design, length):
    """It hangs from the origin, where its ornament is."""
    colour, pattern, ornament = design
    outline = f"M-9 0h18L4.5 {length - 4}a4.5 4.5 0 0 1-9 0z"
    repeats = [k.put(0, y, pattern(n)) for n, y in enumerate(range(32, length - 14, REPEAT))]
    sheen = k.gleam(f"M-5 20L-2 {length - 12}", 2, 0.5)
    return k.solid(outline, colour, repeats, sheen, finish=k.cylinder, line=2.5, depth=0), ornament()


def pair(design, length, gap, lean):
    return [k.put(side * gap, 0, stick(design, length), turn=side * lean) for side in (-1, 1)]


def laid(design):
    return k.with_shadow(k.put(12, -140, pair(design, 246, 21, 2.4)), offset=(3, 4), blur=2)


def icon(design):
    return tile(k.put(0, -21, pair(design, 91, 25, 10), scale=0.76))


for number, each in enumerate(DESIGNS):
    k.picture(f"{FOLDER}/chopsticks{number}.png", (128, 376), laid, each)
    k.picture(f"{FOLDER}/icon_chopsticks/{number}.png", ICON_SIZE, icon, each)


def category(selected):
    return tab(k.put(0, 0, k.put(0, -29, pair(DESIGNS[0], 122, 17, 4), scale=0.56), turn=24), selected)


k.picture("ui/dec/dec_icon_chopsticks_d.png", TAB_SIZE, category, False)
k.picture("ui/dec/dec_icon_chopsticks_u.png", TAB_SIZE, category, True)


@k.picture(f"{FOLDER}/chopsticks_bg.png", (144, 480))
def mat():
    """It reaches far below its centre, because the chopsticks lie 64 lower on one table and 110 on the other."""
    straw = "#F7E6B8"
    slats = [k.stroke(f"M-50 {y}h100", k.shade(straw, 0.16), 1.5) for y in range(-104, 230, 9)]
    hems = [k.flat(k.rect(-50, y, 100, 14), k.JADE) for y in (-112, 214)]
    threads = k.both_sides(k.stroke("M40-96V212", k.JADE, 1.8, 0.7, dash=(5, 4)))
    weave = k.box(-49, -112, 98, 340, 9, straw, slats, threads, hems, finish=k.matte, line=2.5, depth=0)
    rest = k.solid("M-34-13Q0-3 34-13Q44 0 34 13Q0 7-34 13Q-44 0-34-13z", k.PORCELAIN, line=2.5)
    dots = k.both_sides(k.dot(32, 0, 3, 3, k.COBALT))
    return k.put(17, 0, k.with_shadow(weave, offset=(1, 3), blur=1.5), k.put(0, 128, k.with_shadow(rest, blur=2), dots))
