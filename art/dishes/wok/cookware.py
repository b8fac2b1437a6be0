"""The stove, the wok, the spatula and the plate, all seen from straight above."""

import random

import kit as k

FOLDER = "res/fry rice/13-16/"

# The food in the wok spins, so it is a round heap on a square canvas.
HEAP_SIZE = (330, 330)
HEAP_RADIUS = 158

STOVE_SIZE = (630, 630)
ENAMEL, HOB = "#7ED3B5", "#FFF3DA"
BURNER = (2, -11)  # From the middle of the stove.

RIM, BOWL = 226, 207
BOWL_CENTRE = (2, -92)  # From the middle of the wok's picture.
SEASONED_IRON = "#4B5163"


def knob(turn):
    marks = [k.dot(*k.polar(a, 43), r, r, k.RED) for a, r in zip(k.spread(190, 350, 6), k.spread(1.8, 4.2, 6))]
    grip = k.solid(k.moved(k.rect(-8.5, -30, 17, 60, 8.5), turn=turn), k.RED, line=3, depth=3)
    return marks, k.shadow(3, 5, 39, 39), k.oval(0, 0, 33, 33, k.CREAM, line=3), grip


@k.picture(FOLDER + "cooker0.png", STOVE_SIZE)
def stove():
    top = k.rect(-298, -292, 596, 576, 64)
    side = k.box(-298, -278, 596, 576, 64, k.shade(ENAMEL, 0.28), depth=0, ink=k.edge(ENAMEL))
    trim = k.stroke(k.rect(-284, -278, 568, 548, 50), HOB, 4, 0.9)
    clouds = k.both_sides(k.put(-234, -234, k.cloud(66, HOB, k.shade(ENAMEL, 0.3)), turn=-38))
    ring = k.put(
        *BURNER, k.oval(0, 0, 273, 273, k.STEEL, line=3, depth=0), k.oval(0, 0, 267, 267, "#4A3540", line=2, depth=0)
    )
    return [
        k.with_shadow(side, offset=(4, 5), blur=4),
        k.solid(top, ENAMEL, trim, clouds, finish=k.matte, depth=7),
        ring,
        k.put(-230, 222, knob(-25)),
        k.put(230, 222, knob(50)),
    ]


def tongue(height, sway):
    """A flame that licks out from under the wok, curling the way that the food will spin."""
    outline = f"M-17 8C-26-30-14-48-2-62Q{6 + sway}-74 {2 + sway}-100C{24 + sway}-76 27-50 22-26Q20-8 15 8z"
    layers = [("#FF5A26", 1), ("#FFA524", 0.8), ("#FFE56B", 0.58), ("#FFFBDB", 0.34)]
    return [
        k.flat(k.moved(outline, scale=(0.35 + 0.5 * share, share * height / 100)), colour) for colour, share in layers
    ]


@k.picture(FOLDER + "cooker1.png", STOVE_SIZE)
def burner():
    rng = random.Random(2)

    def ring(start, lowest, highest):
        for angle in range(start, 360, 15):
            flame = tongue(rng.uniform(lowest, highest), rng.randint(-3, 5))
            yield k.put(*k.polar(angle, RIM - 8), flame, turn=angle + 90)

    heat = k.radial((0.8, "#FF7A26", 1), (0.9, "#FF5A26", 0.45), (1, k.RED, 0))
    supports = k.around(4, 246, k.box(-11, -30, 22, 64, 9, "#8B94A8", finish=k.cylinder, line=3, depth=0), start=45)
    return k.put(*BURNER, k.dot(0, 0, 270, 270, heat), ring(0, 30, 36), ring(7, 44, 52), supports)


def hammer_marks():
    rng = random.Random(5)
    for x, y in k.spots(3, 230, BOWL - 6):
        if x * x + y * y > 85**2:
            size = rng.uniform(7, 10.5)
            yield k.dot(x, y, size, size, "#1F2230", 0.09)
            yield k.stroke(k.arc(x, y, size, size, 0, 100), "#D5DEF2", 1.8, 0.15)


def wok_handles():
    loop = k.tube("M-58-212C-60-268 60-268 58-212", "#8B94A8", 13, 3.5, k.edge(k.IRON))
    binding = k.tube("M-27-250Q0-258 27-250", k.RED, 19, 3)
    socket = k.polygon(k.mirrored([(46, 210), (23, 246), (23, 272)]), 14)
    grip = k.polygon(k.mirrored([(27, 262), (31, 350), (37, 440)]), 36)
    grain = k.stroke("M-8 300q-6 50 0 90M10 296q7 40 3 84", k.shade(k.DARK_WOOD, 0.2), 2.5, 0.6)
    return [
        loop,
        binding,
        k.solid(socket, "#8B94A8", finish=k.metal, depth=0, ink=k.edge(k.IRON)),
        k.solid(grip, "#C9783A", grain, k.gleam("M-17 300L-20 400", 6, 0.4), finish=k.cylinder),
        k.oval(0, 412, 8, 8, k.shade(k.DARK_WOOD, 0.6), line=2.5),
        k.box(-30, 260, 60, 22, 7, k.GOLD, finish=k.metal, line=3, depth=0),
    ]


