"""The jug of oil, its stream and its pool in the wok."""

import kit as k
from dishes.wok.cookware import FOLDER

JUG_SIZE = (190, 260)
TIPPED = 70
AMBER = "#FFB126"
RIPPLES = (46, 150), (58, 330), (92, 40), (104, 220)
# The stream hangs from (28, -130), so the lip reaches just past that point.
JUG = (
    "M-27-124Q0-119 22-126Q36-130 47-127Q49-120 40-114Q24-102 24-74C24-40 74-24 74 48"
    "C74 96 60 126 34 126H-34C-60 126-74 96-74 48C-74-24-24-40-24-74Q-24-104-31-117Q-33-125-27-124z"
)


@k.picture(FOLDER + "bottle1.png", JUG_SIZE)
def jug_back():
    handle = k.tube("M-24-86C-92-104-100-30-64 2", k.GLASS, 13, 3)
    return handle, k.flat(JUG, k.light(k.GLASS, 0.45), 0.85)


def oil_in_jug(turn, level):
    """The surface stays level in a jug that is turned by this much."""
    body = k.flat(k.rect(-140, level, 280, 170), k.gradient(k.light(k.OIL, 0.25), k.OIL, k.shade(k.OIL, 0.25)))
    surface = k.stroke(f"M-200 {level}H200", k.light(k.OIL, 0.6), 8)
    bubbles = [k.put(x, y, k.bubble(r, k.OIL)) for x, y, r in ((52, 20, 5), (56, 78, 4), (-48, 96, 5), (30, 108, 3.5))]
    return k.clipped(JUG, k.put(0, 0, body, surface, turn=-turn), bubbles)


k.picture(FOLDER + "bottle_oil0.png", JUG_SIZE, oil_in_jug, 0, -36)
k.picture(FOLDER + "bottle_oil1.png", JUG_SIZE, oil_in_jug, TIPPED, -34)


@k.picture(FOLDER + "bottle0.png", JUG_SIZE)
def jug_front():
    petals = k.around(12, 12, k.solid(k.leaf_outline(20, 13), k.GOLD, line=1.5, depth=0))
    sunflower = petals, k.oval(0, 0, 15, 15, "#B8703A", line=2), k.smile(17)
    label = k.oval(0, 0, 43, 43, k.CREAM, k.stroke(k.circle(0, 0, 39), k.JADE, 5), finish=k.matte, line=2.5, depth=0)
    return [
        k.clipped(JUG, k.stroke(JUG, k.light(k.GLASS, 0.5), 11, 0.8)),
        k.solid(JUG, k.GLASS, finish="none", depth=0),
        k.gleam("M-34-20Q-60 4-60 54", 8, 0.75),
        k.gleam("M-12-108v14", 5, 0.9),
        k.box(-28, -84, 56, 17, 7, k.RED, finish=k.cylinder, line=3, depth=0),
        k.put(2, 52, label, sunflower),
    ]


def stream(phase):
    return k.stream(k.OIL, (5, 6), (38, 164), 17, phase), k.put(38, 165, k.splash(k.OIL, 34, phase))


for frame in range(3):
    k.picture(FOLDER + f"oil{frame}.png", (84, 190), stream, frame / 3, anchor=k.TOP_LEFT)


@k.picture(FOLDER + "pot2_oil1.png", (390, 390))
def pool():
    """A thin sheen on the iron, a little wider than the food: the iron shows through, warmed, with the light on it."""
    outline = k.blob(7, 172, 172, 0.06, 22)
    film = k.radial((0, AMBER, 0.2), (0.7, AMBER, 0.26), (0.93, AMBER, 0.4), (1, k.OIL, 0.6))
    beads = [(20, 185, 4), (27, 183, 2.5), (130, 184, 3.5), (214, 183, 4), (300, 184, 3.5), (306, 186, 2)]
    return [
        k.flat(outline, film),
        k.clipped(
            outline,
            k.blurred(12, k.gleam(k.arc(0, 0, 118, 118, 195, 255), 40, 0.22)),
            k.blurred(8, k.stroke(k.arc(0, 0, 160, 160, 20, 110), "#FF9A3A", 22, 0.3)),
        ),
        k.stroke(outline, k.light(k.OIL, 0.4), 2.5, 0.6),
        [k.stroke(k.arc(0, 0, r, r, a, a + 110), k.light(k.OIL, 0.5), 3, 0.22) for r, a in RIPPLES],
        [k.put(x, y, k.sparkle(size)) for x, y, size in ((-62, -118, 12), (104, 84, 8))],
        k.gleam(k.arc(0, 0, 140, 140, 198, 240), 7, 0.5),
        k.gleam(k.arc(0, 0, 140, 140, 246, 251), 7, 0.5),
        k.gleam(k.arc(0, 0, 150, 150, 20, 60), 4, 0.3),
        [
            k.put(*k.polar(angle, reach), k.faded(0.8, k.ball(0, 0, size, k.OIL, line=1)))
            for angle, reach, size in beads
        ],
    ]
