"""Open vessels, seen at a slant and drawn in layers that line up: back, content, front.

A vessel's origin is the centre of its opening. `size` and `anchor` give a tight canvas for all its layers:

    bowl = k.Bowl(260, pattern="blossoms")
    k.picture("bowl_back.png", bowl.size, bowl.back, anchor=bowl.anchor)
    k.picture("bowl_milk.png", bowl.size, bowl.liquid, k.CREAM, anchor=bowl.anchor)
    k.picture("bowl_front.png", bowl.size, bowl.front, anchor=bowl.anchor)
"""

import math
from dataclasses import dataclass

from kit import food
from kit.canvas import join
from kit.effects import around, both_sides, clipped, faded, put
from kit.fills import cylinder, glass, hollow, lit, matte, metal
from kit.liquids import surface
from kit.motifs import blossom, spiral
from kit.outlines import arc, ellipse, heart_outline, leaf_outline, moved, polar, rect, star_outline
from kit.paint import LINE, ball, dot, flat, gleam, oval, shadow, solid, stroke, tube
from kit.palette import COBALT, GLASS, PORCELAIN, RED, STEEL, WHITE, edge, light, shade

# Each draws one repeat, about 30 across, in the given colour.
PATTERNS = {
    "waves": lambda colour: [stroke(arc(0, 8, r, r * 1.15, 180, 360), colour, 2.4) for r in (15, 9.5, 4)],
    "blossoms": lambda colour: blossom(12.5, colour),
    "key": lambda colour: stroke("M-16 9H10V-9H-9V3H3V-3M10 9h6", colour, 2.8),
    "clouds": lambda colour: stroke(spiral(10) + "q-9 0-15-6", colour, 2.6),
    "dots": lambda colour: [dot(-7, -5, 5, 5, colour), dot(8, 6, 3.5, 3.5, colour)],
    "petals": lambda colour: solid(
        moved(leaf_outline(26, 24), 0, 13),
        light(colour, 0.5),
        stroke("M0 8V-4", colour, 2),
        line=2,
        depth=0,
        ink=colour,
    ),
    "stripes": lambda colour: stroke("M-8-10v20M8-10v20", colour, 6),
    "hearts": lambda colour: flat(heart_outline(10), colour),
    "stars": lambda colour: flat(star_outline(12), colour),
    "fish": lambda colour: [flat("M-14 0Q-3-13 8-2L15-8V8L8 2Q-3 13-14 0z", colour), dot(-7, -1, 1.6, 1.6, WHITE)],
    "bamboo": lambda colour: [flat(moved(leaf_outline(23, 8), 0, -11, turn), colour) for turn in (140, 180, 220)],
    None: lambda colour: "",
}


