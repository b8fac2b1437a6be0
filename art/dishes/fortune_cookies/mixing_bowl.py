"""The mixing bowl, and its content on the way from water to dough."""

import kit as k
from dishes.fortune_cookies.dough import BUTTER, dough_ball, dusting
from kit.particles import fade, particles

FOLDER = "res/fortune cookie_cut/1-3/"
BOWL = k.Bowl(368, colour=k.RED, trim=k.GOLD, pattern="clouds", depth=0.56, slant=0.6, lining="#F4EEE6")

# The areas in which the tools move are reckoned from this size: at 360 high, both hold the point where a tool arrives.
SIZE = 380, 360
RIM_HEIGHT = 62
"""How far the centre of the opening lies above that of the canvas."""
LEVEL = 0.62


def layer(name, draw, *args):
    k.picture(FOLDER + name, SIZE, draw, *args, anchor=(0.5, 0.5 + RIM_HEIGHT / SIZE[1]))


def whirl(colour, rx, ry, width, start=0, turns=2.1):
    """The track of a spoon."""
    line = k.curve(k.polar(start + 360 * turns * t, rx * t, ry * t) for t in k.spread(0.1, 1, 40))
    return k.stroke(line, k.shade(colour, 0.2), width, 0.6), k.put(
        -1, -width * 0.7, k.stroke(line, k.light(colour, 0.6), width * 0.7)
    )


def lump(colour, radius):
    def piece(rng):
        return k.solid(k.blob(rng, radius, radius * 0.72, 0.25, 7), colour, line=1.6, ink=k.shade(colour, 0.28))

    return k.upright(piece)


def lumpy_batter():
    colour = "#F8EBC8"
    streaks = k.stroke(k.arc(6, 0, 92, 54, 150, 330) + k.arc(0, 4, 52, 30, -30, 150), BUTTER, 11, 0.8)
    lumps = k.scatter(3, 17, lump(k.FLOUR, 15), 112, 58, jitter=0.5), k.scatter(8, 5, lump(BUTTER, 13), 96, 52)
    return BOWL.liquid(colour, 0.7, whirl(colour, 124, 74, 5), streaks, lumps)


def smooth_batter():
    colour = "#FBE09A"
    bubbles = [k.put(x, y, k.bubble(5, colour)) for x, y in k.spots(2, 7, 124, 70, 0.8)]
    return BOWL.liquid(
        colour, 0.78, whirl(colour, 132, 80, 9, 120), bubbles, k.scatter(5, 5, lump(k.FLOUR, 7), 110, 60)
    )


def shaggy_dough():
    """Sticky, ridged by the spoon, and still clinging to the bowl."""
    colour, ink = "#FADFA2", "#CF9B5C"
    smears = [k.tube(k.arc(0, 14, 152, 92, start, start + 34), colour, 8, 1.5, ink) for start in (172, 236, 306)]
    ridge = k.curve(k.polar(200 + 800 * t, 108 * t, 62 * t) for t in k.spread(1, 0.12, 44))
    paste = k.solid(k.moved(k.blob(2, 138, 84, 0.13, 15), 0, 10), k.shade(colour, 0.05), line=2.5, ink=ink)
    peak = k.solid("M-26 4C-28-20-4-22 4-44C26-34 34-8 24 8Q0 20-26 4z", colour, line=2.5, ink=ink)
    return BOWL.inside(smears, paste, k.put(0, 2, k.tube(ridge, colour, 25, 2, ink), peak, dusting(4, 100, 56, 60)))


def finished_dough():
    return BOWL.inside(k.shadow(4, 52, 146, 66), k.put(0, 6, dough_ball(122, 94)))


layer("bowl1_0.png", BOWL.back, True)
layer("bowl1_1.png", BOWL.front)
layer("bowl_water.png", BOWL.liquid, k.light(k.WATER, 0.25), LEVEL)
for number, stage in enumerate((lumpy_batter, smooth_batter, shaggy_dough, finished_dough), 1):
    layer(f"mixture{number}.png", stage)


# The game centres this picture 29 to the right of the bowl's and 11 above it.
@k.picture(FOLDER + "table_flour.png", (270, 250))
def sifted_flour():
    return k.put(-12, -36, dusting(1, 112, 54, 150), k.powder(2, k.FLOUR, 92, 40, 76))


k.picture("particle/flour_puff.png", (32, 32), k.glow, 0, 0, 16, 16, k.WHITE, 0.7)
k.picture("particle/flour_speck.png", (32, 32), k.oval, 0, 0, 5, 5, k.FLOUR, line=1.5, depth=0, ink="#E3D2B4")
particles(
    "particle/shakePour.plist",
    ["particle/flour_puff.png"] + ["particle/flour_speck.png"] * 2,
    rate=260,
    area=(150, 30),
    direction=183,
    spread=8,
    speed=(150, 190),
    gravity=(0, -330),
    life=(0.72, 0.85),
    size=(16, 34),
    color_over_life=fade(1, 1, 1, 1, 1, 0),
)
