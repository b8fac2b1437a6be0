"""The look of the five noodles, which differ in shape as well as colour, as strands and as tangles of strands."""

import math
import random
from dataclasses import dataclass

import kit as k

FOLDER = "res/fried noodles_cut/"
GLAZE, SAUCE = "#D9821E", "#9A4A16"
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
        k.flat(outline, k.light(colour, 0.3)),
        k.stroke(spine, colour, width * 0.46),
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
    # How much of the sauce's colour it takes on. More would turn green and purple to mud.
    soaks: float = 1

    def fried(self, stage):
        return k.mix(k.shade(self.colour, 0.05 * stage), GLAZE, 0.21 * stage * self.soaks)

    def strand(self, points, rng, stage=0):
        points = evenly(list(points))
        if self.curl:
            points = list(alongside(points, [self.curl * math.sin(i * 1.45) for i in range(len(points))]))
        line = k.curve(points)
        dash = rng.uniform(14, 34), rng.uniform(90, 170) / max(stage, 1)
        return [
            k.put(1, 3, k.stroke(line, k.shade(self.fried(stage), 0.7), self.width + 5, 0.17)),
            self.paint(points, k.vary(self.fried(stage), rng), self.width),
            stage and k.put(0, self.width * 0.14, k.stroke(line, SAUCE, self.width * 0.5, 0.16 + 0.1 * stage, dash)),
            stage and k.put(-1, -self.width * 0.2, k.stroke(line, k.WHITE, 2, 0.7, (9, rng.uniform(60, 120)))),
        ]

    def bundle(self, points, rng, stage=0, lanes=None):
        """Strands that lie side by side along the points."""
        points, lanes = evenly(list(points)), lanes or self.lanes
        offsets = [(lane - (lanes - 1) / 2) * (self.width + 1.8) for lane in range(lanes)]
        return [self.strand(alongside(points, [offset] * len(points)), rng, stage) for offset in offsets]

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

        bed = k.mound_outline(reach * 0.97, reach * 0.97 * squash, reach * squash * 0.6 + rise)
        drawing = [k.flat(bed, k.shade(self.fried(stage), 0.36))]
        for share, count in ((1, 5), (0.78, 3), (0.52, 2), (0.3, 1)):
            drawing += [swirl(0, 0, reach * share, 360 * i / count + share * 200, 220) for i in range(count)]
        for x, y in sorted(k.spots(self.colour, 13, reach * 0.6), key=lambda spot: -math.hypot(*spot)):
            radius = min(reach * rng.uniform(0.42, 0.6), reach - math.hypot(x, y))
            outwards, way = math.degrees(math.atan2(y, x)), rng.choice((-1, 1))
            drawing.append(swirl(x, y, radius, outwards - way * rng.uniform(70, 150), way * rng.uniform(190, 260)))
        return drawing


THICK = Noodle("#FFF3D9", 15, lanes=2)
CURLY = Noodle("#FFD75A", 7.5, curl=3.2)
RIBBONS = Noodle("#92D04F", 19, flat_strand, lanes=1, soaks=0.45)
FINE = Noodle("#C592E2", 4.5, lanes=6, soaks=0.3)
FRILLED = Noodle("#FF8A45", 20, frilled_strand, lanes=1, soaks=0.7)
NOODLES = THICK, CURLY, RIBBONS, FINE, FRILLED
