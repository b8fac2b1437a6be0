"""Folding: the board with its circles, the cup over whose rim they are bent, and the platter for the cookies."""

import kit as k
from dishes.fortune_cookies.cookie import PALE, cookie
from dishes.fortune_cookies.dough import board, disc, dusting
from kit.layout import drawn, layout, sprite

FOLDER = "res/fortune cookie_cut/6/"
CUP = k.Cup(176, colour=k.JADE, trim=k.CREAM, pattern="blossoms", depth=0.86, lining="#9FDCC4")
ON_THE_CUP = 196, 160


ROUNDS = [(x, y) for y in (126, 2, -122) for x in (-58, 58)]
ROUND_RADIUS = 53


def floured_board():
    """Flour everywhere but where the rounds lie; when they are taken, their clean prints stay behind."""
    prints = "".join(k.circle(x, -y + 3, ROUND_RADIUS - 2) for x, y in ROUNDS)
    rims = [k.stroke(k.circle(x, -y + 3, ROUND_RADIUS - 1), k.FLOUR, 5, 0.55) for x, y in ROUNDS]
    return board(264, 420), k.without(prints, dusting(6, 112, 186, 160), k.blurred(1.5, rims))


CIRCLE = drawn(FOLDER + "round.png", (118, 128), disc, ROUND_RADIUS)
layout(
    "ui/studio/cookie_board.csb",
    sprite("board", drawn(FOLDER + "board.png", (288, 460), floured_board)),
    *(sprite(f"round{number}", CIRCLE, at) for number, at in enumerate(ROUNDS, 1)),
)


def platter():
    """Blue and white, long enough for three rows."""
    rim = k.rect(-122, -178, 244, 356, 70)
    beads = k.stroke(k.rect(-111, -167, 222, 334, 60), k.COBALT, 6, dash=(0.1, 12.9))
    return [
        k.blurred(3, k.put(3, 11, k.flat(rim, k.INK, 0.25))),
        k.put(0, 7, k.solid(rim, k.shade(k.PORCELAIN, 0.14), depth=0, ink=k.edge(k.PORCELAIN))),
        k.solid(rim, k.PORCELAIN, beads, finish=k.matte, depth=0),
        k.box(
            -101,
            -157,
            202,
            314,
            52,
            "#9CC8F0",
            finish=k.wave_fill("#9CC8F0", "#B9DAF7", 36),
            line=2.5,
            depth=0,
            ink=k.COBALT,
        ),
    ]


# The game sets each cookie down on the layout's origin, so that is the platter's near end; the cup stands before it.
PLATED = drawn(FOLDER + "cookie_plated.png", (108, 92), cookie, 96, PALE, resting=True)
layout(
    "ui/studio/cookie_plate.csb",
    sprite("plate", drawn(FOLDER + "plate.png", (264, 392), platter), (-4, 104)),
    *(
        sprite(f"cookie{number}", PLATED, at, opacity=0, rotation=(-6, 5, 3, -4, -3, 6)[number - 1])
        for number, at in enumerate([(x, y) for y in (200, 104, 8) for x in (-53, 45)], 1)
    ),
)


def half_moon():
    """A circle folded once, with its two layers showing along the curve."""
    shape, ink = "M-88 26C-92-78 92-78 88 26Q88 36 76 36H-76Q-88 36-88 26z", k.edge(PALE)
    crease = k.stroke("M0 28V-6", k.shade(PALE, 0.35), 3, 0.8, dash=(5, 8))
    return [
        k.put(0, -9, k.solid(shape, k.shade(PALE, 0.12), depth=0, ink=ink), scale=(0.98, 1)),
        k.solid(shape, PALE, crease, k.gleam("M-68 6Q-60-24-32-35", 7), ink=ink),
    ]


k.picture(FOLDER + "cookie2.png", ON_THE_CUP, cookie, 180, PALE)
layout(
    "ui/studio/cookie_cup.csb",
    sprite("cup", drawn(FOLDER + "cup.png", CUP.size, CUP.whole, shadow=True, anchor=CUP.anchor), (0, -44)),
    sprite("cookie_cup1", drawn(FOLDER + "cookie1.png", ON_THE_CUP, half_moon), (0, -26), opacity=0),
)
