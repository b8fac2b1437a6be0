"""Liquids, and things that fall or rise. A phase runs from 0 to 1 and loops: frame i of n has phase i / n."""

import math
import random

from kit.canvas import join
from kit.effects import blurred, put
from kit.fills import cylinder, gradient, radial
from kit.food import place
from kit.outlines import arc, blob, curve, drop_outline, ellipse, moved, polar, ribbon, spread
from kit.paint import dot, flat, gleam, glint, solid, stroke
from kit.palette import GOLD, ORANGE, RED, WATER, WHITE, light, shade


def _fall(start, end, time):
    """Where something that left the start sideways is at this share of its time in the air."""
    return start[0] + (end[0] - start[0]) * (1 - (1 - time) ** 1.6), start[1] + (end[1] - start[1]) * time**1.6


def stream(colour, start, end, width=22, phase=0):
    """Liquid that leaves a lip at the start and arcs down to the end, with swells and gleams running along it."""
    times = spread(0, 1, 25)
    widths = [
        width * min(0.5 + 4 * t, 1.08 - 0.3 * t) * (1 + 0.13 * t * math.sin(math.tau * (3 * t - phase))) for t in times
    ]

    def streak(first, side, tone, thickness):
        span = [min(max(t, 0.06), 0.97) for t in spread(first, first + 0.17, 5)]
        return span[0] < span[-1] and put(
            side * width, 0, stroke(curve(_fall(start, end, t) for t in span), tone, width * thickness, 0.75)
        )

    gleams = [streak((i + phase) / 3, -0.16, light(colour, 0.8), 0.17) for i in range(-1, 3)]
    folds = [streak((i + phase + 0.5) / 3, 0.17, shade(colour, 0.16), 0.12) for i in range(-1, 3)]
    outline = ribbon([_fall(start, end, t) for t in times], widths)
    return solid(outline, colour, gleams, folds, finish=cylinder, line=2, depth=0, ink=shade(colour, 0.35))


def falling(seed, count, piece, start, end, width=30, phase=0):
    """Dry pieces that pour from the start to the end, spreading to this width."""
    rng = random.Random(seed)
    pieces = []
    for i in range(count):
        time = (i / count + phase) % 1
        x, y = _fall(start, end, time)
        pieces.append(place(x + rng.uniform(-0.5, 0.5) * width * (0.35 + 0.65 * time), y, piece, rng))
    return join(pieces)


def drop(colour=WATER, radius=10):
    return solid(drop_outline(radius), colour, line=min(radius * 0.2, 3), ink=shade(colour, 0.4)) + glint(
        -radius * 0.3, -radius * 0.3, radius * 0.28
    )


def ripples(colour, rx, ry, phase=0):
    """Rings that spread from the origin over a surface of this colour."""
    shares = [(i + phase) / 3 + 0.02 for i in range(3)]
    return join(
        stroke(ellipse(0, 0, rx * s, ry * s), light(colour, 0.7), 3, round(max(1 - s * s, 0), 2)) for s in shares
    )


def splash(colour, radius=40, phase=0):
    """Where a stream lands: ripples, a little crown and leaping drops."""
    drops = []
    for i, side in enumerate((-1, 0.55, -0.5, 1, -0.8, 0.8)):
        time = (phase + i * 0.37) % 1
        x, y = side * radius * (0.25 + 0.7 * time), -radius * (0.15 + 2.2 * time * (1 - 0.8 * time))
        drops.append(
            put(x, y, drop(light(colour, 0.2), radius * 0.1 * (1.1 - 0.5 * time)), turn=side * (200 + 110 * time))
        )
    crown = blob(round(phase * 100), radius * 0.5, radius * 0.2, 0.25, 11)
    return join(
        ripples(colour, radius, radius * 0.36, phase),
        solid(crown, light(colour, 0.35), line=1.5, depth=0, ink=shade(colour, 0.2)),
        drops,
    )


def surface(colour, rx, ry):
    """The top of a liquid in a round vessel."""
    return join(
        dot(
            0,
            0,
            rx,
            ry,
            radial(light(colour, 0.25), (0.65, colour), shade(colour, 0.18), centre=(0.55, 0.6), radius=0.62),
        ),
        stroke(ellipse(0, 0, rx - 1, ry - 1), light(colour, 0.45), 2.5, 0.8),
        gleam(arc(0, 0, rx * 0.8, ry * 0.72, 200, 245), min(rx * 0.05, 7), 0.6),
        gleam(arc(0, 0, rx * 0.8, ry * 0.72, 255, 262), min(rx * 0.05, 7), 0.6),
        gleam(arc(0, 0, rx * 0.62, ry * 0.55, 15, 70), min(rx * 0.03, 4), 0.3),
    )


def puddle(seed, colour, rx, ry=None):
    """Spilt or poured liquid: oil in the wok, a dollop of sauce."""
    ry = rx if ry is None else ry
    shine = gleam(arc(0, 0, rx * 0.7, ry * 0.66, 200, 245), min(rx * 0.09, 8)), gleam(
        arc(0, 0, rx * 0.7, ry * 0.66, 260, 264), min(rx * 0.09, 8)
    )
    return solid(blob(seed, rx, ry, 0.1, 10), colour, shine, line=2, ink=shade(colour, 0.32))


def bubble(radius, colour=WATER):
    film = radial((0.55, colour, 0.12), (0.88, light(colour, 0.4), 0.55), (1, WHITE, 0.9))
    return join(
        dot(0, 0, radius, radius, film),
        stroke(ellipse(0, 0, radius, radius), shade(colour, 0.12), max(radius * 0.07, 1), 0.8),
        glint(-radius * 0.28, -radius * 0.48, radius * 0.26, 0.95),
        gleam(arc(0, 0, radius * 0.72, radius * 0.72, 15, 75), radius * 0.1, 0.7),
    )


def steam(height=90, phase=0, opacity=0.8):
    """One wisp that rises from the origin."""
    times = spread(0, 1, 11)
    points = [(height * 0.11 * math.sin(math.tau * (1.2 * t - phase)), -height * t) for t in times]
    outline = ribbon(points, [height * 0.15 * math.sin(math.pi * t) + 1 for t in times])
    return blurred(1.2, flat(outline, gradient((0, WHITE, 0.3), (0.5, WHITE, 1), (1, WHITE, 0.4)), opacity))


def flame(height=60, phase=0, colours=(RED, ORANGE, GOLD)):
    """A tongue of fire that stands on the origin; the colours run from outside to inside."""
    lean, stretch = polar(360 * phase, 14, 0.08)
    tongue = f"M0 0C-42 0-40-42-20-60Q{lean - 8:.1f}-74 {lean:.1f}-100C{lean + 16:.1f}-74 34-58 34-32C34-10 20 0 0 0z"
    sizes = [height / 100 * share for share in spread(1, 0.42, len(colours))]
    return join(
        flat(moved(tongue, scale=(s, s * (1 + stretch))), gradient(colour, light(colour, 0.3)))
        for s, colour in zip(sizes, colours)
    )
