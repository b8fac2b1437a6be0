"""Washing the rice: the sink, its tap, the water and the washer."""

import kit as k
from dishes.fried_rice.bowls import WASHING_BOWL, in_bowl

FOLDER = "res/fry rice/3-5/"
BASIN, WASHER, CLOUDY = "#BFD3E0", "#FF9A3C", "#D9F0FA"


@k.picture(FOLDER + "scullery0.png", (620, 560))
def sink():
    floor = k.box(
        -226, -118, 440, 306, 62, k.light(BASIN, 0.25), finish=k.matte, line=2, ink=k.shade(BASIN, 0.2), depth=0
    )
    corners = k.stroke("M-250-168L-208-100M238-168L196-100M-250 194L-208 170M238 194L196 170", k.shade(BASIN, 0.2), 2.5)
    holes = k.around(6, 17, k.dot(0, 0, 4.5, 4.5, k.IRON)), k.dot(0, 0, 4.5, 4.5, k.IRON)
    drain = k.put(
        90, 168, k.oval(0, 0, 40, 40, k.STEEL, line=3), k.oval(0, 0, 29, 29, BASIN, line=2), holes, scale=(1.15, 0.5)
    )
    drops = [
        k.put(x, y, k.puddle(x, k.light(k.WATER, 0.4), r, r * 0.6))
        for x, y, r in ((-186, 140, 18), (-150, 164, 9), (186, -66, 11))
    ]
    pores = k.scatter(2, 14, k.speck(k.shade(k.GOLD, 0.25), 2.6), 36, 14, jitter=0.7)
    sponge = k.box(-44, -10, 88, 36, 10, k.JADE, line=3), k.box(
        -44, -26, 88, 40, 10, k.GOLD, k.put(0, -6, pores), line=3
    )
    return [
        k.with_shadow(k.box(-296, -268, 580, 510, 48, "#F3F8FC", finish=k.matte, depth=7)),
        k.box(-268, -186, 524, 398, 66, k.shade(BASIN, 0.08), corners, floor, drain, drops, finish=k.hollow, depth=22),
        k.gleam("M-282-150v-66q2-36 38-38h70", 6, 0.9),
        k.shadow(184, -208, 56, 16),
        k.put(180, -230, sponge, turn=-5),
        [k.put(x, y, k.bubble(r)) for x, y, r in ((124, -214, 13), (106, -226, 8), (232, -246, 10))],
    ]


# The game lets the water out at (20, 33) and to the right of it.
@k.picture(FOLDER + "faucet0.png", (220, 180))
def tap():
    return [
        k.shadow(-46, 68, 58, 18),
        k.oval(-50, 62, 44, 16, k.STEEL, finish=k.metal, depth=0),
        k.tube("M-50 8C-20-22 46-34 46 18", k.STEEL, 36, k.LINE),
        k.box(21, 14, 50, 24, 8, k.STEEL, finish=k.metal, depth=0),
        k.solid("M-80-46h60V56a30 11 0 0 1-60 0z", k.STEEL, finish=k.metal, depth=0),
    ]


# It turns about the point (0, 0.7) of its canvas, beside the cap.
@k.picture(FOLDER + "faucet1.png", (176, 250))
def lever():
    return [
        k.tube("M-50-62L40-86", k.COBALT, 26, k.LINE),
        k.solid("M-84-44C-84-92-16-92-16-44a34 11 0 0 1-68 0z", k.COBALT, k.gleam("M-72-54q4-14 16-18", 5)),
        k.ball(48, -88, 33, k.COBALT),
        k.put(49, -81, k.drop(k.light(k.WATER, 0.6), 12)),
    ]


def running_water(phase):
    return k.stream(k.WATER, (26, -4), (26, 226), 32, phase), k.put(34, 226, k.splash(k.WATER, 32, phase))


for frame in range(4):
    k.picture(FOLDER + f"faucet_water{frame}.png", (72, 246), running_water, frame / 4, anchor=k.TOP_LEFT)


