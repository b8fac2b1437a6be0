"""The jug of water for the rice cooker."""

import kit as k
from dishes.fried_rice.cooker import FOLDER, TRIM

# The game hangs the stream from the top left corner of the jug's canvas, so that is where its spout is.
JUG_SIZE = (210, 210)
JUG = "M-101-101Q-70-94-50-96H56L50 80Q48 101-10 101T-70 80L-74-56Q-80-80-101-101z"
JUG_MOUTH = "M-101-101Q-40-106 10-103T56-92Q50-74-10-74T-101-101z"


@k.picture(FOLDER + "water_cup1.png", JUG_SIZE)
def jug_back():
    return k.tube("M52-62C108-70 108 40 48 46", TRIM, 17, 3), k.flat(JUG, k.light(k.GLASS, 0.4), 0.85)


@k.picture(FOLDER + "water.png", JUG_SIZE)
def jug_water():
    bubbles = [k.put(x, y, k.bubble(r)) for x, y, r in ((-36, 60, 7), (-22, 30, 5), (-44, 6, 4))]
    return k.clipped(
        JUG,
        k.flat(k.rect(-90, -62, 150, 170), k.cylinder(k.WATER)),
        k.dot(-11, -62, 66, 11, k.light(k.WATER, 0.5)),
        bubbles,
    )


@k.picture(FOLDER + "water_cup2.png", JUG_SIZE)
def jug_front():
    scale = [
        k.stroke(f"M{8 + i % 2 * 12} {y}q10 1 {26 - i % 2 * 12}-2", TRIM, 4) for i, y in enumerate(k.spread(-34, 70, 5))
    ]
    return [
        k.solid(JUG, k.GLASS, scale, k.gleam("M-58-40L-55 70", 9, 0.8), finish=k.glass, depth=0),
        k.solid(JUG_MOUTH, k.GLASS, finish=k.hollow, depth=0),
    ]


@k.picture(FOLDER + "water1.png", (90, 230), anchor=k.TOP_LEFT)
def poured_water():
    return k.stream(k.WATER, (16, 0), (36, 208), 26, 0.2), k.put(40, 210, k.splash(k.WATER, 38, 0.3))
