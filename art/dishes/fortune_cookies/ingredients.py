"""Water, salt, butter and flour, each with the file that tells its process where it stands and where it pours."""

import kit as k
from dishes.fortune_cookies.dough import BUTTER
from dishes.fortune_cookies.mixing_bowl import FOLDER
from kit.layout import drawn
from kit.particles import burst, fade, particles
from pipeline import plist

FROM_THE_RIGHT = 4
IN_THE_BOWL = 264, 376


def process(name, **keys):
    """Pairs are places in the design area."""
    entries = {key: "{%d,%d}" % value if isinstance(value, tuple) else value for key, value in keys.items()}
    plist(
        f"config/process/{name}.plist",
        {"contentPosition": "{%d,%d}" % IN_THE_BOWL, "inDirection": FROM_THE_RIGHT, **entries},
    )


# Water. Tipped, the jug has its spout at about (50, 7) in the pictures of the stream.
JUG_SIZE = 230, 210
JUG = "M-78-60Q-60-66-44-62H66L58 80Q57 98 38 98H-34Q-52 98-53 80L-58-28Q-62-46-78-60z"
STREAM_FRAMES = 4


def jug_back():
    handle = k.tube("M62-36C112-44 112 50 58 52", k.COBALT, 15)
    return handle, k.flat(JUG, k.light(k.GLASS, 0.3), 0.8), k.oval(6, -62, 60, 11, k.GLASS, finish=k.hollow, line=3)


def jug_water():
    return k.clipped(
        JUG, k.flat(k.rect(-70, -22, 140, 114, 8), k.cylinder(k.WATER)), k.put(3, -22, k.surface(k.WATER, 60, 9))
    )


def jug_front():
    scale = "".join(f"M{34 - 10 * (i % 2)} {y}H46" for i, y in enumerate(range(-2, 80, 16)))
    wall = JUG.replace("Q-60-66-44-62H66", "Q-62-64-50-58Q8-42 66-62")
    marks = k.stroke(scale, k.WHITE, 3.5), k.gleam("M-42-14L-38 72", 7)
    return k.solid(wall, k.GLASS, marks, finish=k.glass, depth=0), k.put(-6, 48, k.drop(k.light(k.WATER, 0.6), 16))


def stream(phase):
    return k.put(40, 246, k.splash(k.WATER, 38, phase)), k.stream(k.WATER, (50, 7), (38, 246), 22, phase)


for frame in range(STREAM_FRAMES):
    k.picture(f"{FOLDER}water_flow{frame}.png", (84, 266), stream, frame / STREAM_FRAMES, anchor=k.TOP_LEFT)

process(
    "fc_water",
    bowlTopFile=drawn(FOLDER + "jug_back.png", JUG_SIZE, jug_back),
    bowlWaterFile=drawn(FOLDER + "jug_water.png", JUG_SIZE, jug_water),
    bowlBottomFile=drawn(FOLDER + "jug_front.png", JUG_SIZE, jug_front),
    bowlPosition=(515, 590),
    toPosition=(365, 620),
    flowFormat=FOLDER + "water_flow%d.png",
    begin=0,
    end=STREAM_FRAMES - 1,
    contentFile=FOLDER + "bowl_water.png",
)


# Salt
def crystal():
    return k.box(-5, -5, 10, 10, 2, k.WHITE, line=1.5, depth=0, ink="#9DBBD3")


def salt_shaker():
    texture = k.scatter(2, 150, k.speck("#BFD3E3", 1.5), 56, 90)
    return k.shaker(104, 184, k.WHITE, emblem=k.put(0, 1, k.text("Salt", 22, k.COBALT)), texture=texture, trim=k.COBALT)


def floating_salt():
    grains = [k.put(x, y, crystal(), turn=x * 7, scale=0.6) for x, y in k.spots(3, 44, 58, 26, 0.8)]
    return k.glow(0, 0, 70, 34, k.WHITE, 0.75), grains


# The process puts the particles 40 above the holes of the overturned shaker.
particles(
    "particle/fc_salt.plist",
    drawn("particle/salt_crystal.png", (14, 14), crystal),
    bursts=[burst(5, time, (2, -38)) for time in k.spread(0, 1.3, 18)],
    area=(26, 16),
    direction=190,
    spread=30,
    speed=(90, 170),
    gravity=(0, -700),
    life=(0.5, 0.6),
    size=(7, 12),
    rotation=(0, 90),
    spin=(-200, 200),
    color_over_life=fade(1, 1, 1, 1, 0),
)

process(
    "fc_salt",
    saltFile=drawn(FOLDER + "salt.png", (112, 192), salt_shaker),
    saltPosition=(530, 570),
    toPosition=(350, 660),
    particleFile="particle/fc_salt.plist",
    contentFile=drawn(FOLDER + "salt_content.png", (150, 76), floating_salt),
)


# Butter
BUTTER_SIZE = 250, 140
BUTTER_LENGTHS = 180, 146, 112, 78


