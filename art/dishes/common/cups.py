"""The five teacups, in layers that share one canvas. The origin is the centre of a cup's rim.

The cup stands high and to the left on its canvas, clear of the plate and under the steam. No opening is more than 60
high, so that tea which has sunk by that much is out of sight.
"""

from dataclasses import dataclass
from typing import Callable

import kit as k

SIZE = (188, 224)
ANCHOR = (0.5 - 18 / SIZE[0], 0.5 + 64 / SIZE[1])
FOLDER = "res/fry rice/24-26"
PANDA_FUR = "#45424F"


@dataclass
class Cup:
    number: int
    rx: float
    ry: float
    rim_colour: str
    lining: str
    # Both are drawings of the cup: what lies behind its body, and its near side.
    behind: Callable
    near_side: Callable

    @property
    def opening(self):
        return k.ellipse(0, 0, self.rx - 6, self.ry - 5)

    def wall(self, underside):
        """The near side's outline, given its path from the right end of the rim round to the left end."""
        return f"M{-self.rx} 0A{self.rx} {self.ry} 0 0 0 {self.rx} 0{underside}z"

    def band(self, y, colour, width, sag=1):
        return k.stroke(k.arc(0, y, self.rx + 12, (self.ry + 2) * sag, 0, 180), colour, width)

    def back(self):
        dregs = k.stroke(k.ellipse(0, self.ry * 0.8, self.rx * 0.55, self.ry * 0.5), k.shade(self.lining, 0.2), 2.5)
        inside = k.oval(0, 0, self.rx - 2, self.ry - 2, self.lining, dregs, finish=k.hollow, line=0)
        return k.shadow(3, 88, 66, 19), self.behind(self), inside

    def mask(self):
        """Its edge lies under the rim."""
        return k.flat(k.ellipse(0, 0, self.rx - 3, self.ry - 2.5), k.WHITE)

    def front(self):
        outer = k.ellipse(0, 0, self.rx, self.ry)
        rim = k.without(self.opening, k.flat(outer, k.matte(self.rim_colour)))
        lines = k.stroke(self.opening, k.shade(self.rim_colour, 0.35), 1.8), k.stroke(outer, k.edge(self.rim_colour), 3)
        return self.near_side(self), rim, lines, k.gleam(k.arc(0, 0, self.rx - 3, self.ry - 2.5, 110, 150), 2, 0.9)


def foot(colour, half_width, top=74):
    outline = f"M{-half_width} {top}v13a{half_width} 10 0 0 0 {2 * half_width} 0v-13z"
    return k.solid(outline, colour, finish=k.cylinder, line=3, depth=0)


def porcelain_bowl(cup):
    waves = [
        k.put(x, 76 - x * x / 150, k.PATTERNS["waves"](k.COBALT), scale=0.8, turn=-x * 0.7) for x in range(-44, 45, 22)
    ]
    flower = k.put(0, 50, k.blossom(14, k.COBALT, k.WHITE))
    sprig = k.put(15, 51, k.leaf(20, k.COBALT), turn=78), k.put(44, 42, k.blossom(8, k.COBALT, k.WHITE))
    outline = cup.wall("C66 22 66 88 0 88S-66 22-70 0")
    shine = k.gleam("M-55 32q3 16 12 27", 4.5, 0.9)
    return k.solid(outline, k.PORCELAIN, cup.band(3, k.COBALT, 4), waves, flower, k.both_sides(sprig), shine)


def saucer_and_handle(_):
    saucer = k.put(0, 76, k.solid(k.scallop(62, 18, 16, 0.8), "#FFD3E0", depth=0, line=3))
    ring = k.stroke(k.ellipse(0, 76, 51, 14), k.GOLD, 2.5)
    return saucer, ring, k.tube("M58 20C90-4 108 44 42 60", k.GOLD, 8), foot(k.GOLD, 24, 64)


