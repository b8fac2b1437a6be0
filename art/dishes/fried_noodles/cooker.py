"""The noodle cooker: a table stove with its flames, the pot on it, steam and a thermometer."""

import kit as k
from dishes.fried_noodles import pot
from dishes.fried_noodles.noodles import FOLDER
from kit.layout import drawn, layout, node, sprite

POT_MOUTH = 190
BURNER_Y, BURNER_RX, BURNER_RY = -22, 146, 72
PANEL_Y = 136
FLAME_FRAMES = 3
NEEDLE_SWEEP = 220


def controls(alight):
    """The knob and its two lamps, about the middle of the front panel."""
    lamp = k.ball(0, 0, 13, k.GOLD if alight else "#9C5A4A", line=3), alight and k.glow(0, 0, 30, 30, "#FFF3A0", 0.7)
    grip = k.box(-7, -27, 14, 54, 7, k.ORANGE, line=2.5, depth=0), k.dot(0, -18, 3.5, 3.5, k.WHITE)
    return [
        k.oval(0, 0, 33, 33, k.CREAM),
        k.put(0, 0, grip, turn=180 * alight),
        [k.put(x, 0, lamp) for x in (-78, 78)],
    ]


def stove():
    top = k.polygon([(-214, -140), (214, -140), (262, 96), (-262, 96)], 40)
    tray = k.polygon([(-196, -126), (196, -126), (236, 80), (-236, 80)], 34)
    vents = k.both_sides([k.stroke(f"M{x} {PANEL_Y - 16}v32", k.edge(k.RED), 7, 0.7) for x in (150, 172, 194, 216)])
    supports = [
        k.tube(
            k.polyline([(x * 1.2, BURNER_Y + y * 1.24), (x * 1.18, BURNER_Y + y * 1.2 - 24), (x, y - 66)]), k.IRON, 10
        )
        for x, y in (k.polar(angle, BURNER_RX, BURNER_RY) for angle in (20, 62, 118, 160))
    ]
    return [
        k.shadow(4, 172, 290, 42),
        k.both_sides(k.box(170, 170, 60, 26, 10, k.IRON)),
        k.box(-256, 56, 512, 126, 26, k.RED, vents, k.gleam("M-238 112v40", 7, 0.45)),
        k.solid(top, k.light(k.RED, 0.15)),
        k.solid(tray, k.CREAM, finish=k.matte, line=2.5, depth=0),
        k.oval(0, BURNER_Y, BURNER_RX * 1.26, BURNER_RY * 1.28, k.STEEL, finish=k.hollow, line=3),
        k.oval(0, BURNER_Y, BURNER_RX, BURNER_RY, k.IRON),
        k.stroke(k.arc(0, BURNER_Y, BURNER_RX - 12, BURNER_RY - 10, 0, 180), k.STEEL, 6, 0.8, dash=(0.1, 17)),
        supports,
        k.put(0, PANEL_Y, controls(alight=False)),
    ]


def fire(phase):
    """About the centre of the burner."""
    angles = sorted(k.spread(4, 176, 13), key=lambda angle: -abs(angle - 90))
    flames = [
        k.put(
            *k.polar(a, BURNER_RX - 4, BURNER_RY - 4), k.flame(58 + 12 * (i % 3), phase + i * 0.37), turn=(90 - a) / 7
        )
        for i, a in enumerate(angles)
    ]
    return k.glow(0, 36, 190, 66, k.GOLD, 0.55), flames


def wisp(phase):
    """Edged with blue, or it would be lost on the pale tablecloth."""
    curls = k.put(-12, 68, k.steam(136, phase, 1), k.steam(136, phase, 1)), k.put(22, 50, k.steam(84, phase, 1))
    return k.with_shadow(curls, offset=(0, 1), blur=2.5, opacity=0.75, colour=k.COBALT)


def thermometer():
    """About the centre of the dial, which runs from cold blue to hot red."""
    bands = k.SKY, k.LEAF, k.GOLD, k.ORANGE, k.RED
    ends = k.spread(-90 - NEEDLE_SWEEP / 2, -90 + NEEDLE_SWEEP / 2, len(bands) + 1)
    return [
        k.box(-7, 50, 14, 168, 7, k.STEEL, finish=k.metal, line=2.5, depth=0),
        k.box(-16, 62, 32, 30, 7, k.GOLD, finish=k.cylinder, line=3, depth=0),
        k.oval(0, 0, 76, 76, k.RED),
        k.oval(0, 0, 62, 62, k.WHITE, finish=k.matte, line=2.5, depth=0, ink=k.edge(k.RED)),
        [k.stroke(k.arc(0, 0, 47, 47, start, end), colour, 15) for colour, start, end in zip(bands, ends, ends[1:])],
        k.put(0, 36, k.smile(42)),
        k.gleam(k.arc(0, 0, 69, 69, 200, 250), 5),
    ]


def needle():
    return k.solid(k.polygon([(0, -54), (8, 8), (-8, 8)], 4), k.IRON, line=2, depth=0), k.ball(0, 0, 10, k.GOLD, line=2)


FLAMES = [
    drawn(FOLDER + f"1/fire{frame + 1}.png", (400, 210), fire, frame / FLAME_FRAMES) for frame in range(FLAME_FRAMES)
]
# The water spreads from where the stream lands, measured from the centre of the pot's mouth.
LANDING_X, LANDING_Y = 80, -36
WATER_ANCHOR = 0.5 + LANDING_X / pot.POT.size[0], pot.POT.anchor[1] + LANDING_Y / pot.POT.size[1]

WATER = sprite(
    "water",
    pot.STILL_WATER,
    at=(LANDING_X, LANDING_Y),
    anchor=WATER_ANCHOR,
    scale=0,
    children=[
        sprite("depth", pot.DEEP_WATER, at=(-LANDING_X, -LANDING_Y), z=-2),
        sprite("noodle", pot.IN_POT[0], at=(-LANDING_X, -LANDING_Y), opacity=0, z=-1),
    ],
)
THERMOMETER = sprite(
    "thermometer1_1",
    drawn(FOLDER + "1/thermometer1.png", (164, 306), thermometer, anchor=(0.5, 0.73)),
    at=(52, 126 + 180),
    rotation=8,
    opacity=0,
    children=[
        sprite("thermometer2_2", drawn(FOLDER + "1/thermometer2.png", (28, 116), needle), rotation=-NEEDLE_SWEEP / 2)
    ],
)
STEAM = [
    sprite(f"smoke{n}", drawn(FOLDER + f"2/smoke{n}.png", (100, 150), wisp, n / 3), at=place, opacity=0)
    for n, place in enumerate(((-88, 40), (0, 66), (88, 34)), 1)
]
LIT_CONTROLS = sprite(
    "controls", drawn(FOLDER + "1/controls.png", (220, 76), controls, True), at=(0, BURNER_Y - PANEL_Y)
)

layout(
    "ui/studio/noodle_cooker.csb",
    sprite("stove", drawn(FOLDER + "1/stove.png", (596, 368), stove, anchor=(0.5, 0.6))),
    node(
        "pot",
        at=(0, POT_MOUTH),
        children=[sprite("back", pot.BACK), WATER, THERMOMETER, sprite("front", pot.FRONT), *STEAM],
    ),
    sprite("fire", FLAMES[0], at=(0, -BURNER_Y), visible=False, children=[LIT_CONTROLS]),
)
