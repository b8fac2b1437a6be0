"""Food is many small pieces with seeded variation.

A piece is a function that takes a random generator and draws one bit of food at the origin. scatter(), heap() and
falling() place many of them and turn each at random, unless it is marked upright.
"""

import math
import random

from kit.canvas import join
from kit.effects import put
from kit.fills import lit, matte, radial
from kit.outlines import arc, blob, curve, ellipse, leaf_outline, moved, polar, polygon, smooth, spread
from kit.paint import dot, flat, gleam, glint, glow, oval, solid, stroke, tube
from kit.palette import CARROT, LEAF, NOODLE, RICE, light, shade, vary

_GOLDEN_ANGLE = 137.508


def upright(piece):
    """Marks a piece that is never turned, so that its highlight stays at the top left."""
    piece.is_upright = True
    return piece


def any_of(*pieces):
    """A piece that is one of these, at random."""
    return upright(lambda rng: place(0, 0, rng.choice(pieces), rng))


def place(x, y, piece, rng, scale=1):
    """One piece at (x, y), a little larger or smaller than the next."""
    turn = 0 if hasattr(piece, "is_upright") else rng.uniform(0, 360)
    return put(x, y, piece(rng), turn=turn, scale=scale * rng.uniform(0.9, 1.1))


def spots(seed, count, rx, ry=None, jitter=0.3):
    """Points spread evenly over an ellipse about the origin, from far to near."""
    rng = random.Random(seed)
    start, stray = rng.uniform(0, 360), jitter * 1.8 / math.sqrt(max(count, 1))
    disc = [polar(start + i * _GOLDEN_ANGLE, math.sqrt((i + 0.5) / count)) for i in range(count)]
    ry = rx if ry is None else ry
    points = [((x + rng.uniform(-stray, stray)) * rx, (y + rng.uniform(-stray, stray)) * ry) for x, y in disc]
    return sorted(points, key=lambda point: point[1])


def scatter(seed, count, piece, rx, ry=None, scale=1, jitter=0.3):
    """Pieces spread over an ellipse about the origin, the nearer on top."""
    rng = random.Random(seed)
    return join(place(x, y, piece, rng, scale) for x, y in spots(seed, count, rx, ry, jitter))


def mound_outline(rx, ry, height):
    """An ellipse on the table with a hill on it whose top is at y = -height."""
    hill = moved("M-100 0C-100-40-45-100 0-100S100-40 100 0", scale=(rx / 100, max(height, ry) / 100))
    return f"{hill}A{rx} {ry} 0 0 1 {-rx} 0z"