def pink_teacup(cup):
    dots = [k.dot(x, y, 3.5, 3.5, k.WHITE) for x, y in ((24, 42), (42, 34), (54, 26), (36, 54), (20, 64), (52, 43))]
    heart = k.put(0, 52, k.flat(k.heart_outline(15), k.WHITE))
    return k.solid(cup.wall("C68 48 44 79 0 79S-68 48-66 0"), k.PINK, k.both_sides(dots), heart)


def bamboo_sprig(_):
    leaves = [k.put(72, 34, k.leaf(size, k.LEAF, 0.36), turn=turn) for size, turn in ((38, 8), (34, 48), (28, 96))]
    return k.tube("M52 56q14-6 20-22", "#7DB53C", 4, 2), leaves


def bamboo_beaker(cup):
    green = "#96CE4E"
    fibres = [k.stroke(f"M{x} 20V104", k.shade(green, 0.2), 1.6, 0.5) for x in (-42, -20, 8, 28, 44)]
    body = k.solid(cup.wall("Q54 40 57 78A57 22 0 0 1-57 78Q-54 40-60 0"), green, fibres, finish=k.cylinder, depth=4)
    node = k.tube(k.arc(0, 44, 56, 23, 5, 175), "#C3E27B", 6, 2)
    return body, node, k.gleam("M-42 30v18M-42 71v10", 5)


def panda_ears_and_handle(_):
    ear = k.oval(44, -27, 18, 17, PANDA_FUR, k.dot(44, -27, 9, 8, k.PINK), line=3, ink="#2C2935")
    return k.both_sides(ear), k.tube("M58 22C100 8 100 72 54 66", PANDA_FUR, 11, ink="#2C2935")


def panda_mug(cup):
    eye = k.put(25, 52, k.dot(0, 0, 13, 16, PANDA_FUR), turn=-28), k.dot(23, 50, 5.5, 6, k.WHITE)
    side = eye, k.dot(22.5, 50.5, 3.2, 3.6, "#2C2935"), k.dot(42, 68, 9, 6, k.PINK, 0.7)
    muzzle = k.dot(0, 66, 8, 5.5, PANDA_FUR), k.stroke("M-11 75q6 8 11-2q5 10 11 2", PANDA_FUR, 2.8)
    outline = cup.wall("C68 30 70 98 0 98S-68 30-62 0")
    return k.solid(outline, k.PORCELAIN, k.both_sides(side), muzzle, depth=6)


def lantern_foot_and_tassel(_):
    return foot(k.GOLD, 32, 77), k.tube(k.circle(72, 26, 9), k.GOLD, 4, 2), k.put(81, 30, k.tassel(50))


def lantern_cup(cup):
    ribs = [k.stroke(k.ellipse(0, 36, rx, 56), k.shade(k.RED, 0.3), 2, 0.7) for rx in (30, 54)]
    badge = k.put(0, 59, k.oval(0, 0, 21, 21, k.GOLD, line=2, depth=2), k.text("茶", 27, k.shade(k.RED, 0.3), 0.04))
    outline = cup.wall("C86 34 66 91 0 91S-86 34-60 0")
    return k.solid(outline, k.RED, ribs, badge, k.gleam("M-59 30q-2 18 9 32", 5))


PORCELAIN = Cup(1, 70, 30, k.PORCELAIN, k.PORCELAIN, lambda _: foot(k.COBALT, 28), porcelain_bowl)
TEACUP = Cup(4, 66, 30, k.GOLD, k.PORCELAIN, saucer_and_handle, pink_teacup)
BAMBOO = Cup(7, 60, 30, "#EFE2A0", "#F6EDBE", bamboo_sprig, bamboo_beaker)
PANDA = Cup(9, 62, 30, k.PORCELAIN, "#EDF3FA", panda_ears_and_handle, panda_mug)
LANTERN = Cup(11, 60, 29, k.GOLD, "#FFE9BC", lantern_foot_and_tassel, lantern_cup)

for each in (PORCELAIN, TEACUP, BAMBOO, PANDA, LANTERN):
    for suffix, layer in (("0", each.back), ("1", each.front), ("shadow", each.mask)):
        k.picture(f"{FOLDER}/tea/tea{each.number}_{suffix}.png", SIZE, layer, anchor=ANCHOR)
