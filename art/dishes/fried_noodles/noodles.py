"""The look of the five noodles, which differ in shape as well as colour, as strands and as tangles of strands."""

import math
import random
from dataclasses import dataclass

import kit as k

FOLDER = "res/fried noodles_cut/"
GLAZE, SAUCE, TOAST = "#EBA018", "#B8600E", "#B0601A"
STEP = 6


def alongside(points, offsets):
    """The line that runs beside the points, at a distance for each."""
    for before, (x, y), after, offset in zip(points[:1] + points, points, points[1:] + points[-1:], offsets):
        dx, dy = k.polar(math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])) + 90, offset)
        yield x + dx, y + dy


def evenly(points):
    """The same line, with its points one STEP apart."""
    spaced, ahead = [points[0]], STEP
    for start, end in zip(points, points[1:]):
        length = math.dist(start, end)
        while ahead <= length:
            spaced.append(k.between(start, end, ahead / length))
            ahead += STEP
        ahead -= length
    return spaced


def round_strand(points, colour, width):
    return k.tube(k.curve(points), colour, width, 1 + width * 0.04, k.shade(colour, 0.42))


def flat_strand(points, colour, width):
    """A ribbon, which narrows where it twists."""
    twist = [width * (1 - 0.5 * math.sin(i * 0.13 + points[0][0]) ** 8) for i in range(len(points))]
    outline = k.ribbon(points, twist)
    lit_edge = k.curve(alongside(points, [w * -0.26 for w in twist]))
    return [
        k.flat(outline, colour),
        k.stroke(lit_edge, k.light(colour, 0.55), width * 0.15, 0.8),
        k.stroke(outline, k.shade(colour, 0.48), 1.6),
    ]


def frilled_strand(points, colour, width):
    outline = k.ribbon(points, [width * (1 + 0.17 * (-1) ** i) for i in range(len(points))])
    spine = k.curve(points)
    return [
        k.flat(outline, k.shade(colour, 0.06)),
        k.stroke(spine, k.mix(colour, k.GOLD, 0.45), width * 0.5),
        k.put(-1, -1.5, k.stroke(spine, k.light(colour, 0.7), 2, 0.8, dash=(22, 30))),
        k.stroke(outline, k.shade(colour, 0.45), 1.5),
    ]


@dataclass
class Noodle:
    colour: str
    width: float
    paint: object = round_strand
    curl: float = 0
    lanes: int = 3
    # How much of the sauce's colour it takes on. More would turn green and purple to mud, so they deepen instead.
    soaks: float = 1

    def fried(self, stage):
        return k.mix(k.shade(self.colour, (0.19 - 0.11 * self.soaks) * stage), GLAZE, 0.25 * stage * self.soaks)

    @property
    def toasted(self):
        """The colour of a patch seared on the iron, which on green and purple is a deeper shade of their own."""
        return k.mix(k.shade(self.colour, 0.45), TOAST, self.soaks)

    def strand(self, points, rng, stage=0):
        points = evenly(list(points))
        if self.curl:
            points = list(alongside(points, [self.curl * math.sin(i * 1.45) for i in range(len(points))]))
        line = k.curve(points)
        glaze, shine = (rng.uniform(60, 130), rng.uniform(30, 80)), (12, rng.uniform(60, 120))
        # Where the strand has lain against the hot iron it is browned in patches.
        seared = (rng.uniform(6, 12), rng.uniform(70, 140) / stage if stage else 0)
        return [
            k.put(1, 3, k.stroke(line, k.shade(self.fried(stage), 0.7), self.width + 5, 0.17)),
            self.paint(points, k.vary(self.fried(stage), rng, 0.22), self.width),
            stage
            and k.put(1, self.width * 0.26, k.stroke(line, SAUCE, self.width * 0.34, 0.2 * stage * self.soaks, glaze)),
            stage and k.stroke(line, self.toasted, self.width * 0.5, 0.2 + 0.1 * stage, seared),
            stage and k.put(-1, -self.width * 0.2, k.stroke(line, k.WHITE, 2 + stage, 0.75, shine)),
        ]

    def bundle(self, points, rng, stage):
        """Strands that lie loosely side by side along the points, and end unevenly."""
        points, strands = evenly(list(points)), []
        for lane in range(self.lanes):
            offset, phase = (lane - (self.lanes - 1) / 2) * (self.width + 2.5), rng.uniform(0, math.tau)
            line = list(alongside(points, [offset + 2.5 * math.sin(phase + i * 0.2) for i in range(len(points))]))
            first, last = (rng.randint(0, len(line) // 8) for _ in range(2))
            strands.append(self.strand(line[first : len(line) - last], rng, stage))
        return strands

    def tangle(self, rx, ry=None, rise=0, stage=0):
        """A heap about the origin. With rx alone it is seen from above; at a slant its middle rises so much."""
        rng, squash = random.Random(self.colour), (ry or rx) / rx
        reach = rx - self.lanes * (self.width + 1.8) / 2 - self.curl

        def seen(x, y):
            return x, y * squash - rise * max(1 - (x * x + y * y) / rx**2, 0)

        def swirl(x, y, radius, start, sweep):
            """A loop that tightens as it goes, so that its end tucks under its neighbours."""
            turns = [k.polar(start + sweep * t, radius * (1 - 0.3 * t * t)) for t in k.spread(0, 1, 40)]
            return self.bundle([seen(x + dx, y + dy) for dx, dy in turns], rng, stage)

        def meander(turn, offset, length):
            """An S that lies across the heap."""
            (ax, ay), (bx, by) = k.polar(turn, 1), k.polar(turn + 90, 1)
            bends = [(t * length, offset + length * 0.34 * math.sin(t * 3.6)) for t in k.spread(-1, 1, 40)]
            return self.bundle([seen(u * ax + v * bx, u * ay + v * by) for u, v in bends], rng, stage)

        def loops(count, distance, radius):
            """Loops all round, each open towards the middle."""
            for outwards in rng.sample([360 * (i + rng.uniform(0, 0.5)) / count for i in range(count)], count):
                x, y = k.polar(outwards, reach * distance * rng.uniform(0.88, 1))
                way = rng.choice((-1, 1))
                yield swirl(x, y, reach * radius, outwards - way * rng.uniform(100, 140), way * rng.uniform(250, 290))

        def crossings(count, length):
            return [meander(i * 67 + 20, reach * rng.uniform(-0.22, 0.22), reach * length) for i in range(count)]

        bed = k.mound_outline(reach * 0.88, reach * 0.88 * squash, reach * squash * 0.6 + rise)
        return k.join(
            k.flat(bed, k.shade(self.fried(stage), 0.36)),
            crossings(6, 0.76),
            [swirl(0, 0, reach * 0.86, start, 200) for start in range(0, 360, 90)],
            loops(10, 0.68, 0.35),
            crossings(3, 0.7),
            loops(7, 0.42, 0.36),
            crossings(2, 0.56),
        )


THICK = Noodle("#FFF6DC", 12.5, lanes=2)
CURLY = Noodle("#FFD75A", 7.5, curl=3.2, soaks=0.85)
RIBBONS = Noodle("#92D04F", 19, flat_strand, lanes=1, soaks=0.45)
FINE = Noodle("#DDA0EA", 5, lanes=4, soaks=0.12)
FRILLED = Noodle("#FF8F24", 16, frilled_strand, lanes=2, soaks=0.4)
NOODLES = THICK, CURLY, RIBBONS, FINE, FRILLED
