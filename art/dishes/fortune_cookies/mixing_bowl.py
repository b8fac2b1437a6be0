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


# Drawn a little inside the canvas: while the sieve is in, the bowl stands 174 from the left edge of the design area.
SCALE = 0.92


def layer(name, draw, *args):
    k.picture(FOLDER + name, SIZE, scaled, draw, *args, anchor=(0.5, 0.5 + RIM_HEIGHT / SIZE[1]))


def scaled(draw, *args):
    return k.put(0, 0, draw(*args), scale=SCALE)


def whirl(colour, rx, ry, width, start=0, turns=2.1):
    """The track of a spoon."""
    line = k.curve(k.polar(start + 360 * turns * t, rx * t, ry * t) for t in k.spread(0.1, 1, 40))
    return k.stroke(line, k.shade(colour, 0.2), width, 0.6), k.put(
        -1, -width * 0.7, k.stroke(line, k.light(colour, 0.6), width * 0.7)
    )


def lump(colour, radius):
    """Half sunk in the batter."""

    def piece(rng):
        outline = k.blob(rng, radius, radius * 0.62, 0.4, 9)
        return k.put(1, 2.5, k.flat(outline, "#D9B16E", 0.6)), k.flat(outline, k.lit(colour))

    return k.upright(piece)


def lumpy_batter():
    colour = "#F6E2B2"
    melting = k.ribbon(
        [k.polar(150 + 520 * t, 132 - 110 * t, 76 - 62 * t) for t in k.spread(0, 1, 30)], [3, 9] + [13] * 26 + [8, 2]
    )
    lumps = k.scatter(3, 20, k.any_of(lump(k.FLOUR, 20), lump(k.FLOUR, 9)), 116, 60, jitter=0.4)
    return BOWL.liquid(
        colour, 0.7, k.flat(melting, BUTTER, 0.85), whirl(colour, 124, 74, 4), dusting(2, 130, 72, 120), lumps
    )


def smooth_batter():
    colour = "#FBE09A"
    bubbles = [k.put(x, y, k.bubble(5, colour)) for x, y in k.spots(2, 7, 124, 70, 0.8)]
    return BOWL.liquid(
        colour, 0.78, whirl(colour, 132, 80, 9, 120), bubbles, k.scatter(5, 5, lump(k.FLOUR, 7), 110, 60)
    )


def shaggy_dough():
    """Sticky, folded over by the spoon, and still clinging to the bowl."""
    colour, ink = "#FADFA2", "#CF9B5C"
    film = k.flat(k.moved(k.blob(5, 156, 88, 0.07, 18), 0, 20), colour, 0.75)
    creases = "M-96 0Q-70-44-14-36M-52 30Q-20-14 44-16M14 46Q62 36 84 2M30-50Q66-50 86-30"
    folds = k.put(1, 4, k.stroke(creases, k.shade(colour, 0.25), 8, 0.4)), k.stroke(creases, ink, 2.5)
    shine = k.put(-2, -7, k.gleam(creases, 5, 0.45))
    mass = k.solid(k.blob(9, 130, 80, 0.13, 16), colour, folds, shine, dusting(4, 100, 56, 60), line=2.5, ink=ink)
    return BOWL.inside(film, k.shadow(4, 34, 140, 70, 0.2), k.put(0, 10, mass))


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