@dataclass
class Bowl:
    """Depth (rim centre to bottom) and slant (the opening's height) are shares of the width."""

    width: float = 240
    colour: str = PORCELAIN
    trim: str = COBALT
    pattern: str | None = "waves"
    depth: float = 0.47
    slant: float = 0.4
    lining: str | None = None
    see_through: bool = False

    finish = staticmethod(lit)
    taper = 0.42
    overhang = 0

    def __post_init__(self):
        self.rx, self.ry = self.width / 2, self.width * self.slant / 2
        self.bottom = self.width * self.depth
        self.lip = min(max(self.width * 0.028, 4), 11)
        self.opening = ellipse(0, 0, self.rx - self.lip, self.ry - self.lip * 0.7)
        above, below = self.ry + self.width * 0.1, self.bottom + self.width * 0.11 + 4
        self.size = math.ceil(self.width * (1 + 2 * self.overhang) + 10), math.ceil(above + below)
        self.anchor = 0.5, below / (above + below)

    def _wall(self):
        """Path data from the right end of the rim, under the vessel, to the left end."""
        rx, bottom = self.rx, self.bottom
        return f"C{rx} {bottom * 0.58} {rx * 0.6} {bottom} 0 {bottom}S{-rx} {bottom * 0.58} {-rx} 0z"

    def _foot(self):
        rx, drop = self.rx * 0.42, self.width * 0.085
        outline = f"M{-rx} {self.bottom - drop * 1.1}v{drop}a{rx} {drop * 0.8} 0 0 0 {2 * rx} 0v{-drop}z"
        return solid(outline, self.trim, finish=cylinder, line=3, depth=0)

    def _ornament(self):
        """Bands and a row of repeats that are foreshortened as they turn away."""
        rx, ry, face = self.rx, self.ry, self.bottom - self.ry
        size = min(face * 0.46, self.width * 0.15) / 26
        row_rx, row_y = rx * (1 - self.taper * 0.27), face * 0.54
        repeat = join(PATTERNS[self.pattern](self.trim))
        step = math.degrees(32 * size / row_rx)
        row = []
        for angle in (90 + step * i for i in range(-int(80 / step), int(80 / step) + 1)):
            (x, y), (across, facing) = polar(angle, row_rx, ry * 0.95), polar(angle, 1)
            matrix = f"{facing * size:.3f} {-across * size * self.slant:.3f} 0 {size:.3f} {x:.1f} {y + row_y:.1f}"
            row.append(f'<g transform="matrix({matrix})">{repeat}</g>')
        return stroke(arc(0, face * 0.17, rx, ry, 0, 180), self.trim, max(face * 0.075, 2.5)), row

    def _rim(self):
        tone = light(self.colour, 0.45)
        band = f'<path d="{ellipse(0, 0, self.rx, self.ry)}{self.opening}" fill-rule="evenodd" fill="{tone}"/>'
        return (
            band
            + stroke(self.opening, shade(self.colour, 0.3), 2)
            + stroke(ellipse(0, 0, self.rx, self.ry), edge(self.colour), LINE)
        )

    def shadow(self):
        return shadow(
            self.width * 0.03, self.bottom + self.width * 0.01, self.rx * (1.14 - self.taper * 0.8), self.width * 0.1
        )

    def back(self, shadow=False):
        """The whole empty vessel; the front layer repeats its near side."""
        if self.see_through:
            inside = flat(f"M{-self.rx} 0A{self.rx} {self.ry} 0 0 1 {self.rx} 0{self._wall()}", self.colour, 0.55)
            return join(shadow and self.shadow(), self._foot(), inside, self._rim())
        floor = stroke(
            ellipse(0, self.ry * 0.85, self.rx * 0.5, self.ry * 0.5), shade(self.lining or self.colour, 0.2), 2.5, 0.5
        )
        inside = solid(self.opening, self.lining or self.colour, floor, finish=hollow, line=0)
        return join(shadow and self.shadow(), self._foot(), self._near_side(), inside, self._rim())

    def _near_side(self):
        rx, ry, bottom = self.rx, self.ry, self.bottom
        outline = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0{self._wall()}"
        face, lean = bottom - ry, rx * self.taper
        streak = f"M{-rx * 0.84} {ry * 0.55 + face * 0.3}q{lean * 0.12} {face * 0.3} {lean * 0.52} {face * 0.5}"
        shine = gleam(streak, self.width * 0.028, 0.7)
        if self.see_through:
            return solid(outline, self.colour, shine, finish=glass, depth=0)
        return solid(outline, self.colour, self._ornament(), shine, finish=self.finish)

    def front(self):
        """The near side and the near half of the rim, which hide the foot of the content."""
        return self._near_side() + clipped(rect(-self.width, 0, 2 * self.width, self.width), self._rim())

    def inside(self, *parts):
        """The drawings, cut off where they would show outside the vessel; they may rise above its rim."""
        rx, ry = self.rx - self.lip, self.ry - self.lip * 0.7
        below = f"H{self.rx}{self._wall()}" if self.see_through else f"A{rx} {ry} 0 0 1 {-rx} 0z"
        return clipped(f"M{-rx} 0V-2000H{rx}V0{below}", parts)

    def surface_at(self, level):
        """(y, rx, ry) of the content's surface, from level 0 (a little at the bottom) to 1 (brimming)."""
        share = 1 - self.taper * (1 - level) ** 1.6
        lowest = self.bottom - self.ry * 0.75 if self.see_through else self.ry * (1.35 - self.taper * 1.1)
        return self.lip * 0.5 + lowest * (1 - level), (self.rx - self.lip * 1.3) * share, (self.ry - self.lip) * share

    def liquid(self, colour, level=0.75, *floating):
        """A content layer. What floats is drawn about the centre of the surface."""
        y, rx, ry = self.surface_at(level)
        body = self.see_through and flat(ellipse(0, y, rx, self.bottom - 5 - y), cylinder(colour))
        body = body and clipped(rect(-rx, y, 2 * rx, self.bottom), body)
        return self.inside(body, put(0, y, surface(colour, rx, ry), floating))

    def heap(self, seed, count, piece, colour, scale=1):
        """A content layer: the vessel piled high with pieces."""
        return self.inside(
            put(
                0,
                self.ry * 0.2,
                food.heap(
                    seed,
                    count,
                    piece,
                    colour,
                    self.rx * 0.85,
                    self.ry * 0.85,
                    self.ry * 1.12 + self.width * 0.04,
                    scale,
                ),
            )
        )

    def powder(self, colour, seed=0):
        """A content layer: a hill of flour or sugar."""
        return self.inside(
            put(
                0,
                self.ry * 0.3,
                food.powder(seed, colour, self.rx * 0.87, self.ry * 0.8, self.ry * 1.3 + self.width * 0.06),
            )
        )

    def whole(self, *content, shadow=False):
        return join(self.back(shadow), content, self.front())


