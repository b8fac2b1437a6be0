"""Walls, tables and the things on them, for the backgrounds.

Everything is placed from the top left of the design area; a background reaches 64 further to each side and 160
further up and down.
"""

import random

import kit as k

LEFT, TOP, WIDTH, BOTTOM = -64, -160, 768, 1120


def band(top, bottom):
    return k.rect(LEFT, top, WIDTH, bottom - top)


def tiles(top, bottom, colour, size=64, ornament=None):
    """Glazed tiles, laid upwards from the bottom; every other one carries the ornament."""
    rng = random.Random(colour)
    parts = [k.flat(band(top, bottom), k.light(colour, 0.6))]
    for row, y in enumerate(range(bottom - size, top - size, -size)):
        for column, x in enumerate(range(LEFT, LEFT + WIDTH, size)):
            tone = k.vary(colour, rng, 0.07)
            parts += [
                k.flat(k.rect(x + 2, y + 2, size - 4, size - 4, 6), k.matte(tone)),
                k.gleam(f"M{x + 9} {y + 22}v-8q0-5 5-5h10", 2.5, 0.45),
                (row + column) % 2 == 0 and k.put(x + size / 2, y + size / 2, ornament),
            ]
    return k.clipped(band(top, bottom), parts)


def wallpaper(bottom, colour):
    stripes = k.tiled(
        64,
        64,
        k.flat(k.rect(16, 0, 32, 64), k.shade(colour, 0.06)),
        k.put(32, 32, k.flat(k.scallop(5, count=4, bulge=0.5), k.WHITE, 0.6)),
    )
    return k.flat(band(TOP, bottom), colour), k.flat(band(TOP, bottom), stripes)


def skirting(y, colour):
    """The strip where the wall meets the table at y, and the shade that it casts."""
    dusk = k.flat(band(y, y + 46), k.gradient((0, k.INK, 0.2), (1, k.INK, 0)))
    return dusk, k.box(
        LEFT - 10, y - 16, WIDTH + 20, 18, 0, colour, finish=k.roller, line=2.5, depth=0, ink=k.shade(colour, 0.4)
    )


def daylight(top):
    """A pool of light on a table that starts at this height, so that the eye goes to the middle."""
    vignette = k.radial(
        (0, k.WHITE, 0.24),
        (0.55, k.WHITE, 0),
        (0.56, k.DARK_WOOD, 0),
        (1, k.DARK_WOOD, 0.2),
        centre=(0.46, 0.42),
        radius=0.75,
    )
    return k.flat(band(top, BOTTOM), vignette)


def on_wall(wall, *parts):
    """Things that cannot be touched fade into the wall's colour."""
    return k.with_shadow(k.tinted(wall, 0.3, parts), opacity=0.16, blur=3)


def shelf(width, *things):
    """A board whose top is at the origin; things are (x, drawing that stands on its origin)."""
    brackets = k.both_sides(k.solid(k.moved("M0 0h14v34Q2 26 0 0z", width * 0.34, 10), k.DARK_WOOD, line=2.5))
    return (
        brackets,
        [k.put(x, 0, thing) for x, thing in things],
        k.box(-width / 2, 0, width, 14, 6, k.WOOD, finish=k.roller, line=2.5),
    )


def stock_jar(content, lid, height=76):
    grains = k.scatter(1, 70, k.speck(k.shade(content), 3), 70)
    return k.put(0, -height / 2, k.jar(112, height * 2, content, lid, texture=grains), scale=0.5)


def stock_bottle(content, cap):
    return k.put(0, -46, k.bottle(72, 184, content, cap, k.blossom(14)), scale=0.5)


def stacked_bowls():
    return [k.put(0, y, k.Bowl(150, trim=trim).whole(), scale=0.5) for y, trim in ((-40, k.COBALT), (-54, k.RED))]


def teapot(colour=k.JADE):
    return k.put(
        0,
        -30,
        k.tube("M28-12C58-22 58 18 28 16", colour, 7, 2.5),
        k.solid("M-28 16Q-50 10-56-18h11Q-42-4-28-6z", colour, line=2.5),
        k.oval(0, 0, 36, 30, colour, k.put(0, 3, k.blossom(14, k.CREAM)), line=2.5),
        k.oval(0, -27, 18, 6, colour, line=2.5),
        k.ball(0, -36, 5, k.GOLD, line=2),
    )


