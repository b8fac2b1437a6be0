"""Choosing the rice: five open sacks, and the two spoons that carry rice in this step and from the cooker."""

import kit as k
from dishes.fried_rice.rices import RICES

SACK_SIZE = (300, 350)
SPOON_SIZE = (250, 270)
# A spoon's bowl, from the middle of its canvas: here it dips into the sack and the cooker, and tips over the bowls.
SPOON_BOWL = (-52, 68)


def panda():
    side = k.oval(24, -24, 12, 12, k.IRON, line=2)
    eye = k.put(13, -1, k.dot(0, 0, 8, 10, k.IRON), turn=-25), k.dot(12, -3, 2.8, 2.8, k.WHITE)
    snout = k.dot(0, 10, 5, 3.5, k.IRON), k.stroke("M-7 16q7 7 14 0", k.IRON, 2.2)
    return k.both_sides(side), k.oval(0, 0, 34, 29, k.WHITE, line=2.5), k.both_sides(eye), snout


def sun():
    ray = k.solid(k.polygon([(-9, 3), (0, -14), (9, 3)], 4), k.ORANGE, line=2)
    return k.around(10, 29, ray), k.oval(0, 0, 28, 28, k.GOLD, line=2.5), k.smile(38)


def heart():
    return k.heart(38, k.RED), k.put(0, -2, k.smile(36))


def star():
    return k.put(0, 2, k.star(44, k.GOLD)), k.put(0, 4, k.smile(30))


def frog():
    eye = k.oval(17, -20, 13, 13, k.LEAF, line=2.5), k.dot(17, -21, 8, 8, k.WHITE), k.dot(16, -20, 4.2, 4.6, k.INK)
    face = k.stroke("M-17 7q17 18 34 0", k.edge(k.LEAF), 3), k.both_sides(k.dot(26, 6, 5, 3.6, k.PINK))
    return k.oval(0, 4, 38, 27, k.LEAF, line=2.5), k.both_sides(eye), face


# Each rice's cloth, the pattern of its band, and its badge.
SACKS = {
    1: ("#5B9BE0", "waves", panda),
    2: ("#F2803A", "dots", sun),
    3: ("#F7A6B8", "hearts", heart),
    4: ("#BFA0E6", "stars", star),
    5: ("#35A582", "bamboo", frog),
}


def sack(rice, cloth, pattern, badge):
    body = k.smooth(k.mirrored([(0, -70), (104, -66), (122, -10), (134, 70), (128, 128), (96, 148), (0, 154)]))
    weave = k.tiled(12, 12, k.stroke("M1 3h5M9 7v4", k.shade(cloth, 0.3), 1.3, 0.35))
    band = [
        k.flat("M-150 98Q0 128 150 98v36Q0 164-150 134z", k.shade(cloth, 0.2)),
        [k.put(x, 131 - x * x / 1500, k.PATTERNS[pattern](k.CREAM), scale=0.9) for x in k.spread(-120, 120, 9)],
    ]
    creases = k.both_sides(k.stroke("M98-20q10 26 8 52M76-10q5 14 4 26", k.shade(cloth, 0.35), 3, 0.6))
    label = k.oval(0, 0, 58, 54, k.CREAM, finish=k.matte, line=3, depth=0), k.stroke(
        k.ellipse(0, 0, 51, 47), cloth, 2.5, dash=(6, 6)
    )
    cuff, near_cuff = k.light(cloth, 0.4), k.arc(0, -78, 116, 44, 0, 180)
    return [
        k.shadow(2, 144, 148, 30, 0.5),
        k.solid(body, cloth, k.flat(body, weave), band, creases, k.shadow(0, -34, 140, 36, 0.25)),
        k.put(0, 48, label, badge()),
        k.dot(0, -78, 116, 44, k.shade(cloth, 0.5)),
        k.tube(k.ellipse(0, -78, 116, 44), cuff, 28, k.LINE, k.edge(cloth)),
        k.put(0, -76, rice.raw_heap(100, 34, 86)),
        k.clipped(k.rect(-200, -72, 400, 200), k.tube(k.ellipse(0, -78, 116, 44), cuff, 28, k.LINE, k.edge(cloth))),
        k.stroke(near_cuff, k.shade(cloth, 0.15), 2.5, dash=(7, 8)),
    ]


def spoon(colour, *decoration):
    """Its bowl lies level, to hold a heap, and its handle rises to the right."""
    handle = k.ribbon([(30, -14), (62, -52), (96, -104), (122, -146), (134, -166)], (40, 25, 29, 38, 30))
    return k.put(
        *SPOON_BOWL,
        k.solid(handle, colour, k.gleam("M62-62L108-136", 5, 0.5), depth=5),
        k.oval(122, -148, 6, 6, k.shade(colour, 0.5), line=2),
        k.solid("M-66 0A66 40 0 0 1 66 0C66 40 32 56 0 56S-66 40-66 0z", k.shade(colour, 0.1), depth=5),
        k.oval(0, 0, 66, 40, k.light(colour, 0.3), depth=0, ink=k.edge(colour)),
        k.oval(0, 1, 57, 32, colour, decoration, finish=k.hollow, line=0),
        k.gleam(k.arc(0, 0, 44, 23, 15, 70), 4, 0.6),
    )


def spoonful(heap):
    return k.put(*SPOON_BOWL, heap(50, 26, 44))


for number, rice in RICES.items():
    k.picture(f"res/fry rice/1-2/rice{number - 1}.png", SACK_SIZE, sack, rice, *SACKS[number])
    k.picture(f"res/fry rice/1-2/spoon1_rice{number}.png", SPOON_SIZE, spoonful, rice.raw_heap)
    k.picture(f"res/fry rice/6-12/spoon2_rice{number}.png", SPOON_SIZE, spoonful, rice.cooked_heap)

k.picture("res/fry rice/1-2/spoon1.png", SPOON_SIZE, spoon, "#C9793A")
k.picture("res/fry rice/6-12/spoon2.png", SPOON_SIZE, lambda: spoon(k.SKY, k.put(0, 2, k.blossom(20), scale=(1, 0.6))))
