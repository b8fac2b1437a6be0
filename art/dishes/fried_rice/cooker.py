"""Cooking the rice: the cooker, what goes into it, and its steam."""

import random

import kit as k
from dishes.fried_rice.rices import RICES
from kit.layout import button, drawn, layout, node, sprite
from kit.particles import fade, particles

FOLDER = "res/fry rice/6-12/"
ENAMEL, TRIM, LINING, SCREEN = "#FFF6EA", "#F0604D", "#6B7385", "#2F5D62"
# The body, the lids and the contents are drawn about the centre of the pot's mouth, this far above the cooker's place.
MOUTH = 100
RX, RY = 200, 82
POT_RX, POT_RY = 170, 64
BODY_SIZE, BODY_ANCHOR = (480, 430), (0.5, 0.78)
POT = k.ellipse(0, 0, POT_RX, POT_RY)


def top_ring():
    return k.without(POT, k.oval(0, 0, RX, RY, k.light(TRIM, 0.25), depth=0, ink=k.edge(TRIM))), k.tube(
        POT, k.STEEL, 9, 2
    )


def back():
    feet = k.both_sides(k.box(88, 250, 60, 46, 18, k.shade(TRIM, 0.25)))
    marks = [k.stroke(k.arc(0, y, 150, 56, 262, 278), k.light(LINING, 0.6), 3) for y in (10, 24, 38)]
    pot = k.solid(POT, LINING, k.oval(0, 68, 132, 50, k.light(LINING, 0.15), line=2, depth=0), marks, finish=k.hollow)
    return k.shadow(4, 266, 234, 64, 0.4), feet, k.both_sides(k.box(186, 44, 46, 40, 18, TRIM)), pot, top_ring()


def front():
    """All that is nearer than the pot's content."""
    wall = f"M{-RX} 0A{RX} {RY} 0 0 0 {RX} 0C216 60 220 130 208 190C196 262 110 298 0 298"
    wall += f"S-196 262-208 190C-220 130-216 60{-RX} 0z"
    base = k.flat("M-230 170Q-190 268 0 270T230 170V320H-230z", TRIM)
    collar = k.stroke(k.arc(0, 10, RX + 4, RY, 0, 180), TRIM, 20)
    flowers = k.both_sides(k.put(186, 110, k.blossom(15), scale=(0.6, 1)))
    asleep = k.both_sides(k.stroke("M12-8q8 8 16 0", "#9FE3D2", 4)), k.stroke("M-8 12q8 8 16 0", "#9FE3D2", 4)
    return [
        k.solid(wall, ENAMEL, base, collar, flowers, k.gleam("M-192 140q0 26 8 48", 9, 0.9), ink=k.edge(TRIM)),
        k.clipped(k.rect(-RX - 9, 0, 2 * RX + 18, RX), top_ring()),
        k.put(
            0, 176, k.box(-58, -50, 116, 100, 26, k.GOLD, depth=0), k.box(-50, -42, 100, 84, 20, SCREEN, line=2), asleep
        ),
    ]


def small_bowl(width):
    bowl = k.Bowl(width, pattern=None, colour=k.SKY)
    hill = k.put(
        0, 2, k.solid(k.scallop(width * 0.4, width * 0.3, 11), k.WHITE, line=2, depth=0, ink=k.shade(k.SKY, 0.4))
    )
    return bowl.whole(bowl.inside(hill))


def lit_screen():
    screen = k.box(-50, -42, 100, 84, 20, "#FFF0A0", k.sunburst(70, k.ORANGE, 10, 0.6), line=2)
    return screen, k.put(0, -6, small_bowl(68))


def closed_lid():
    dome = f"M{-RX - 4} 0C{-RX} -90-110-132 0-132S{RX} -90 {RX + 4} 0A{RX + 4} {RY + 4} 0 0 1 {-RX - 4} 0z"
    seam = k.stroke(k.arc(0, -14, RX, RY, 0, 180), k.CREAM, 5, 0.9)
    vent = k.oval(0, -96, 40, 18, ENAMEL, line=3, ink=k.edge(TRIM)), k.stroke("M-16-101v9M0-103v13M16-101v9", LINING, 5)
    return [
        k.solid(dome, TRIM, seam, k.gleam("M-160-34q22-48 80-68", 11, 0.55)),
        vent,
        k.both_sides(k.oval(70, -40, 19, 13, k.GOLD, line=3)),
        k.tube("M-70-40C-70 30 70 30 70-40", ENAMEL, 19, 3, k.edge(TRIM)),
        k.box(-40, 56, 80, 38, 16, k.GOLD, k.gleam("M-24 67h30", 5)),
    ]


