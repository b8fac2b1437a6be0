"""Outlines: SVG path data, to be painted by kit.paint. Add two outlines with + to make one.

Angles are in degrees, clockwise from three o'clock; y points down.
"""

import functools
import math
import random

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path


class _OpenPathPen(SVGPathPen):
    def _endPath(self):
        """Leaves an open line open; some versions of fontTools close it."""
        self._lastCommand = self._lastX = self._lastY = None


def _pairs(*points):
    return " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polar(angle, rx, ry=None):
    """The point at this angle on a circle or an ellipse around the origin."""
    return rx * math.cos(math.radians(angle)), (rx if ry is None else ry) * math.sin(math.radians(angle))


def between(first, second, amount):
    """The point that lies this share of the way from the first point to the second."""
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def spread(first, last, count):
    """Evenly spaced numbers, both ends included."""
    return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]


def ellipse(x, y, rx, ry):
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 0 1 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 0 1 {-2 * rx:.2f} 0z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(left, top, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    if r <= 0:
        return f"M{left} {top}h{width}v{height}h{-width}z"
    across, down, corner = round(width - 2 * r, 2), round(height - 2 * r, 2), f"a{r} {r} 0 0 1 "
    return (
        f"M{left + r} {top}h{across}{corner}{r} {r}v{down}{corner}{-r} {r}"
        f"h{-across}{corner}{-r} {-r}v{-down}{corner}{r} {-r}z"
    )


def arc(x, y, rx, ry, start, end):
    """An open piece of an ellipse: 0 to 180 is its near half, 200 to 250 is where it gleams."""
    (x0, y0), (x1, y1) = polar(start, rx, ry), polar(end, rx, ry)
    flags = f"{int(abs(end - start) > 180)} {int(end > start)}"
    return f"M{_pairs((x + x0, y + y0))}A{rx:.2f} {ry:.2f} 0 {flags} {_pairs((x + x1, y + y1))}"


def polyline(points):
    return "M" + "L".join(_pairs(point) for point in points)


def polygon(points, rounding=0):
    """A closed outline whose corners are rounded over this distance."""
    points = list(points)
    corners = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, p, min(rounding / (math.dist(corner, p) or 1), 0.5)) for p in (before, after))
        corners.append(f"{_pairs(start)}Q{_pairs(corner, end)}")
    return "M" + "L".join(corners) + "z"


def curve(points, closed=False):
    """A smooth line through the points. Give a point twice for a corner."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    data = "M" + _pairs(points[0])
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        if b != c:
            leaving = [b[i] + (c[i] - a[i]) / 6 * (a != b) for i in (0, 1)]
            arriving = [c[i] - (d[i] - b[i]) / 6 * (c != d) for i in (0, 1)]
            data += "C" + _pairs(leaving, arriving, c)
    return data + ("z" if closed else "")


def smooth(points):
    """A smooth closed outline through the points. Give a point twice for a corner."""
    return curve(points, closed=True)


def mirrored(points):
    """The points of a symmetrical shape, from those of its right side, top to bottom."""
    return list(points) + [(-x, y) for x, y in reversed(points) if x != 0]


def blob(seed, rx, ry=None, wobble=0.14, lobes=8):
    """An irregular round outline about the origin: dough, a puddle, a nugget. The seed may be a random generator."""
    rng = seed if isinstance(seed, random.Random) else random.Random(seed)
    start = rng.uniform(0, 360)
    reach = [1 + rng.uniform(-wobble, wobble) for _ in range(lobes)]
    halfway = [(here + after) / 2 for here, after in zip(reach, reach[1:] + reach[:1])]
    radii = [radius for pair in zip(reach, halfway) for radius in pair]
    softened = [(radii[i - 2] + 4 * radii[i - 1] + radii[i]) / 6 for i in range(2 * lobes)]
    return smooth(
        polar(start + 180 * i / lobes, rx * r, (rx if ry is None else ry) * r) for i, r in enumerate(softened)
    )


def scallop(rx, ry=None, count=12, bulge=0.6):
    """An ellipse about the origin with a frilled edge; a bulge of 0.5 makes half circles, more makes them flatter."""
    points = [polar(360 * i / count - 90, rx, ry) for i in range(count + 1)]
    radii = [math.dist(a, b) * bulge for a, b in zip(points, points[1:])]
    return (
        "M"
        + _pairs(points[0])
        + "".join(f"A{r:.2f} {r:.2f} 0 0 1 {_pairs(p)}" for r, p in zip(radii, points[1:]))
        + "z"
    )


def ribbon(points, widths):
    """A closed outline along a line of points, with a width at each: a stream, a tail, a lock of hair."""
    points = list(points)
    left, right = [], []
    for before, (x, y), after, width in zip(points[:1] + points, points, points[1:] + points[-1:], widths):
        dx, dy = polar(math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])) + 90, width / 2)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return smooth(left + right[::-1])


def star_outline(radius, points=5, waist=0.54, rounding=0.2):
    corners = [polar(180 * i / points - 90, radius * (waist if i % 2 else 1)) for i in range(2 * points)]
    return polygon(corners, radius * rounding)


def heart_outline(radius):
    heart = "M0-48C18-98 100-92 100-24C100 26 44 62 8 88Q0 93-8 88C-44 62-100 26-100-24C-100-92-18-98 0-48z"
    return moved(heart, scale=radius / 100)


def drop_outline(radius):
    """A drop with its point up and the centre of its round end at the origin."""
    return moved("M0-190C30-120 100-70 100 0A100 100 0 0 1-100 0C-100-70-30-120 0-190z", scale=radius / 100)


def leaf_outline(length, width):
    """A leaf that points up from the origin."""
    return moved("M0 0C-72-22-60-72 0-100C60-72 72-22 0 0z", scale=(width / 100, length / 100))


def moved(outline, x=0, y=0, turn=0, scale=1):
    """The outline scaled (by a number or a pair), turned and moved. Unlike put(), it leaves light and line alone."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = polar(turn, 1)
    pen = _OpenPathPen(None, lambda number: f"{number:.2f}")
    parse_path(outline, TransformPen(pen, (sx * cos, sx * sin, -sy * sin, sy * cos, x, y)))
    return pen.getCommands()


@functools.lru_cache(maxsize=4096)
def bounds(outline):
    """Left, top, right and bottom."""
    pen = BoundsPen(None)
    parse_path(outline, pen)
    return pen.bounds
