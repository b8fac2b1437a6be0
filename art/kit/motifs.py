"""Ornaments and materials that recur all over the game. Each is drawn about the origin unless it says otherwise."""

import math
import random

from kit.canvas import join
from kit.effects import around, both_sides, clipped, put
from kit.fills import cylinder, gradient, matte, metal, tiled
from kit.outlines import (
    arc,
    circle,
    curve,
    ellipse,
    heart_outline,
    leaf_outline,
    moved,
    polar,
    polygon,
    rect,
    scallop,
    spread,
    star_outline,
)
from kit.paint import ball, box, dot, flat, gleam, glint, glow, merged, solid, stroke, tube
from kit.palette import DARK_WOOD, GOLD, INK, LEAF, PINK, RED, SKY, WHITE, WOOD, light, mix, shade, vary


def star(radius, colour=GOLD):
    heart = flat(star_outline(radius * 0.6), light(colour, 0.5), 0.6)
    return solid(star_outline(radius), colour, heart, line=min(radius * 0.1, 3.5)) + glint(
        -radius * 0.14, -radius * 0.3, radius * 0.14
    )


def heart(radius, colour="#FF5470"):
    return solid(heart_outline(radius), colour, line=min(radius * 0.12, 3.5)) + glint(
        -radius * 0.48, -radius * 0.48, radius * 0.2
    )


def sparkle(radius, colour=WHITE):
    rays = moved("M0-100Q12-12 100 0Q12 12 0 100Q-12 12-100 0Q-12-12 0-100z", scale=radius / 100)
    return glow(0, 0, radius * 0.75, radius * 0.75, colour, 0.55) + flat(rays, colour)


def blossom(radius, colour=PINK, centre=GOLD):
    """A plum blossom."""
    stamens = around(
        5,
        0,
        stroke(f"M0 0v{-radius * 0.42}", shade(colour, 0.3), radius * 0.05),
        dot(0, -radius * 0.46, radius * 0.06, radius * 0.06, centre),
        start=36,
    )
    petals = solid(
        scallop(radius * 0.62, count=5, bulge=0.5),
        colour,
        glow(0, 0, radius * 0.8, radius * 0.8),
        line=min(radius * 0.08, 2.5),
        depth=0,
        ink=shade(colour, 0.35),
    )
    return petals + stamens + dot(0, 0, radius * 0.17, radius * 0.17, centre)


def leaf(length, colour=LEAF, slimness=0.5):
    """It points up from the origin."""
    vein = stroke(f"M0 0V{-length * 0.8}", light(colour, 0.45), max(length * 0.03, 1.2))
    return solid(leaf_outline(length, length * slimness), colour, vein, line=min(length * 0.05, 2.5), depth=0)


def spiral(radius, turns=1.6):
    """An outline that winds out from the origin and ends at the bottom."""
    return curve(polar(90 - 360 * turns * (1 - t), radius * (0.12 + 0.88 * t)) for t in spread(0, 1, int(turns * 10)))


def cloud(width=160, colour=WHITE, ink=None):
    """A curled cloud of good fortune."""
    ink = ink or mix(shade(colour, 0.15), SKY, 0.35)
    puffs = [circle(-46, 6, 24), circle(-8, -10, 34), circle(34, 4, 26), rect(-80, 10, 160, 24, 12)]
    curls = [put(x, y, stroke(spiral(r, 1.3), ink, 2.5)) for x, y, r in ((-8, -8, 21), (-47, 9, 12), (36, 7, 14))]
    return put(
        0,
        0,
        merged(
            puffs, colour, curls, finish=gradient(colour, (0.55, colour), mix(colour, ink, 0.45)), line=2.5, ink=ink
        ),
        scale=width / 160,
    )


def tassel(length=50, colour=GOLD):
    """It hangs from the origin."""
    threads = stroke("M-3 22L-5 50M3 22L5 50", shade(colour, 0.3), 1.3)
    skirt = solid("M-5 16h10L10 48Q0 53-10 48z", colour, threads, finish=cylinder, line=2)
    return put(0, 0, stroke("M0 0v12", shade(RED), 2.5), skirt, ball(0, 13, 6, RED, line=2), scale=length / 50)


