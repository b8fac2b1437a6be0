"""Flattening and cutting: the fillet in ten pieces with its guide lines, the hammer and the knife."""

import kit as k
from dishes.sweet_and_sour_chicken import tools
from dishes.sweet_and_sour_chicken.pieces import FOLDER, RAW
from kit.layout import drawn, layout, sprite

HERE = f"{FOLDER}/1-2"
INK = "#C9604F"

# Measured from the layout's origin. The knife cuts along y = 0 and across at the inner borders.
BORDERS = -240, -130, -30, 70, 170, 280
ROW_HEIGHT = 130
PIECE_SIZE = 130, 160
OUTLINE = (
    "M-228 4C-234-66-184-116-104-116C-30-116 30-88 120-78C190-70 262-62 270-26"
    "C276 8 220 48 160 72C90 100 10 118-84 116C-170 114-222 72-228 4z"
)


def fillet():
    fibres = [
        k.stroke(f"M{x} {y}q{length / 2} {-14 - y * 0.1} {length} {-6 - y * 0.16}", tone, 3, 0.6)
        for x, y, length, tone in (
            (-170, -22, 120, k.light(RAW, 0.7)),
            (-110, -48, 130, k.shade(RAW, 0.12)),
            (-60, -8, 140, k.shade(RAW, 0.12)),
            (40, -46, 110, k.light(RAW, 0.7)),
            (100, -14, 100, k.light(RAW, 0.7)),
            (-160, 22, 110, k.shade(RAW, 0.12)),
            (-110, 92, 120, k.light(RAW, 0.6)),
            (30, 76, 90, k.shade(RAW, 0.18)),
        )
    ]
    fold = "M-204 52C-130 84 40 62 196 22"
    flesh = [
        k.glow(-70, -34, 200, 76, k.light(RAW, 0.65), 0.9),
        k.glow(30, 84, 230, 50, "#FB9F94", 0.7),
        fibres,
        k.blurred(3, k.put(0, 6, k.stroke(fold, "#EE8B7E", 9, 0.6))),
        k.stroke(fold, "#FFF3E8", 4, 0.9),
        k.blurred(2, k.stroke("M-224 20C-232-50-196-96-150-108", "#FFF3DC", 16, 0.85)),
        k.gleam("M-184-46Q-160-82-104-88", 9, 0.85),
        k.gleam("M-80-89h14", 9, 0.85),
    ]
    return k.solid(OUTLINE, RAW, flesh, ink=INK)


def piece_centre(row, column):
    return (BORDERS[column - 1] + BORDERS[column]) // 2, ROW_HEIGHT * (2 * row - 3) // 2


def piece(row, column):
    """Its cut faces lie under the pieces to its right and below, which hide them until they move apart."""
    left, right = BORDERS[column - 1 : column + 1]
    top = ROW_HEIGHT * (row - 2)
    width, side, near = right - left, 3, 9 if row == 1 else 0
    cut_face = k.box(
        left - 9, top - 9, width + 9 + side, ROW_HEIGHT + 9 + near, 4, "#F4968A", line=2.5, ink=INK, depth=0
    )
    within = k.rect(left, top, width + 9, ROW_HEIGHT + 20)
    x, y = piece_centre(row, column)
    return k.put(
        -x,
        -y,
        k.clipped(within, k.clipped(OUTLINE, cut_face)),
        k.clipped(k.rect(left, top, width, ROW_HEIGHT), fillet()),
    )


def guide(length, turn):
    """A dashed arrow through the origin, pointing right before it is turned."""
    end = length / 2
    dashes = f"M{-end} 0H{end - 26}"
    head = k.solid(k.polygon([(end - 24, -19), (end + 8, 0), (end - 24, 19)], 6), k.JADE, line=0, depth=0)
    return k.put(0, 0, k.with_border(k.stroke(dashes, k.JADE, 7, dash=(16, 18)), head, width=3), turn=turn)