def water(colour, *floating):
    """The rice shows through it."""
    sheet = k.faded(0.6, k.surface(colour, 143, 72)), k.stroke(k.ellipse(0, 0, 142, 71), k.shade(k.WATER, 0.1), 3, 0.7)
    return in_bowl(WASHING_BOWL.inside(k.put(0, 8, sheet, k.gleam(k.arc(0, 0, 118, 54, 200, 245), 7, 0.8), floating)))


def stirred_water(turn):
    eddies = [
        k.gleam(k.arc(0, 0, 130 * share, 62 * share, start, start + 110), 7, 0.8)
        for i, share in enumerate((0.3, 0.55, 0.82))
        for start in (turn + 70 * i, turn + 70 * i + 180)
    ]
    foam = [k.put(*k.polar(turn / 3 + 41 * i, 124 - i % 3 * 9, 56), k.bubble(6 + i % 4 * 2)) for i in range(14)]
    return water(k.mix(k.WATER, CLOUDY, 0.6), eddies, foam)


WATER_SIZE = (310, 210)
k.picture(FOLDER + "bowl1_water0.png", WATER_SIZE, stirred_water, 0)
k.picture(FOLDER + "bowl1_water1.png", WATER_SIZE, stirred_water, 90)
k.picture(FOLDER + "bowl1_water2.png", WATER_SIZE, lambda: water(k.WATER, k.ripples(k.WATER, 110, 52, 0.6)))


def trickle(phase):
    """The game centres it near the foot of the washer's canvas; it starts up at the sieve."""
    colour = k.mix(k.WATER, CLOUDY, 0.45)
    return k.stream(colour, (-8, -132), (8, 14), 12, phase), k.put(8, 16, k.splash(colour, 26, phase))


for frame in range(3):
    k.picture(FOLDER + f"bowl1_water{frame + 3}.png", (76, 280), trickle, frame / 3)


def washer(x, y, turn):
    """A goldfish whose belly is a sieve and whose tail is the handle. Unturned, the tail points right."""

    def placed(outline):
        return k.moved(outline, x, y, turn)

    body = "M-74 0C-74-40-36-60 0-60C48-60 66-18 104-14H190V14H104C66 18 48 60 0 60C-36 60-74 40-74 0z"
    tail = "M176 0C186-22 214-46 238-42C242-24 234-10 226 0C234 10 242 24 238 42C214 46 186 22 176 0z"
    fins = "M-14-54C-4-80 26-80 44-66L34-44zM-14 54C-4 80 26 80 44 66L34 44z"
    slots = "".join(k.rect(left, -half, 9, 2 * half, 4.5) for left, half in ((-18, 42), (0, 44), (18, 38), (36, 27)))
    face = k.dot(-44, -16, 11, 11, k.WHITE), k.dot(-45, -16, 6, 6, k.INK), k.dot(-47, -18, 2, 2, k.WHITE)
    smile = k.stroke("M-62 12q12 12 24 2", k.edge(WASHER), 3)
    return [
        k.solid(placed(fins), k.RED, line=3, depth=0),
        k.solid(
            placed(tail), k.RED, k.stroke(placed("M192-6L226-28M192 6L226 28M196 0h18"), k.light(k.RED), 3), depth=0
        ),
        k.without(placed(slots), k.solid(placed(body), WASHER, k.gleam(placed("M84-6h90"), 5, 0.5), depth=7)),
        k.stroke(placed(slots), k.edge(WASHER), 2),
        k.put(x, y, face, smile, turn=turn),
    ]


# The first is held by the point (0.1, 0.2), on the fish's head. The second, centred on the bowl's place, has its
# sieve at the lip of the raised and tipped bowl.
WASHER_SIZE = (330, 330)
k.picture(FOLDER + "Velkor-device0.png", WASHER_SIZE, washer, -84, 82, -48)
k.picture(FOLDER + "Velkor-device3.png", WASHER_SIZE, lambda: k.put(0, 0, washer(-82, -14, -22), scale=(-1, 1)))
