"""The pastry board: the dough in six stages from ball to sheet, the rolling pin, the cutter and its marks."""

import math

import kit as k
from dishes.fortune_cookies.dough import CRUST, board, disc, dough_ball, dusting
from kit.layout import drawn, layout, sprite

ROLLING, CUTTING = "res/fortune cookie_cut/4/", "res/fortune cookie_cut/5/"
STAGES = 6
SIZE = 560, 480
CUT_RADIUS = 68
CUTS = [(x, y) for y in (88, -80) for x in (-158, 0, 158)]

k.picture(ROLLING + "board.png", (624, 560), board, 600, 520)


def sheet_outline(rx, ry, squareness):
    """From an ellipse, at a squareness of 0, to a cushion at 1, with a wavy edge."""

    def point(angle):
        x, y = k.polar(angle, 1)
        power = 2 + 2 * squareness
        reach = (abs(x) ** power + abs(y) ** power) ** (-1 / power)
        ripple = 1 + 0.013 * math.sin(math.radians(7 * angle + 40)) + 0.012 * math.sin(math.radians(4 * angle))
        return rx * x * reach * ripple, ry * y * reach * ripple

    return k.smooth(point(angle) for angle in range(0, 360, 10))


def extent(flatness):
    return k.between((122, 104), (258, 206), flatness)


def dough(flatness):
    rx, ry = extent(flatness)
    if flatness == 0:
        return k.shadow(6, 44, rx * 1.14, ry * 0.86, 0.4), dough_ball(rx, ry)
    outline, thickness = sheet_outline(rx, ry, flatness**1.5), 5 + 26 * (1 - flatness) ** 1.5
    tracks = [
        k.gleam(f"M{-rx * 0.62} {ry * y}q{rx * 0.5}-9 {rx * length} -2", 7, 0.3)
        for y, length in ((-0.6, 1), (-0.1, 1.25), (0.45, 0.9))
    ]
    return [
        k.blurred(3, k.put(3, thickness / 2 + 5, k.flat(outline, k.INK, 0.3))),
        k.put(0, thickness / 2, k.solid(outline, k.shade(k.DOUGH, 0.2), depth=0, ink=CRUST)),
        k.put(
            0,
            -thickness / 2,
            k.solid(
                outline,
                k.DOUGH,
                tracks,
                dusting(5, rx * 0.85, ry * 0.85, 110),
                finish=k.matte,
                line=2.5,
                depth=thickness / 2,
                ink=CRUST,
            ),
        ),
    ]


def flour(flatness):
    rx, ry = k.between((210, 176), (274, 234), flatness)
    return dusting(8, rx, ry, 900), dusting(12, rx * 0.9, ry * 0.9, 300)


for stage in range(STAGES):
    k.picture(f"{ROLLING}dough{stage + 1}.png", SIZE, dough, stage / (STAGES - 1))
    k.picture(f"{ROLLING}flour{stage + 1}.png", SIZE, flour, stage / (STAGES - 1))


@k.picture(ROLLING + "stick.png", (540, 110))
def rolling_pin():
    beech = "#EDB871"
    grip = k.solid(
        "M170-11C200-11 206-23 240-23C272-23 272 23 240 23C206 23 200 11 170 11z",
        k.RED,
        k.gleam("M222-12h22", 5),
        finish=k.roller,
        depth=0,
    )
    collar = k.box(166, -20, 20, 40, 7, k.GOLD, finish=k.roller, line=3, depth=0)
    marks = (
        k.wood_grain(2, -172, -44, 344, 88, beech),
        k.gleam("M-146-25H60M80-25h18", 7, 0.6),
        dusting(2, 130, 30, 40)[1],
    )
    return k.both_sides(grip, collar), k.box(-172, -44, 344, 88, 20, beech, marks, finish=k.roller, depth=0)


def cutter():
    """A steel ring with a red grip, through which the mark shows. It is centred, as the game expects."""
    radius, height = CUT_RADIUS + 2, 20
    top, foot = k.circle(0, -height, radius), k.circle(0, 0, radius)
    far_wall = k.without(foot, k.solid(top, k.shade(k.STEEL, 0.15), finish=k.metal, depth=0))
    near_wall = (
        f"M{-radius} {-height}a{radius} {radius} 0 0 0 {2 * radius} 0V0a{radius} {radius} 0 0 1 {-2 * radius} 0z"
    )
    return k.put(
        0,
        height / 2,
        far_wall,
        k.stroke(k.arc(0, 0, radius, radius, 180, 360), k.edge(k.STEEL), 3),
        k.solid(near_wall, k.STEEL, finish=k.metal, depth=0),
        k.tube(top, k.RED, 9),
    )


k.picture(CUTTING + "round_shape.png", (176, 184), cutter)


def mark():
    ring = k.circle(0, 0, CUT_RADIUS - 2)
    dash = math.tau * (CUT_RADIUS - 2) / 16
    return k.flat(ring, k.WHITE, 0.35), k.stroke(ring, "#E0603A", 5, dash=(dash * 0.55, dash * 0.45)), k.star(17)


MARK = drawn(CUTTING + "line.png", (144, 144), mark)
CIRCLE = drawn(CUTTING + "round.png", (152, 160), disc, CUT_RADIUS)
layout(
    "ui/studio/cut_dough.csb",
    sprite("dough", f"{ROLLING}dough{STAGES}.png"),
    *(sprite(f"line{number}", MARK, at) for number, at in enumerate(CUTS, 1)),
    *(sprite(f"round{number}", CIRCLE, at, opacity=0) for number, at in enumerate(CUTS, 1)),
)