def heap(seed, count, piece, colour, rx, ry=None, height=0, scale=1):
    """A pile with no gaps: pieces in two layers on a bed of their colour. With rx alone it is seen from above."""
    rng = random.Random(seed)
    ry = rx if ry is None else ry
    rise = max(height - ry, 0)

    def layer(name, count):
        for x, y in spots(f"{seed} {name}", count, rx, ry + rise / 2):
            yield place(x, y - rise / 2 * max(1 - (x / rx) ** 2, 0), piece, rng, scale)

    bed = mound_outline(rx * 0.96, ry * 0.96, height * 0.96) if rise else ellipse(0, 0, rx * 0.96, ry * 0.96)
    dusk = radial((0.5, shade(colour, 0.45), 0), (1, shade(colour, 0.45), 0.22), centre=(0.36, 0.3), radius=0.75)
    return join(
        flat(bed, shade(colour, 0.25)),
        layer("under", count // 2),
        flat(bed, shade(colour, 0.4), 0.14),
        layer("over", count - count // 2),
        flat(bed, dusk),
    )


def powder(seed, colour, rx, ry, height):
    """A soft hill of flour, sugar, salt or spice."""
    speckles = put(
        0,
        (ry - height) / 2,
        scatter(seed, int(rx * 1.4), speck(shade(colour, 0.16), 1.3), rx, (ry + height) / 2, jitter=0.7),
    )
    slope = gleam(
        curve([(-rx * 0.58, -height * 0.4), (-rx * 0.36, -height * 0.7), (-rx * 0.12, -height * 0.84)]), rx * 0.06, 0.5
    )
    return solid(mound_outline(rx, ry, height), colour, speckles, slope, line=2, ink=shade(colour, 0.3))


def noodles(seed, rx, ry=None, colour=NOODLE, width=9, count=60, wave=0):
    """A tangle of noodles that fills an ellipse. They lie in swirled bundles; wave (0 to 4) makes them curly."""
    rng = random.Random(seed)
    squash = (rx if ry is None else ry) / rx

    def bundle(x, y, radius, start, sweep):
        for lane in range(3):
            r = radius - lane * (width + 1.5)
            steps = max(int(math.radians(sweep) * abs(r) / 11), 5)
            offsets = [
                polar(a + lane * 9, r + wave * (-1) ** i) for i, a in enumerate(spread(start, start + sweep, steps))
            ]
            line = curve((x + dx, (y + dy) * squash) for dx, dy in offsets)
            yield put(1, 2.5, stroke(line, shade(colour, 0.6), width + 4, 0.18))
            yield tube(line, vary(colour, rng), width, 1.4, shade(colour, 0.42))

    centres = spots(seed, count // 3, rx * 0.62)
    centres.sort(key=lambda point: -math.hypot(*point))
    drawing = [dot(0, 0, rx * 0.93, rx * 0.93 * squash, shade(colour, 0.34))]
    drawing += [bundle(0, 0, rx * share - width / 2, rng.uniform(0, 360), 340) for share in (0.98, 0.8, 0.6)]
    for x, y in centres:
        radius = min(rx * rng.uniform(0.34, 0.55), rx - math.hypot(x, y))
        drawing.append(
            bundle(x, y, radius, math.degrees(math.atan2(y, x)) - rng.uniform(60, 170), rng.uniform(190, 270))
        )
    return join(drawing)


def grain(colour=RICE, length=19, width=9):
    def piece(rng):
        paint = f'fill="{vary(colour, rng, 0.2)}" stroke="{shade(colour, 0.27)}" stroke-width="1.2"'
        body = f'<ellipse rx="{length / 2}" ry="{width / 2}" {paint}/>'
        return body + gleam(f"M{-length * 0.22:.1f} {-width * 0.14:.1f}h{length * 0.34:.1f}", width * 0.24, 0.6)

    return piece


def speck(colour, radius=2):
    """A grain of pepper, salt or sugar."""
    return lambda rng: dot(0, 0, radius * rng.uniform(0.7, 1.4), radius * 0.8, vary(colour, rng, 0.3))


def pea(colour=LEAF, radius=9):
    """Anything small, round and shiny."""
    return upright(
        lambda rng: oval(0, 0, radius, radius, vary(colour, rng), line=1.8)
        + glint(-radius * 0.25, -radius * 0.4, radius * 0.3)
    )


def cube(colour=CARROT, size=20):
    """A die of carrot, ham or pineapple, showing three faces."""

    def piece(rng):
        tone, turn = vary(colour, rng), rng.uniform(-28, 28)
        corners = [(-0.55, -0.25), (-0.25, -0.55), (0.55, -0.55), (0.55, 0.25), (0.25, 0.55), (-0.55, 0.55)]
        corners = [((x + rng.uniform(-0.04, 0.04)) * size, (y + rng.uniform(-0.04, 0.04)) * size) for x, y in corners]
        (left, back_left, back_right, far_foot, near_foot, _), right = corners, (size * 0.25, -size * 0.25)
        faces = [
            flat(polygon([back_left, back_right, right, left], size * 0.1), light(tone, 0.42)),
            flat(polygon([right, back_right, far_foot, near_foot], size * 0.1), shade(tone, 0.2)),
        ]
        outline = polygon(corners, size * 0.16)
        return put(0, 0, flat(outline, tone), faces, stroke(outline, shade(colour, 0.5), 1.7), turn=turn)

    return upright(piece)


def chunk(colour, radius=14, wobble=0.22):
    """An irregular lump: scrambled egg, meat, a crumb."""

    def piece(rng):
        outline = blob(rng, radius, radius * 0.82, wobble)
        shine = gleam(arc(0, 0, radius * 0.5, radius * 0.42, 205, 265), radius * 0.17, 0.6)
        return solid(outline, vary(colour, rng), shine, line=1.8, ink=shade(colour, 0.5))

    return upright(piece)


def round_slice(skin, flesh, radius=18, seeds=None):
    """A slice of cucumber, sausage or tomato; seeds is their colour."""

    def piece(rng):
        pips = seeds and [
            put(*polar(a, radius * 0.42), dot(0, 0, radius * 0.16, radius * 0.08, seeds), turn=a)
            for a in range(0, 360, 60)
        ]
        return join(
            oval(0, 0, radius, radius * 0.92, skin, line=1.8, depth=0),
            dot(0, 0, radius * 0.8, radius * 0.73, lit(vary(flesh, rng))),
            pips,
        )

    return piece


def ring(colour=LEAF, radius=8):
    """A ring of spring onion or chilli."""
    return lambda rng: tube(
        ellipse(0, 0, radius, radius * rng.uniform(0.65, 0.95)), vary(colour, rng, 0.3), radius * 0.5, 1.3
    )


def strip(colour, length=40, width=9):
    """A bent strip of pepper or onion, a sprout, a short noodle."""
    return lambda rng: tube(
        f"M{-length / 2} 0q{length / 2} {length * rng.uniform(0.1, 0.45):.1f} {length} 0", vary(colour, rng), width, 1.6
    )


def herb(colour=LEAF, length=30):
    """A small veined leaf."""

    def piece(rng):
        veins = moved("M0-6V-80M0-28l-20-16M0-28l20-16M0-52l-14-13M0-52l14-13", scale=length / 100)
        blade = solid(
            leaf_outline(length, length * 0.66),
            vary(colour, rng),
            stroke(veins, light(colour, 0.5), length * 0.04),
            finish=matte,
            line=1.8,
            depth=0,
        )
        return put(0, length / 2, blade)

    return piece


def shrimp(size=1):
    """A cooked shrimp, about 56 across at size 1."""
    body = smooth(
        [
            (-12, 14),
            (-26, 6),
            (-25, -13),
            (-8, -26),
            (13, -23),
            (26, -7),
            (24, 12),
            (16, 19),
            (12, 12),
            (13, -2),
            (5, -9),
            (-5, -7),
            (-7, 3),
        ]
    )
    bands = "M-28-5Q-16-8-6-1M-18-23Q-9-18-4-6M3-28Q6-18 3-8M22-18Q18-9 10-5M28 3Q20 5 12 2"
    tail = [solid(moved(leaf_outline(19, 12), 18, 14, turn), "#F2512E", line=1.8) for turn in (-112, -158)]
    belly = glow(2, 0, 19, 17, "#FFF0E2", 1)
    drawing = join(
        tail,
        solid(body, "#FF8A5C", belly, stroke(bands, "#FFE9DA", 2.4), line=2, depth=0),
        gleam("M-19-10q3-7 10-10", 2.5, 0.8),
    )
    return lambda rng: put(0, 0, drawing, scale=size)