def steamers(count=2):
    def basket(y):
        weave = k.stroke(f"M-40 {y + 6}h80M-40 {y + 18}h80", k.shade(k.BAMBOO, 0.35), 2)
        return k.box(-40, y, 80, 24, 6, k.BAMBOO, weave, finish=k.cylinder, line=2.5, depth=0)

    top = -24 * count
    lid = k.solid(f"M-38 {top}q38-30 76 0z", k.BAMBOO, line=2.5), k.tube(
        k.arc(0, top - 15, 7, 8, 180, 360), k.DARK_WOOD, 3, 1.5
    )
    return lid, [basket(-24 * (i + 1)) for i in range(count)]


def potted_herb():
    leaves = [
        k.put(0, -30, k.leaf(length), turn=turn) for turn, length in ((-58, 40), (56, 42), (-28, 54), (26, 56), (0, 48))
    ]
    pot = k.solid(k.polygon([(-22, -32), (22, -32), (16, 0), (-16, 0)], 5), "#E98A5B", finish=k.cylinder, line=2.5)
    return leaves, pot, k.box(-25, -38, 50, 11, 4, "#E98A5B", line=2.5)


def utensil(head, colour):
    """It hangs from the origin."""
    return (
        k.stroke("M0 60v36", k.edge(k.STEEL), 9),
        k.stroke("M0 60v36", k.STEEL, 5),
        head,
        k.put(0, 66, k.handle(132, 30, colour), turn=180, scale=0.5),
    )


def utensil_rail():
    ladle = k.oval(0, 110, 21, 19, k.STEEL, finish=k.hollow, line=2.5)
    turner = k.box(-18, 90, 36, 44, 8, k.STEEL, k.stroke("M-8 102v20M0 102v20M8 102v20", k.edge(k.STEEL), 3), line=2.5)
    whisk = [k.tube(k.ellipse(0, 108, rx, 28), k.STEEL, 2, 1) for rx in (17, 8)]
    tools = [
        k.put(x, 0, utensil(head, colour))
        for x, head, colour in ((-54, ladle, k.RED), (0, turner, k.JADE), (54, whisk, k.GOLD))
    ]
    return k.tube("M-84 4H84", k.DARK_WOOD, 8, 2.5), tools


def chilli_string():
    """It hangs from the origin."""
    chilli = k.solid("M-6 4Q0-2 6 4Q10 28-4 44Q-2 24-6 4z", k.RED, line=2), k.dot(0, 3, 6, 4, k.LEAF)
    return (
        k.stroke("M0 0v84", k.DARK_WOOD, 3),
        [k.put(0, 84 - 11 * i, chilli, turn=34 * (-1) ** i) for i in range(7)],
        k.ball(0, 0, 5, k.GOLD, line=2),
    )


def view(outline, *extras):
    """Sky, hills and a branch in blossom, through an opening about the origin."""
    hills = [
        k.flat("M-260 60Q-190-90-110 10Q-30-70 50 20Q150-100 260 40V260H-260z", "#BFE6D6"),
        k.flat("M-260 90Q-150 0-40 70Q100 10 260 90V260H-260z", "#9BD8B8"),
    ]
    sky = k.flat(outline, k.gradient("#A5DDF7", "#EFFAF7"))
    return sky, k.clipped(outline, hills, extras)


def blossom_branch():
    """It grows to the left from the origin."""
    twigs = k.tube("M0 0Q-50 4-80 30T-150 48M-56 14q-16-26-50-26", k.DARK_WOOD, 5, 1.5)
    return twigs, [
        k.put(x, y, k.blossom(r), turn=x)
        for x, y, r in ((-30, 4, 15), (-74, 28, 17), (-104, -12, 14), (-118, 48, 13), (-150, 46, 10))
    ]


def lattice_window(width, height):
    opening = k.rect(-width / 2, -height / 2, width, height, 18)
    corner = k.put(width / 2, 0, k.stroke(f"M-26 {-height / 2}V{height / 2}M-26-30H0M-26 30H0", k.RED, 5))
    outside = view(
        opening, k.put(-40, -height * 0.24, k.cloud(84)), k.put(width / 2, -height * 0.36, blossom_branch(), scale=0.7)
    )
    return outside, k.both_sides(corner), k.tube(opening, k.RED, 12, 2.5)


def bunting(y, colours):
    """A string of small flags across the room."""
    points = [(x, y + 34 * (1 - ((x - 320) / 384) ** 2)) for x in k.spread(LEFT, LEFT + WIDTH, 15)]
    flags = [
        k.put(
            x,
            y,
            k.solid(
                k.polygon([(-21, 0), (21, 0), (0, 42)], 4),
                colours[i % len(colours)],
                k.dot(0, 13, 5, 5, k.WHITE, 0.8),
                line=2,
                depth=0,
            ),
            turn=(320 - x) / 38,
        )
        for i, (x, y) in enumerate(points)
    ]
    return k.stroke(k.curve(points), k.DARK_WOOD, 3), flags