def open_lid():
    holes = k.around(8, 44, k.dot(0, 0, 6, 6, LINING)), k.ball(0, 0, 20, TRIM)
    return [
        k.box(-64, -104, 128, 44, 14, k.shade(TRIM, 0.25)),
        k.box(-36, -346, 72, 36, 14, k.GOLD),
        k.oval(0, -208, 190, 120, TRIM),
        k.oval(0, -204, 168, 102, ENAMEL, finish=k.hollow, line=2.5),
        k.oval(0, -204, 140, 82, k.STEEL, k.put(0, -204, holes, scale=(1.3, 0.85)), line=3),
        k.gleam(k.arc(0, -204, 118, 66, 195, 245), 8, 0.8),
    ]


def in_pot(*parts):
    return k.clipped(POT + k.rect(-POT_RX, -200, 2 * POT_RX, 200), parts)


def water():
    """Centred on its canvas, since the noodles' strainer shows it too."""
    return k.faded(0.6, k.surface(k.WATER, 156, 52)), k.ripples(k.WATER, 130, 42, 0.6)


def steam(phase):
    puffs = []
    for i in range(5):
        age = (i + phase) / 5
        sway, _ = k.polar(400 * age, 26 * age)
        puff = k.solid(k.scallop(34, 27, 7, 0.55), k.WHITE, line=2, depth=0, ink=k.mix(k.STEEL, k.SKY, 0.3))
        puffs.append(k.put(sway, -14 - 150 * age, puff, scale=0.3 + 1.2 * age, opacity=min(1, 2.4 * (1 - age))))
    return puffs


for frame in range(8):
    k.picture(FOLDER + f"smoke{frame}.png", (170, 216), steam, frame / 8, anchor=k.BOTTOM)


def raw_rice(rice):
    return in_pot(k.put(0, 26, rice.raw_heap(144, 44, 56)))


def cooked_rice(rice):
    return in_pot(k.put(0, 10, rice.cooked_heap(158, 56, 84)))


def one_grain(rice):
    return k.grain(rice.colour, rice.length, rice.width)(random.Random(0))


for number, rice in RICES.items():
    k.picture(FOLDER + f"pot1_rice{number}.png", (340, 140), raw_rice, rice)
    k.picture(FOLDER + f"pot1_rice{number}_1.png", (350, 170), cooked_rice, rice)
    k.picture(FOLDER + f"rice_grains{number}.png", (32, 32), one_grain, rice)


def function_button():
    return k.button(k.ORANGE, k.put(0, -6, small_bowl(58)), 50)


BUTTON_SIZE = (110, 110)
layout(
    "ui/studio/rice_cooker.csb",
    node(
        "mouth",
        at=(0, MOUTH),
        children=[
            sprite("pot1_4_4", drawn(FOLDER + "pot1_4.png", (390, 352), open_lid, anchor=k.BOTTOM), visible=False),
            sprite("back", drawn(FOLDER + "pot1_1.png", BODY_SIZE, back, anchor=BODY_ANCHOR)),
            sprite("rice", FOLDER + "pot1_rice1.png", at=(0, -42), anchor=(0.5, 0.2), scale=0),
            sprite("water", drawn(FOLDER + "pot1_watwer.png", (320, 112), water), at=(0, -14), visible=False),
            sprite("rice_in_cooker", FOLDER + "pot1_rice1_1.png", visible=False),
            sprite("front", drawn(FOLDER + "pot1_2.png", BODY_SIZE, front, anchor=BODY_ANCHOR)),
            sprite("rice_label", drawn(FOLDER + "label.png", (106, 90), lit_screen), at=(0, -176), opacity=0),
            button("function", drawn(FOLDER + "function.png", BUTTON_SIZE, function_button), at=(-118, -162)),
            button("start", drawn(FOLDER + "start.png", BUTTON_SIZE, k.button, k.JADE, "play", 50), at=(118, -162)),
            sprite("pot1_3_3", drawn(FOLDER + "pot1_3.png", (420, 240), closed_lid, anchor=(0.5, 0.42))),
            node("smoke", at=(0, 92)),
        ],
    ),
)

particles(
    "particle/pour_rice.plist",
    FOLDER + "rice_grains1.png",
    rate=170,
    life=(0.44, 0.5),
    area=(30, 16),
    direction=215,
    spread=36,
    speed=(60, 130),
    gravity=(0, -1200),
    size=(30, 34),
    rotation=(0, 360),
    spin=(-300, 300),
    color_over_life=fade(1, 1, 1, 1, 1, 0),
)
