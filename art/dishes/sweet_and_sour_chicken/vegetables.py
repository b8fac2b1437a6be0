"""Cutting the vegetables: two peppers and a pineapple in three slices each, the knife and the bowl."""

from dataclasses import dataclass
from typing import Callable

import kit as k
from dishes.sweet_and_sour_chicken import pieces, tools
from dishes.sweet_and_sour_chicken.pieces import FOLDER, GREEN_PEPPER, PINEAPPLE, RED_PEPPER

HERE = f"{FOLDER}/6"
SLICE_SIZE, MIDDLE_LEFT = (250, 200), (0, 0.5)
# The game finds each cut 10 to the right of a slice's first pixel, which is the left edge of its cut face.
FACE_RX = 13
# The same for all three, so that their knives, which stay where they end, come to lie exactly on each other.
LAST_CUT = 90
BOWL = k.GlassBowl(236)
BOWL_SIZE, BOWL_RISE = (250, 220), 30
SEEDS = "#FFF6DF"
"""The pale hollow of a pepper, where its seeds sit."""


def bell_pepper(colour):
    """Upright about the origin, 160 across."""
    body = (
        "M0-56C20-76 74-74 79-24C82 14 70 50 56 68C46 80 30 78 23 70C14 84-14 84-23 70"
        "C-30 78-46 80-56 68C-70 50-82 14-79-24C-74-74-20-76 0-56z"
    )
    crease = "M14-52C38-30 36 30 23 70"
    lobes = [
        k.both_sides(k.blurred(4, k.stroke(crease, k.shade(colour, 0.4), 11, 0.55))),
        k.both_sides(k.stroke(crease, k.shade(colour, 0.5), 2.5, 0.8)),
        k.glow(-4, -12, 22, 48, k.light(colour, 0.5), 0.7),
        k.gleam("M-50-44Q-64-30-61-2", 9, 0.75),
        k.gleam("M-59 14v2M-10-30q-5 12-4 26", 7, 0.6),
    ]
    stalk = "#5E9A2C"
    return [
        k.solid(body, colour, lobes),
        k.put(0, -57, k.solid(k.scallop(25, 10, 6, 0.6), stalk, line=3, depth=0)),
        k.tube("M0-60Q-2-80 13-86", k.light(stalk, 0.15), 11),
    ]


def whole_pineapple():
    """It lies with its crown to the left, from x = 2 to 216."""
    skin = "#F9B62C"
    lattice = "".join(f"M{x - 70}-70l140 140M{x + 70}-70l-140 140" for x in range(10, 290, 34))
    eyes = [
        [k.glow(x - 2, y - 3, 13, 12, "#FFE680", 0.9), k.stroke(f"M{x + 2} {y - 4}l-5 4 5 4", "#A8641A", 2.2)]
        for row, y in enumerate(range(-51, 52, 17))
        for x in range(78 + row % 2 * 17, 220, 34)
    ]
    crown = [
        k.put(76, 0, k.leaf(length, colour, 0.36), turn=turn - 90)
        for turns, length, colour in (((-58, 58), 62, "#2F9A55"), ((-30, 30), 76, "#3FAE57"), ((0,), 73, "#62C24A"))
        for turn in turns
    ]
    body = k.polygon([(58, -66), (216, -66), (216, 66), (58, 66)], 72)
    # Lying on its side, it is lit along its top and falls into shade below.
    rounding = [
        k.glow(128, -30, 90, 30, "#FFE98A", 0.75),
        k.blurred(8, k.stroke("M70 52Q137 78 206 52", "#B86A12", 16, 0.45)),
        k.blurred(5, k.stroke("M74-52Q137-76 202-52", "#FFF1B8", 8, 0.55)),
    ]
    ends = k.blurred(6, k.stroke("M72-40Q58 0 72 40M204-40Q218 0 204 40", "#B86A12", 10, 0.35))
    return crown, k.solid(
        body,
        skin,
        rounding,
        k.stroke(lattice, "#C97D1C", 3),
        eyes,
        ends,
        k.gleam("M88-42q14-12 36-13", 6, 0.7),
        k.gleam("M136-55h18", 5, 0.6),
        finish=k.roller,
    )


