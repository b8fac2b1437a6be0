"""The twelve teas: each in its cup, as an icon, and alone, to sink inside the cup's mask as it is drunk."""

import kit as k
from dishes.common import cups
from ui.decoration import ICON_SIZE, TAB_SIZE, tab, tile

# What flavours a tea floats on it and stands beside its icon. Each is about 44 across.


def tea_leaves():
    return [k.put(0, 18, k.leaf(size, "#3E9B3C"), turn=turn) for size, turn in ((34, -42), (34, 44), (42, 0))]


def chrysanthemum():
    def petals(length, colour, start):
        return k.around(12, 0, k.oval(0, -length / 2, 4.2, length / 2, colour, line=1.3, depth=0), start=start)

    return petals(24, k.WHITE, 0), petals(17, "#FFF3B8", 15), k.ball(0, 0, 7, k.ORANGE, line=1.5)


def cherries():
    stalks = k.tube("M-11 4Q-6-14 5-20Q11-8 11 6", k.LEAF, 2.5, 1.2)
    return stalks, k.ball(-11, 8, 12, "#F5384A", line=2), k.ball(11, 11, 12, "#F5384A", line=2)


def citrus(peel, flesh):
    segment = k.flat(k.polygon([(0, -2), (-6, -16), (6, -16)], 3), flesh)
    return k.oval(0, 0, 23, 23, peel, line=2, depth=0), k.dot(0, 0, 19, 19, "#FFFCE8"), k.around(8, 0, segment)


def lemon():
    return citrus("#FFE03A", "#FFE65C")


def orange():
    return citrus("#FF8A1E", "#FFA030")


def strawberry():
    seeds = [k.dot(x, y, 1.2, 1.8, "#FFF0A0") for x, y in ((-9, -2), (0, 0), (9, -2), (-5, 8), (5, 8), (0, 15))]
    berry = k.solid("M0-14C28-20 20 14 0 23C-20 14-28-20 0-14z", "#F5384A", seeds, line=2)
    return berry, k.put(0, -14, k.solid(k.moved(k.star_outline(14), scale=(1, 0.6)), k.LEAF, line=1.6, depth=0))


def star():
    return k.star(23)


def cream_heart():
    return k.heart(21, "#FFF8E4")


def peach():
    fruit = k.solid(
        "M0-20C10-12 23-8 22 6S6 24 0 19C-6 24-21 20-22 6S-10-12 0-20z",
        "#FFB08A",
        k.glow(0, -12, 22, 22, "#FF6688"),
        k.stroke("M0-18q-9 18 0 36", "#E0685A", 1.6),
        line=2,
    )
    return fruit, k.both_sides(k.put(0, 20, k.leaf(21), turn=80))


def marshmallows():
    def piece(colour):
        body = k.solid("M-10-7v13a10 5 0 0 0 20 0v-13z", colour, finish=k.cylinder, line=1.6, depth=0)
        return body, k.oval(0, -7, 10, 5, k.light(colour, 0.5), line=1.6, depth=0, ink=k.edge(colour))

    return [
        k.put(x, y, piece(colour), turn=turn)
        for x, y, colour, turn in ((0, -10, "#B8EBD4", 8), (-12, 9, "#FFC2D4", -20), (12, 10, "#FFF8EC", 24))
    ]


def blueberries():
    berry = k.ball(0, 0, 12.5, "#4F63D2", line=1.8), k.put(2, 2, k.flat(k.star_outline(5), "#2B3384"))
    return [k.put(x, y, berry) for x, y in ((0, -10), (-12, 8), (12, 9))]


def plum_blossom():
    return k.blossom(23, "#FF6F9C")


TEAS = [
    (cups.PORCELAIN, "#BFDD62", tea_leaves),
    (cups.PORCELAIN, "#FFCB38", chrysanthemum),
    (cups.PORCELAIN, "#A8283C", cherries),
    (cups.TEACUP, "#C9701E", lemon),
    (cups.TEACUP, "#FF9DB8", strawberry),
    (cups.TEACUP, "#4C9BF0", star),
    (cups.BAMBOO, "#4FA53C", cream_heart),
    (cups.BAMBOO, "#FFD9A0", peach),
    (cups.PANDA, "#C8925E", marshmallows),
    (cups.PANDA, "#C08AE6", blueberries),
    (cups.LANTERN, "#FFF6EA", plum_blossom),
    (cups.LANTERN, "#F2701D", orange),
]


def tea(cup, colour, flavour):
    rx, ry, sunk = cup.rx - 4, cup.ry - 3, 8
    floating = [
        k.put(x, y, k.put(0, 0, flavour(), turn=turn), scale=(size, size * 0.72))
        for x, y, size, turn in ((-rx * 0.56, 0, 0.52, -30), (rx * 0.58, -1, 0.48, 35), (0, -3, 0.98, 8))
    ]
    return k.put(0, sunk, k.surface(colour, rx, ry), k.with_shadow(floating, offset=(1, 2), blur=1))


def served(cup, colour, flavour):
    return cup.back(), k.masked(cup.mask(), tea(cup, colour, flavour)), cup.front()


def icon(cup, colour, flavour):
    badge = k.put(29, 28, k.with_border(flavour(), width=3), scale=0.82)
    return tile([k.put(-7, -24, served(cup, colour, flavour), scale=0.58), badge], k.light(colour, 0.8))


for number, recipe in enumerate(TEAS):
    k.picture(f"{cups.FOLDER}/tea{number}.png", cups.SIZE, served, *recipe, anchor=cups.ANCHOR)
    k.picture(f"{cups.FOLDER}/tea/tea{number}.png", cups.SIZE, tea, *recipe, anchor=cups.ANCHOR)
    k.picture(f"{cups.FOLDER}/icon_tea/{number}.png", ICON_SIZE, icon, *recipe)


def category(selected):
    wisps = [k.stroke(f"M{x} -19q-5-4 0-8t0-8", "#C99A62", 2.5) for x in (-11, 0, 11)]
    return tab([wisps, k.put(-2, -6, served(*TEAS[3]), scale=0.43)], selected)


k.picture("ui/dec/dec_icon_tea_d.png", TAB_SIZE, category, False)
k.picture("ui/dec/dec_icon_tea_u.png", TAB_SIZE, category, True)