def butter_block(width, height, depth):
    """Its near top right corner is at the origin."""
    dx, dy, style = depth * 0.7, -depth, dict(finish=k.matte, line=3, depth=0, ink=k.shade(BUTTER, 0.5))
    return [
        k.solid(k.polygon([(0, 0), (dx, dy), (dx, dy + height), (0, height)], 4), k.shade(BUTTER, 0.16), **style),
        k.solid(k.polygon([(-width, 0), (dx - width, dy), (dx, dy), (0, 0)], 4), k.light(BUTTER, 0.45), **style),
        k.box(-width, 0, width, height, 4, BUTTER, k.gleam(f"M{9 - width} 9h{width * 0.3}", 4), **style),
    ]


def butter(length):
    """It is used up from the left, and keeps its cow-spotted wrapper on the right."""
    wrapper = k.polygon([(-52, -2), (-24, -42), (31, -42), (31, 30), (2, 72), (-52, 72)], 5)
    patches = [
        k.put(x, y, k.flat(k.blob(x, 17, 13, 0.35, 6), "#7A4A32")) for x, y in ((-30, 22), (-8, 60), (2, -26), (26, 14))
    ]
    folds = k.flat("M1 0L31-42V30L1 72z", k.COBALT, 0.14), k.stroke("M-52 0H1L30-41M1 0V72", k.edge(k.PORCELAIN), 2.5)
    flap = k.polygon([(-52, 72), (-52, 0), (-24, -42), (-14, -50), (-38, -6), (-43, 18), (-36, 40), (-42, 76)], 3)
    return k.put(
        76,
        -14,
        butter_block(length, 70, 40),
        k.solid(wrapper, k.PORCELAIN, patches, folds, finish=k.matte, depth=0),
        k.solid(flap, k.STEEL, finish=k.roller, line=2.5, depth=0),
    )


for number, length in enumerate(BUTTER_LENGTHS):
    k.picture(f"{FOLDER}butter{number}.png", BUTTER_SIZE, butter, length)

process(
    "fc_butter",
    butterFile=FOLDER + "butter0.png",
    butterPosition=(505, 580),
    toPosition=(264, 676),
    fileFormat=FOLDER + "butter%d.png",
    begin=1,
    end=len(BUTTER_LENGTHS) - 1,
    # All pieces fall on one spot, each with a turn of its own: drawn off centre, they land in a ring.
    contentFile=drawn(FOLDER + "butter_piece.png", (150, 70), lambda: k.put(56, -8, butter_block(42, 30, 16))),
)


# Flour
SCOOP_SIZE = 240, 130


def wheat():
    grains = [k.both_sides(k.put(0, y, k.leaf(22, k.GOLD, 0.6), turn=38)) for y in (-8, 6, 20)]
    return k.stroke("M0-14V36", k.DARK_WOOD, 3), k.put(0, -12, k.leaf(24, k.GOLD, 0.6)), grains


def flour_bag():
    paper = "#F6E3C0"
    sack = k.smooth(k.mirrored([(0, -84), (84, -84), (88, -30), (100, 50), (98, 112), (60, 126), (0, 128)]))
    printing = [
        k.stroke("M-110 104Q0 124 110 104", k.RED, 9),
        k.oval(0, 30, 56, 56, k.RED, k.stroke(k.circle(0, 30, 49), k.CREAM, 2.5), finish=k.matte, line=0, depth=0),
        k.put(0, 30, wheat(), scale=1.1),
    ]
    cuff = "M-96-88A96 30 0 0 0 96-88L98-62A98 30 0 0 1-98-62z"
    return [
        k.shadow(4, 122, 112, 22),
        k.solid(sack, paper, printing),
        k.oval(0, -88, 96, 30, k.shade(paper, 0.15), finish=k.hollow, ink=k.edge(paper)),
        k.put(0, -82, k.powder(5, k.FLOUR, 86, 26, 52)),
        k.solid(cuff, k.light(paper, 0.3), finish=k.cylinder, depth=0, ink=k.edge(paper)),
    ]


def scoop():
    return [
        k.put(-6, 4, k.handle(122, 30, k.JADE), turn=-108),
        k.solid("M-114 8C-112 76 0 76 2 8z", k.STEEL, finish=k.metal, depth=0),
        k.oval(-56, 8, 58, 20, k.STEEL, finish=k.hollow),
    ]


process(
    "fc_flour",
    flourFile=drawn(FOLDER + "flour_bag.png", (236, 296), flour_bag),
    flourPosition=(505, 350),
    spoonFile=drawn(FOLDER + "scoop.png", SCOOP_SIZE, scoop),
    spoonContentFile=drawn(
        FOLDER + "scoop_flour.png", SCOOP_SIZE, lambda: k.put(-56, 9, k.powder(7, k.FLOUR, 52, 16, 54))
    ),
    spoonPosition=(515, 540),
    toPosition=(320, 790),
    pourSoundFile="Pour flour.mp3",
    contentFile=FOLDER + "flour_content.png",
)
