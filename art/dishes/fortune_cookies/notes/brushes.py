"""The twelve brushes: a tool to pick, and the stamp that the game repeats at every point of a stroke.

A stamp reaches at most 10 from its middle, which is how close to the paper's edge a stroke may come.
"""

import math

import kit as k
from dishes.fortune_cookies.notes.desk import FOLDER
from dishes.fortune_cookies.notes.stickers import RAINBOW, category
from ui.decoration import ICON_SIZE, tile

STAMP_SIZE = 22, 22
SOOT = "#33303D"


# Tools stand on their point at the origin, and are 96 long.


def barrel(top, bottom, width, colour, *decoration, radius=3):
    return k.box(-width / 2, top, width, bottom - top, radius, colour, decoration, finish=k.cylinder, line=2, depth=0)


def crayon(colour):
    wrapper = k.stroke("M-12-34h24M-12-76h24", k.edge(colour), 3), k.dot(0, -55, 6, 12, colour)
    point = k.solid(k.polygon([(-3, 0), (-10, -22), (10, -22), (3, 0)], 2), colour, line=2, depth=0)
    return point, barrel(-90, -20, 23, colour), barrel(-82, -28, 25, k.light(colour, 0.5), wrapper, radius=1)


def pencil(colour, *decoration):
    wood = k.solid("M0 0L-9-26H9z", k.DOUGH, k.dot(0, 0, 9, 11, colour), line=2, depth=0)
    facets = k.stroke("M-3-80v54M3-80v54", k.shade(colour, 0.3), 1.2)
    body = barrel(-80, -26, 18, colour, decoration or facets, radius=1)
    return wood, barrel(-96, -80, 17, k.PINK, radius=6), body, barrel(-85, -77, 19, k.STEEL, radius=1)


def rainbow_pencil(colour):
    return pencil(colour, [k.flat(k.rect(-9, -78 + 8.7 * i, 18, 9), band) for i, band in enumerate(RAINBOW)])


def marker(colour):
    nib = k.solid("M-6 2L-6-16H6V-5z", colour, line=2, depth=0)
    return nib, barrel(-28, -14, 17, k.PORCELAIN), barrel(-92, -26, 27, colour, k.put(0, -58, k.sparkle(10)), radius=8)


def paintbrush(colour):
    tuft = k.solid("M0 2C-4-8-14-14-12-26Q-10-34-6-38H6Q10-34 12-26C14-14 4-8 0 2z", colour, line=2, depth=0)
    handle = k.solid("M-7-48L-4-96Q0-101 4-96L7-48z", k.DARK_WOOD, finish=k.cylinder, line=2, depth=0)
    return tuft, k.gleam("M-6-27q-1 6 2 11", 2.5), handle, barrel(-52, -35, 16, k.GOLD, radius=2)


def spray_can(colour):
    label = k.flat(k.rect(-18, -72, 36, 24), k.WHITE), k.dot(0, -60, 8, 8, colour)
    can = barrel(-88, -34, 34, colour, label, radius=6)
    return barrel(-26, -14, 11, k.WHITE), k.oval(0, -34, 15, 11, k.STEEL, line=2), can


# Stamps


def disc(radius):
    return lambda colour: k.dot(0, 0, radius, radius, colour)


def chisel(colour):
    """Thick one way and thin the other."""
    return k.put(0, 0, k.dot(0, 0, 10, 3, colour), turn=-50)


def mist(colour):
    return k.glow(0, 0, 10.5, 10.5, colour, 0.24)


def stripes(_colour):
    """The colours stand on a slant, so that strokes across and strokes down both show them all."""
    bands = [k.dot(x, 0, 2, 2.3, band) for x, band in zip(k.spread(-10, 10, len(RAINBOW)), RAINBOW)]
    return k.put(0, 0, bands, turn=45)


BRUSHES = (
    (paintbrush, chisel, SOOT),
    (rainbow_pencil, stripes, k.RED),
    (crayon, disc(6.5), k.RED),
    (marker, disc(10), "#2F7FE8"),
    (pencil, disc(3.2), "#1E9E54"),
    (spray_can, mist, "#FF4FA3"),
    (crayon, disc(6.5), "#FFC400"),
    (paintbrush, chisel, "#8B45D6"),
    (marker, disc(10), "#FF8419"),
    (spray_can, mist, "#12BCD4"),
    (pencil, disc(3.2), "#8A5028"),
    (marker, disc(10), "#7BD12A"),
)


def squiggle(stamp):
    """A real stroke of the stamp, which ends under the tool's point."""
    return [k.put(x, 30 - 6 * math.sin((x + 26) / 9), stamp) for x in k.spread(32, -26, 64)]


def icon(tool, stamp, colour):
    return tile([squiggle(stamp(colour)), k.put(-26, 27, tool(colour), turn=43, scale=0.88)])


for number, (tool, stamp, colour) in enumerate(BRUSHES):
    k.picture(f"{FOLDER}brush/{number}.png", STAMP_SIZE, stamp, colour)
    k.picture(f"{FOLDER}icon_brush/{number}.png", ICON_SIZE, icon, tool, stamp, colour)


def crossed_tools():
    return k.put(17, 25, paintbrush(k.COBALT), turn=-34, scale=0.66), k.put(-18, 26, crayon(k.RED), turn=36, scale=0.68)


category("brush", crossed_tools)