@k.picture(FOLDER + "pot2.png", (500, 740))
def wok():
    iron = SEASONED_IRON
    rim = k.gradient("#C3CBDB", "#8089A0", "#596074", "#7A8399", angle=50)
    hollow = k.radial(
        k.light(iron, 0.2), (0.45, k.light(iron, 0.06)), (0.8, iron), "#2B2E3D", centre=(0.56, 0.58), radius=0.6
    )
    sheen = k.blurred(
        9, k.gleam(k.arc(0, 0, 176, 176, 10, 80), 30, 0.2), k.gleam(k.arc(0, 0, 150, 150, 200, 250), 26, 0.07)
    )
    floor = k.stroke(k.circle(0, 0, 80), "#2B2E3D", 3, 0.25), k.gleam(k.arc(0, 0, 84, 84, 0, 95), 3, 0.25)
    rivets = [k.ball(*k.polar(a, 193), 6, "#9AA3B8", line=2, ink="#2B2E3D") for a in (81, 90, 99, 254, 286)]
    pan = [
        wok_handles(),
        k.oval(0, 0, RIM, RIM, iron, finish=rim, depth=0, line=4),
        k.oval(0, 0, BOWL, BOWL, iron, hammer_marks(), sheen, floor, finish=hollow, depth=0, line=3),
        rivets,
        k.gleam(k.arc(0, 0, 217, 217, 200, 243), 6, 0.85),
        k.gleam(k.arc(0, 0, 217, 217, 247, 250), 6, 0.85),
        k.gleam(k.arc(0, 0, 192, 192, 22, 58), 5, 0.35),
    ]
    return k.put(*BOWL_CENTRE, k.with_shadow(pan, offset=(4, 7), blur=4, opacity=0.3))


def wok_from_the_side(*food):
    """For stories: about the middle of its opening, 230 across, with its grip at (-144, 38)."""
    belly = "M-115 0C-104 92 104 92 115 0A115 34 0 0 1-115 0z"
    return (
        k.tube("M-166 44L-104 24", k.DARK_WOOD, 22),
        k.oval(0, 0, 115, 34, SEASONED_IRON, finish=k.hollow),
        food,
        k.solid(belly, SEASONED_IRON, k.gleam("M-88 34q16 18 44 26", 6, 0.4)),
        k.tube(k.arc(0, 0, 115, 34, 0, 180), k.STEEL, 5, 2),
    )


@k.picture(FOLDER + "spatula.png", (370, 370), anchor=(0.2, 0.8))
def spatula():
    def slanted(outline):
        return k.moved(outline, turn=-45)

    blade = "M-58-40Q0-60 58-40Q70-35 68-21L56 56Q53 76 32 82L0 90L-32 82Q-53 76-56 56L-68-21Q-70-35-58-40z"
    scoop = "M-56-42Q0-62 56-42L45 52Q43 66 28 70L0 76L-28 70Q-43 66-45 52z"
    face = [
        k.flat(slanted(scoop), k.gradient(k.light(k.STEEL, 0.8), k.STEEL, k.shade(k.STEEL, 0.14), angle=45)),
        k.stroke(slanted(scoop), k.shade(k.STEEL, 0.3), 2),
        k.gleam(slanted("M-38-24L-30 40"), 9, 0.8),
        k.gleam(slanted("M-21-29L-18 8"), 4, 0.8),
    ]
    shaft = k.polygon(k.mirrored([(19, 62), (8, 108), (8, 215)]), 12)
    grip = k.polygon(k.mirrored([(16, 204), (24, 392)]), 25)
    bands = k.stroke(slanted("M-30 322h60M-30 334h60"), k.GOLD, 4.5)
    return [
        k.solid(slanted(blade), k.shade(k.STEEL, 0.08), face, depth=4, ink=k.edge(k.STEEL)),
        k.solid(slanted(shaft), k.STEEL, k.gleam(slanted("M3 90V200"), 4, 0.9), depth=3, line=3),
        [k.put(0, 0, k.oval(x, 73, 3, 3, k.shade(k.STEEL, 0.2), line=1.5), turn=-45) for x in (-7, 7)],
        k.solid(slanted(grip), k.RED, bands, k.gleam(slanted("M7 238L9 308"), 6, 0.55), depth=7),
        k.put(0, 0, k.oval(0, 368, 7, 7, k.shade(k.RED, 0.6), line=2), turn=-45),
        k.solid(slanted(k.rect(-19, 196, 38, 24, 7)), k.GOLD, line=3, depth=4),
    ]


@k.picture("res/fried noodles_cut/8/plat.png", (410, 410))
def plate():
    """Its border is narrow, so that the pattern still shows around a full helping."""
    rim = k.scallop(184, count=24, bulge=1.1)
    border = [
        k.stroke(k.circle(0, 0, 192), k.COBALT, 58),
        k.around(24, 174, k.put(0, 0, k.blossom(8.5, k.WHITE)), start=7.5),
        k.around(24, 174, k.dot(0, 0, 2.2, 2.2, k.light(k.COBALT, 0.7))),
        k.stroke(k.circle(0, 0, 162), k.GOLD, 3.5),
    ]
    fish = k.around(2, 34, k.put(0, 0, k.PATTERNS["fish"](k.light(k.COBALT, 0.45)), scale=2.5, turn=-10))
    waves = k.around(14, 88, k.PATTERNS["waves"](k.light(k.COBALT, 0.55)))
    return [
        k.with_shadow(k.solid(rim, k.PORCELAIN, border, finish=k.matte, depth=0, ink=k.edge(k.COBALT))),
        k.faded(0.6, k.oval(0, 0, 140, 140, k.PORCELAIN, finish=k.hollow, line=2, ink=k.shade(k.PORCELAIN))),
        waves,
        fish,
        k.gleam(k.arc(0, 0, 150, 150, 195, 250), 6, 1),
    ]
