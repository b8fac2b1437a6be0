"""Raw dough, as every step before the oven shows it, and the board on which it is worked."""

import random

import kit as k
from dishes.fortune_cookies.cookie import PALE

BUTTER = "#FFDD55"
BOARD = "#C9824A"
CRUST = "#B98448"


def dusting(seed, rx, ry, count):
    """Flour strewn over an ellipse."""
    rng = random.Random(seed)
    specks = [(x, y, rng.uniform(0.8, 2.4)) for x, y in k.spots(seed, count, rx, ry, 0.9)]
    patches = [
        k.put(x, y, k.flat(k.blob(rng, rx * 0.3, ry * 0.22, 0.35, 9), k.FLOUR, 0.24))
        for x, y in k.spots(seed + 1, 18, rx * 0.7, ry * 0.75, 0.25)
    ]
    return k.blurred(2.5, patches), [
        k.dot(x, y, radius, radius, k.FLOUR, rng.uniform(0.5, 0.95)) for x, y, radius in specks
    ]


def dough_ball(rx, ry):
    tucks = k.moved("M-62 46Q-20 72 28 62M44 54Q62 44 72 26", scale=(rx / 100, ry / 100))
    return k.solid(
        k.blob(11, rx, ry, 0.04),
        k.DOUGH,
        k.stroke(tucks, k.shade(k.DOUGH, 0.25), 3, 0.6),
        k.put(-rx * 0.1, -ry * 0.35, dusting(3, rx * 0.6, ry * 0.45, 50)),
        k.gleam(k.arc(0, 0, rx * 0.74, ry * 0.72, 200, 245), 9, 0.6),
        ink=CRUST,
        depth=16,
    )


def disc(radius):
    """A circle of dough that lies on a board, seen from above."""
    pores = [k.dot(x, y, 1.4, 1.2, k.shade(PALE, 0.3), 0.4) for x, y in k.spots(2, 22, radius * 0.85, jitter=0.7)]
    shine = k.gleam(k.arc(0, 0, radius * 0.76, radius * 0.76, 200, 250), radius * 0.09, 0.8)
    return [
        k.blurred(2, k.dot(2, 6, radius, radius, k.INK, 0.25)),
        k.oval(0, 3, radius, radius, k.shade(PALE, 0.2), line=3, depth=0, ink=CRUST),
        k.oval(0, -1, radius, radius - 1, k.light(PALE, 0.15), pores, shine, line=2.5, depth=4, ink=CRUST),
    ]


def board(width, height):
    """A pastry board. Its canvas is 24 wider and 40 higher."""
    left, top = -width / 2, -height / 2
    groove = k.rect(left + 15, top + 15, width - 30, height - 30, 26)
    marks = k.put(1, 2, k.stroke(groove, k.light(BOARD, 0.4), 4, 0.7)), k.stroke(groove, k.shade(BOARD, 0.25), 4, 0.7)
    return [
        k.blurred(3, k.flat(k.rect(left + 3, top + 13, width, height, 38), k.INK, 0.25)),
        k.box(left, top + 9, width, height, 38, k.shade(BOARD, 0.25), depth=0, ink=k.edge(BOARD)),
        k.box(
            left,
            top,
            width,
            height,
            38,
            BOARD,
            k.wood_grain(3, left, top, width, height, BOARD),
            marks,
            finish=k.matte,
            depth=3,
        ),
    ]
