"""The strainer, the noodles in it, and the basin that it stands in. All are centred on one point of the scene."""

import kit as k
from dishes.fried_noodles.noodles import FOLDER, NOODLES

SIZE = 420, 290
# Where the game centres the water that drains away.
MOUTH = -14, -10
STRAINER = k.Bowl(336, k.RED, k.GOLD, None, depth=0.43, slant=0.44, lining=k.STEEL)
BASIN = k.Bowl(410, pattern="fish", depth=0.39, slant=0.43)
# (x, y, height, phase) of each wisp over the drained noodles: they stay inside the canvas.
STEAM = (-62, 4, 96, 0.15), (4, -8, 118, 0.55), (66, 8, 88, 0.85)


def holes(y, rx, ry, first, last, count):
    return [k.put(0, y, k.dot(*k.polar(angle, rx, ry), 4.2, 4.6, k.INK, 0.6)) for angle in k.spread(first, last, count)]


def back():
    ears = k.both_sides(k.tube("M158-20C196-24 196 24 158 20", k.GOLD, 10))
    bowl = k.oval(0, 0, STRAINER.rx, STRAINER.ry, k.light(k.RED, 0.45), depth=0, ink=k.edge(k.RED))
    rows = [holes(14 + 17 * row, 146 - 20 * row, 60 - 5 * row, 195, 345, 15 - 2 * row) for row in range(5)]
    return ears, bowl, k.solid(STRAINER.opening, STRAINER.lining, rows, finish=k.hollow, line=2)


def front():
    return STRAINER.front(), [
        holes(40 + 19 * row, 132 - 27 * row, 66 - 2 * row, 36, 144, 11 - 2 * row) for row in (0, 1)
    ]


def drained(noodle):
    """Still steaming from the pot."""
    wisps = [k.put(x, y, k.steam(height, phase, 0.8)) for x, y, height, phase in STEAM]
    return STRAINER.inside(k.put(0, 14, noodle.tangle(132, 68, 52))), wisps


def basin():
    return k.put(0, 68, BASIN.whole(shadow=True), k.shadow(4, 34, 150, 46, 0.25))


def picture(name, size, draw, *args):
    k.picture(FOLDER + name, size, lambda: k.put(*MOUTH, draw(*args)))


picture("3/bowl_down.png", (460, 540), basin)
picture("3/griddle_down.png", SIZE, back)
picture("3/griddle_up.png", SIZE, front)
for kind, noodle in enumerate(NOODLES):
    picture(f"3/griddle_noodle{kind}.png", SIZE, drained, noodle)