def lantern(radius=50, colour=RED, cord=60, alight=True):
    """A paper lantern on a cord of this length; its tassel ends 1.95 radii below its centre."""
    ribs = [stroke(ellipse(0, 0, rx, 41), shade(colour, 0.3), 1.8, 0.7) for rx in (13, 34)]
    candle = alight and glow(0, 4, 42, 38, "#FFE27A", 0.85)
    caps = [box(-20, y, 40, 12, 4, GOLD, finish=metal, line=2.5) for y in (-47, 35)]
    body = (
        put(0, 46, tassel()),
        solid(ellipse(0, 0, 50, 41), colour, candle, ribs, line=3),
        caps,
        gleam(arc(0, 0, 41, 32, 195, 232), 4.5),
    )
    return stroke(f"M0 0V{-radius * 0.9 - cord}", shade(DARK_WOOD, 0.4), 3) + put(0, 0, body, scale=radius / 50)


def smile(size=40, colour=INK):
    """A small happy face for a prop, this wide."""
    eye = dot(12, -3, 3.2, 4, colour), dot(11, -4.5, 1.2, 1.2, WHITE), dot(17, 4, 4.5, 2.8, "#FF7F86", 0.6)
    return put(0, 0, both_sides(eye), stroke("M-5 3q5 6 10 0", colour, 2), scale=size / 40)


def sunburst(radius, colour=WHITE, rays=14, opacity=0.3):
    ray = polygon([(0, 0), polar(-90 - 90 / rays, radius), polar(-90 + 90 / rays, radius)])
    return around(rays, 0, flat(ray, gradient((0, colour, 0), (0.7, colour, 1)), opacity))


def wave_fill(colour, ink, size=40):
    """A fill of overlapping fish-scale waves."""
    scale = dot(0, 0, size / 2, size / 2, colour) + join(
        stroke(circle(0, 0, size * r), ink, size * 0.04) for r in (0.48, 0.33, 0.18)
    )
    return tiled(
        size,
        size / 2,
        (put(size * (column + row % 2 / 2), row * size / 4, scale) for row in range(-1, 5) for column in (-1, 0, 1)),
    )


def wood_grain(seed, left, top, width, height, colour=WOOD):
    """Level grain and a few knots, as the decoration of a wooden solid."""
    rng = random.Random(seed)
    marks = []
    for _ in range(max(int(width * height / 4500), 3)):
        x, y, length = (
            left + rng.uniform(-0.2, 0.9) * width,
            top + rng.uniform(0.06, 0.94) * height,
            rng.uniform(0.2, 0.5) * width,
        )
        line = curve((x + dx, y + rng.uniform(-3, 3)) for dx in spread(0, length, 4))
        marks.append(
            stroke(
                line,
                rng.choice((shade(colour, 0.3), shade(colour, 0.3), light(colour, 0.6))),
                rng.choice((1.5, 2, 3)),
                0.24,
            )
        )
    for _ in range(int(width * height / 90000 + rng.random() * 0.6)):
        x, y = left + rng.uniform(0.1, 0.9) * width, top + rng.uniform(0.3, 0.7) * height
        marks += [stroke(ellipse(x, y, r * 2.8, r), shade(colour, 0.3), 2, 0.24) for r in (3, 8)]
    return join(marks)


def planks(left, top, width, height, colour=WOOD, board=120, seed=0):
    """A rectangle of level boards."""
    rng = random.Random(seed)
    boards = []
    for y in range(int(top), int(top + height), board):
        tone = vary(colour, rng, 0.08)
        boards += [
            flat(rect(left, y, width, board + 1), gradient(light(tone, 0.1), tone)),
            wood_grain(rng.random(), left, y, width, board, tone),
            stroke(f"M{left} {y}h{width}", shade(colour, 0.35), 3, 0.55),
            stroke(f"M{left} {y + 3}h{width}", light(colour, 0.6), 2, 0.5),
        ]
    return clipped(rect(left, top, width, height), boards)


def plaque(width, height, colour=RED, frame=GOLD):
    """A framed signboard or panel."""
    radius = min(height * 0.28, 34)
    return join(
        box(-width / 2, -height / 2, width, height, radius, frame, finish=matte, depth=4),
        box(
            11 - width / 2,
            11 - height / 2,
            width - 22,
            height - 22,
            radius - 8,
            colour,
            finish=matte,
            line=2.5,
            depth=0,
            ink=shade(frame, 0.5),
        ),
    )


def arrow(points, colour=GOLD, width=16):
    """A fat arrow that curves through the points and has its head on the last."""
    (x0, y0), (x1, y1) = points[-2:]
    head = moved(
        polygon([(1.5, 0), (-0.3, 1.3), (-0.3, -1.3)], 0.35), x1, y1, math.degrees(math.atan2(y1 - y0, x1 - x0)), width
    )
    line, ink = curve(points), shade(colour, 0.62)
    return join(stroke(head, ink, 6), tube(line, colour, width, 3), flat(head, colour))