@dataclass
class Vegetable:
    number: int
    whole: Callable
    skin: str
    flesh: str
    core: str
    cuts: tuple
    """From left to right: the x of each, and the y of its top and its bottom."""
    piece: Callable


# The first vegetable's canvas starts beyond the left edge of a narrow screen, and the last one's ends beyond the right.
VEGETABLES = [
    Vegetable(
        7,
        lambda: k.put(126, 6, bell_pepper(RED_PEPPER), scale=0.94),
        RED_PEPPER,
        "#FF6A55",
        SEEDS,
        ((LAST_CUT, -57, 78), (162, -57, 78)),
        pieces.pepper(RED_PEPPER, 40),
    ),
    Vegetable(
        13,
        whole_pineapple,
        "#D98E1F",
        PINEAPPLE,
        "#FFF3B0",
        ((LAST_CUT, -57, 57), (154, -64, 64)),
        pieces.pineapple(42),
    ),
    Vegetable(
        12,
        lambda: k.put(85, 0, bell_pepper(GREEN_PEPPER), turn=-90, scale=0.86),
        GREEN_PEPPER,
        "#8CD65C",
        SEEDS,
        ((LAST_CUT, -67, 67), (122, -58, 58)),
        pieces.pepper(GREEN_PEPPER, 40),
    ),
]


def left_of(cut):
    x, top, bottom = cut
    return f"M-9-200H{x}V{top}A{FACE_RX + 2} {(bottom - top) / 2} 0 0 1 {x} {bottom}V200H-9z"


def cut_face(vegetable, cut):
    """The section, seen edge on: a pepper's wall round its hollow and seeds, a pineapple's flesh round its core."""
    x, top, bottom = cut
    y, ry = (top + bottom) / 2, (bottom - top) / 2 - 1
    hollow = vegetable.core == SEEDS
    core_ry = ry * (0.78 if hollow else 0.32)
    inside = [k.dot(x + 1, y, FACE_RX * 0.5, core_ry, vegetable.core)]
    if hollow:
        inside += [k.dot(x + 1, y + dy, 2.2, 3, "#F3D27A") for dy in k.spread(-core_ry * 0.6, core_ry * 0.6, 5)]
    else:
        inside.append(k.stroke(f"M{x - 6} {y - ry * 0.7}L{x + 1} {y}L{x - 6} {y + ry * 0.7}", "#F2AE1C", 2, 0.7))
    shine = k.gleam(k.arc(x, y, FACE_RX * 0.7, ry * 0.85, 200, 250), 3, 0.7)
    return k.oval(
        x, y, FACE_RX - 1, ry, vegetable.flesh, inside, shine, line=2.5, depth=0, ink=k.shade(vegetable.skin, 0.4)
    )


def piece_of(vegetable, number):
    """One slice in its place. Its cut face lies under the slice to its left."""
    before, after = (None, *vegetable.cuts, None)[number - 1 : number + 1]
    drawing = vegetable.whole()
    if before:
        drawing = k.clipped(k.rect(before[0] - 1, -200, 400, 400), drawing), cut_face(vegetable, before)
    return k.clipped(left_of(after), drawing) if after else drawing


def bowl_layer(draw, *args):
    return k.put(0, -BOWL_RISE, draw(*args))


for each in VEGETABLES:
    for number in (1, 2, 3):
        k.picture(f"{HERE}/vegetable{each.number}_{number}.png", SLICE_SIZE, piece_of, each, number, anchor=MIDDLE_LEFT)
    content = pieces.bowlful, BOWL, each.number, each.piece
    k.picture(f"{HERE}/bowl_vegetable{each.number}.png", BOWL_SIZE, bowl_layer, *content)

k.picture(f"{HERE}/ice_bowl1.png", BOWL_SIZE, bowl_layer, BOWL.back, True)
k.picture(f"{HERE}/ice_bowl2.png", BOWL_SIZE, bowl_layer, BOWL.front)
k.picture(f"{HERE}/chopping_board.png", (580, 420), tools.board, 580, 420)
k.picture(f"{HERE}/knife.png", (100, 340), lambda: k.put(3, 4, tools.knife()), anchor=k.TOP_LEFT)