@dataclass
class GlassBowl(Bowl):
    colour: str = GLASS
    trim: str = GLASS
    see_through: bool = True


@dataclass
class Cup(Bowl):
    """A beaker with nearly straight sides."""

    width: float = 130
    depth: float = 0.95
    slant: float = 0.34

    finish = staticmethod(cylinder)
    taper = 0.16

    def _wall(self):
        rx, ry = self.rx * (1 - self.taper), self.ry * (1 - self.taper)
        return f"L{rx} {self.bottom - ry}A{rx} {ry} 0 0 1 {-rx} {self.bottom - ry}z"

    def _foot(self):
        return ""

    def shadow(self):
        return shadow(
            self.width * 0.02,
            self.bottom - self.ry * 0.7,
            self.rx * (1.1 + self.overhang - self.taper * 0.5),
            self.ry * 0.7 + self.width * 0.08,
        )


@dataclass
class Pot(Cup):
    """A cooking pot with two handles. It is enamelled, or bare metal when its colour is STEEL."""

    width: float = 360
    colour: str = RED
    trim: str = WHITE
    pattern: str | None = "dots"
    depth: float = 0.62
    slant: float = 0.42
    lining: str | None = STEEL

    taper = 0.05
    overhang = 0.14

    def finish(self, colour):
        return metal(colour) if colour == STEEL else cylinder(colour)

    def _foot(self):
        rx, unit = self.rx, self.width / 100
        loop = moved("M-2 5c17-5 17 12-1 12", rx, 0, scale=unit)
        return both_sides(tube(loop, shade(self.colour, 0.2), 4 * unit))

    def lid(self):
        rx, ry = self.rx, self.ry
        dome = moved("M-92 0C-90-165 90-165 92 0A92 86 0 0 1-92 0z", scale=(rx / 100, ry / 100))
        shine = gleam(arc(0, 0, rx * 0.72, ry * 0.92, 200, 240), self.width * 0.025)
        return join(
            oval(0, 0, rx, ry, STEEL, finish=metal),
            solid(dome, self.colour, shine),
            ball(0, -ry * 0.75, self.width * 0.065, self.trim),
        )


def plate(rx, ry=None, colour=PORCELAIN, trim=COBALT, pattern="waves", resting=True):
    """A plate about the origin, at a slant unless ry equals rx. Its well is 0.72 of its size."""
    ry = rx * 0.6 if ry is None else ry
    size = rx * 0.15 / 26
    repeats = around(int(math.tau * rx * 0.85 / (33 * size)), rx * 0.85, put(0, 0, PATTERNS[pattern](trim), scale=size))
    border = put(0, 0, repeats, stroke(ellipse(0, 0, rx * 0.96, rx * 0.96), trim, rx * 0.018), scale=(1, ry / rx))
    thickness = rx * 0.06 * (1.2 - ry / rx) + 2
    return join(
        resting and shadow(rx * 0.02, thickness + ry * 0.07, rx * 1.05, ry * 1.06),
        oval(0, thickness, rx * 0.985, ry, shade(colour, 0.14), depth=0, ink=edge(colour)),
        oval(0, 0, rx, ry, colour, border, finish=matte, depth=0),
        oval(0, ry * 0.01, rx * 0.72, ry * 0.72, colour, finish=matte, line=2, depth=0, ink=shade(colour, 0.2)),
        faded(0.45, oval(0, ry * 0.01, rx * 0.72, ry * 0.72, colour, finish=hollow, line=0)),
        gleam(arc(0, 0, rx * 0.76, ry * 0.76, 195, 245), rx * 0.02, 0.9),
    )
