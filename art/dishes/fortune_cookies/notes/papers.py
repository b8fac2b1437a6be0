"""The ten note papers, all pale in the middle so that every brush shows on them.

A design is given how far its sheet reaches to the right and downwards. The icons are the same designs on a small sheet.
"""

import kit as k
from dishes.fortune_cookies.notes import stickers
from dishes.fortune_cookies.notes.desk import FOLDER, NOTE_SIZE
from kitchen.room import blossom_branch
from ui.decoration import ICON_SIZE, tile

ICON_SHEET = 236, 204


def inset(x, y, margin, radius=8):
    return k.rect(margin - x, margin - y, 2 * (x - margin), 2 * (y - margin), radius)


def sheet(x, y, colour, *decoration):
    outline = inset(x, y, 1.5, 10)
    return k.solid(outline, colour, decoration, finish=colour, line=3, depth=0, ink=k.shade(colour, 0.42))


def row(x, gap):
    """Places about so far apart, from the left edge to the right."""
    return k.spread(-x, x, round(2 * x / gap) + 1)


def in_corners(x, y, *parts):
    """The drawing of the bottom right corner, mirrored into all four."""
    pair = k.both_sides(k.put(x, y, parts))
    return pair, k.put(0, 0, pair, scale=(1, -1))


def plain(x, y, trim=k.RED):
    knot = k.stroke("M-16-42H-30V-16M-42-16V-30H-16", trim, 3)
    return sheet(x, y, "#FFFCF2", k.stroke(inset(x, y, 16, 3), trim, 4), in_corners(x, y, knot))


def blossoms(x, y):
    branch = k.put(x + 4, 24 - y, blossom_branch(), scale=1.15)
    fallen = [k.put(dx - x, y - dy, k.blossom(r), turn=dx) for dx, dy, r in ((38, 40, 27), (86, 26, 18), (26, 90, 16))]
    return sheet(x, y, "#FFD3E0", k.flat(inset(x, y, 16, 30), "#FFEEF3"), branch, fallen)


def sky(x, y):
    air = k.flat(inset(x, y, 0), k.gradient("#A5DCFA", "#E9F8FF"))
    clouds = [k.put(at, y - 14 - 10 * (i % 2), k.cloud(136)) for i, at in enumerate(row(x, 116))]
    return sheet(x, y, "#BFE6FB", air, k.put(52 - x, 52 - y, stickers.sun(), scale=0.84), clouds)


def bamboo(x, y):
    def stalk(at, width, lift):
        tops = range(-int(y) - lift, int(y), 74)
        return [k.box(at, top, width, 74, 6, k.LEAF, finish=k.cylinder, line=2, depth=0) for top in tops]

    sprays = [
        k.put(x - 30, at, k.leaf(58, "#4FAE4A", 0.3), turn=turn) for at in (44 - y, y - 56) for turn in (-62, -98, -134)
    ]
    return sheet(x, y, "#E9F7CF", k.both_sides(stalk(x - 17, 14, 50), sprays, stalk(x - 40, 19, 16)))


def sea(x, y):
    def swell(top, shift, colour):
        crests = "".join("q15 20 44 0" if shift else "q29 20 44 0" for _ in row(x + 44, 44))
        return k.solid(f"M{-x - shift} {top}{crests}V{y}H{-x - shift}z", colour, line=3, depth=0, ink=k.WHITE)

    bubbles = [k.put(x - dx, y - dy, k.bubble(r)) for dx, dy, r in ((104, 104, 8), (90, 132, 11), (106, 166, 14))]
    fish = k.put(x - 56, y - 70, stickers.goldfish(), turn=18, scale=0.72)
    return sheet(x, y, "#D2F7F1", swell(y - 58, 22, "#6FD6DC"), bubbles, fish, swell(y - 34, 0, "#2FA8D8"))


def night(x, y):
    stars = [k.put(at, side * (y - 18), k.star(11), turn=at) for at in row(x - 20, 52) for side in (-1, 1)]
    sparkles = [k.both_sides(k.put(x - 17, at, k.sparkle(10))) for at in row(y - 62, 50)]
    moon = k.solid("M8-38A38 38 0 1 0 38 12A30 30 0 0 1 8-38z", "#FFE27A", line=2.5)
    glade = k.flat(inset(x, y, 35, 34), "#ECE6FF")
    return sheet(x, y, "#5551B5", glade, stars, sparkles, k.put(58 - x, 62 - y, moon))


def festival(x, y):
    border = k.flat(inset(x, y, 0), k.wave_fill(k.RED, "#FF8A5C", 30))
    panel = k.solid(inset(x, y, 24, 22), "#FFF0BF", finish="#FFF0BF", line=6, depth=0, ink=k.GOLD)
    return sheet(x, y, k.RED, border, panel, k.both_sides(k.put(x - 60, 64 - y, k.lantern(27, cord=14))))


def notebook(x, y):
    lines = [k.stroke(f"M{-x} {at}H{x}", "#7DB4E6", 3) for at in row(y - 42, 42)]
    holes = [k.oval(24 - x, at, 9, 9, k.WHITE, line=2.5, depth=0, ink="#C9A93E") for at in row(y - 21, 42)]
    return sheet(x, y, "#FFF59E", lines, k.stroke(f"M{50 - x} {-y}V{y}", "#FF7F86", 4), holes)


def rainbow(x, y):
    bands = [k.flat(inset(x, y, 6 * i, 8 + 5 * i), k.light(colour, 0.15)) for i, colour in enumerate(stickers.RAINBOW)]
    clouds = k.put(66 - x, y - 38, k.cloud(112)), k.put(x - 62, 36 - y, k.cloud(100))
    return sheet(x, y, k.PINK, bands, k.flat(inset(x, y, 36, 36), k.WHITE), clouds)


def hearts(x, y):
    checks = k.tiled(32, 32, k.flat(k.rect(0, 0, 16, 32) + "M0 0v16h32V0z", k.ORANGE, 0.5))
    lace = [k.dot(at, side * (y - 40), 13, 13, "#FFF6EA") for at in row(x - 40, 24) for side in (-1, 1)]
    lace += [k.both_sides(k.dot(x - 40, at, 13, 13, "#FFF6EA")) for at in row(y - 40, 24)]
    corners = [k.both_sides(k.put(x - 36, side * (y - 36), k.heart(24), turn=14)) for side in (-1, 1)]
    return sheet(x, y, "#FFD9A0", k.flat(inset(x, y, 0), checks), lace, k.flat(inset(x, y, 38), "#FFF6EA"), corners)


PAPERS = plain, blossoms, sky, bamboo, festival, sea, night, notebook, rainbow, hearts


def paper(design, size=NOTE_SIZE, **options):
    return design(size[0] / 2, size[1] / 2, **options)


def miniature(design, scale):
    return k.with_shadow(k.put(0, 0, paper(design, ICON_SHEET), scale=scale), offset=(1, 2), blur=1.2, opacity=0.4)


def icon(design):
    return tile(k.put(0, -1, miniature(design, 0.38)), "#F7DFB5")


for number, design in enumerate(PAPERS):
    k.picture(f"{FOLDER}scrip/{number}.png", NOTE_SIZE, paper, design)
    k.picture(f"{FOLDER}icon_scrip/{number}.png", ICON_SIZE, icon, design)

stickers.category(
    "scrip", lambda: [k.put(5, -6, miniature(sky, 0.22), turn=12), k.put(-4, 4, miniature(plain, 0.23), turn=-9)]
)