def pieces():
    for row in (1, 2):
        for column in range(1, 6):
            name, (x, y) = f"chicken{row}_{column}", piece_centre(row, column)
            yield sprite(name, drawn(f"{HERE}/{name}.png", PIECE_SIZE, piece, row, column), at=(x, -y))


ALONG = drawn(f"{HERE}/line1.png", (560, 52), guide, 530, 0)
ACROSS = drawn(f"{HERE}/line2.png", (52, 330), guide, 300, 90)
layout(
    "ui/studio/Chiken.csb",
    *pieces(),
    sprite("line1_1", ALONG, at=(22, 0), opacity=0),
    *(sprite(f"line2_{cut}", ACROSS, at=(BORDERS[cut], -8), opacity=0) for cut in range(1, 5)),
)


def hammer():
    """As it strikes: level, with its head 199 to the left of the origin and its teeth down."""
    teeth = [k.polygon([(x - 13, 48), (x + 13, 48), (x, 72)], 4) for x in k.spread(-36, 36, 4)]
    head = [
        [k.solid(tooth, k.STEEL, finish=k.cylinder, line=3, depth=0) for tooth in teeth],
        k.box(-42, -46, 84, 92, 8, k.STEEL, finish=k.metal, depth=0),
        k.box(-52, 28, 104, 26, 8, k.STEEL, finish=k.metal, depth=0),
        k.box(-52, -66, 104, 32, 12, k.STEEL, finish=k.metal, depth=0),
        k.put(0, -3, k.smile(46)),
    ]
    rings = k.stroke("".join(f"M{x}-24q6 24 0 48" for x in range(20, 110, 20)), k.shade(k.JADE, 0.3), 2.5)
    return [
        k.box(-170, -15, 200, 30, 8, k.BAMBOO, finish=k.roller, depth=0),
        k.box(-10, -23, 150, 46, 22, k.JADE, rings, finish=k.roller, depth=0),
        k.put(-199, 0, head),
    ]


HAMMER_SIZE = 540, 290
k.picture(f"{HERE}/hammer.png", HAMMER_SIZE, lambda: k.put(-8, 10, hammer(), turn=8))
k.picture(f"{HERE}/hammer0.png", HAMMER_SIZE, lambda: k.put(0, 0, hammer(), turn=16))


@k.picture(f"{HERE}/hammer1.png", (170, 170))
def mark():
    """Where the hammer struck: the flesh pressed thin and pale, pitted by its pointed teeth."""
    pressed = k.blob(4, 44, 38, 0.12, 10)
    pit = "M0-8L7 0L0 8L-7 0z"
    dents = [
        [k.put(x + 1.5, y + 2, k.flat(pit, "#FFEAE2", 0.9)), k.put(x, y, k.flat(pit, "#E07E70", 0.7))]
        for row, y in enumerate(k.spread(-20, 20, 3))
        for x in k.spread(-30 + row % 2 * 8, 22 + row % 2 * 8, 4)
    ]
    stars = [k.put(*k.polar(angle, 64), k.star(size), turn=angle) for angle, size in ((-140, 13), (-50, 16), (70, 12))]
    return k.blurred(4, k.flat(pressed, "#FFD6C8", 0.8)), dents, stars


KNIFE_SIZE = 580, 400
k.picture(f"{HERE}/knife.png", KNIFE_SIZE, lambda: k.put(-284, -72, tools.knife(), turn=-90, scale=0.94))
# In both cutting poses the tip stands on the start of the guide line.
k.picture(f"{HERE}/knife0.png", KNIFE_SIZE, lambda: k.put(-146, 85, tools.knife(), turn=-112))
k.picture(f"{HERE}/knife1.png", KNIFE_SIZE, lambda: k.put(-2, -190, tools.knife(), turn=-12))

k.picture(f"{HERE}/chopping_board.png", (636, 440), tools.board, 636, 440)
