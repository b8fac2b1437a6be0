"""Closed containers and hand tools. A container is centred on the origin, with its mouth at (0, -height / 2)."""

from kit.canvas import join
from kit.effects import clipped, put
from kit.fills import cylinder, hollow, matte, metal
from kit.outlines import arc, ellipse, mirrored, moved, polygon, rect
from kit.paint import box, dot, flat, gleam, oval, solid, stroke
from kit.palette import CREAM, DARK_WOOD, GLASS, RED, STEEL, light, shade


def _filled_glass(outline, width, surface_y, content, *texture):
    """A glass body that holds something up to surface_y."""
    filling = flat(rect(-width / 2, surface_y, width, 2000), cylinder(content)), dot(
        0, surface_y, width / 2, width * 0.07, light(content, 0.3)
    )
    return join(
        flat(outline, light(GLASS, 0.4), 0.75),
        clipped(
            outline,
            filling,
            clipped(rect(-width / 2, surface_y, width, 2000), texture),
            stroke(outline, light(GLASS, 0.5), 11, 0.85),
        ),
        solid(outline, GLASS, finish="none", depth=0),
    )


def _label(y, width, height, trim, emblem):
    frame = stroke(rect(5 - width / 2, y + 5 - height / 2, width - 10, height - 10, width * 0.16), trim, 2.5)
    return emblem and box(
        -width / 2, y - height / 2, width, height, width * 0.2, CREAM, frame, finish=matte, line=2.5, depth=0
    ) + put(0, y, emblem)


def bottle(width, height, content, cap=RED, emblem=None, level=0.7, trim=RED):
    """A glass bottle of liquid. With cap=None it is open; the emblem is a drawing for its label."""
    top, half, neck = -height / 2, width / 2, width * 0.18
    side = [(neck, top + 6), (neck, top + 6.1), (neck, top + height * 0.24), (half, top + height * 0.42), (half, -top)]
    outline = polygon(mirrored(side), width * 0.22)
    ridges = stroke(
        "".join(f"M{neck * x} {top + 5}v{height * 0.1 - 10}" for x in (-0.7, 0, 0.7)), shade(cap or GLASS), 2
    )
    return join(
        _filled_glass(outline, width, -top - height * level, content),
        _label(height * 0.2, width * 0.7, min(height * 0.34, width * 0.85), trim, emblem),
        gleam(moved("M-25-10Q-39-5-39 4v30", scale=(width / 100, height / 100)), width * 0.055),
        box(-neck - 5, top, 2 * neck + 10, height * 0.1, 6, cap, ridges, finish=cylinder, line=3)
        if cap
        else box(-neck - 4, top, 2 * neck + 8, 13, 6, GLASS, finish=cylinder, line=3),
    )


def jar(width, height, content, lid=RED, emblem=None, level=0.68, texture=None, trim=RED):
    """A glass jar. The texture is a drawing about the origin that shows in its content, such as a scatter."""
    top, half = -height / 2, width / 2
    outline = polygon(
        mirrored(
            [(half * 0.78, top + 8), (half * 0.78, top + height * 0.17), (half, top + height * 0.24), (half, -top)]
        ),
        width * 0.18,
    )
    return join(
        _filled_glass(outline, width, -top - height * level, content, texture),
        _label(height * 0.14, width * 0.6, min(height * 0.42, width * 0.6), trim, emblem),
        gleam(f"M{-half * 0.76} {top + height * 0.34}v{height * 0.45}", width * 0.055),
        box(-half * 0.88, top, width * 0.88, height * 0.16 if lid else 13, 7, lid or GLASS, finish=cylinder, line=3),
    )


def shaker(width, height, content, cap=STEEL, emblem=None, level=0.6, texture=None, trim=RED):
    """A shaker with a domed and pierced cap."""
    top, half, collar = -height / 2, width / 2, -height * 0.25
    outline = polygon(mirrored([(half * 0.66, collar - 8), (half, height * 0.3), (half * 0.92, -top)]), width * 0.2)
    holes = [
        dot(x * half, top + y * height, width * 0.03, width * 0.024, shade(cap, 0.75))
        for x, y in ((0, 0.05), (-0.28, 0.08), (0.28, 0.08), (-0.13, 0.125), (0.13, 0.125))
    ]
    dome = moved("M-35-25C-37-58 37-58 35-25z", scale=(width / 100, height / 100))
    return join(
        _filled_glass(outline, width, -top - height * level, content, texture),
        _label(height * 0.19, width * 0.54, width * 0.54, trim, emblem),
        gleam(f"M{-half * 0.52} {collar + height * 0.12}L{-half * 0.74} {height * 0.26}", width * 0.055),
        solid(dome, cap, holes, finish=metal, line=3, depth=0),
        box(-half * 0.78, collar - height * 0.05, width * 0.78, height * 0.08, 6, cap, finish=metal, line=3),
    )


def handle(length, width=34, colour=DARK_WOOD):
    """The grip of a tool, hanging down from the origin, with a ferrule and a hole."""
    grip = polygon(mirrored([(width * 0.4, 0), (width * 0.56, length)]), width * 0.55)
    return join(
        solid(
            grip, colour, gleam(f"M{-width * 0.18} {width}V{length - width * 1.2}", width * 0.15, 0.45), finish=cylinder
        ),
        oval(0, length - width * 0.6, width * 0.15, width * 0.15, shade(colour, 0.5), line=2),
        box(-width * 0.45, -2, width * 0.9, width * 0.55, 5, STEEL, finish=metal, line=3),
    )


def spoon(width=80, length=260, colour=STEEL):
    """A spoon with the centre of its bowl at the origin and its handle pointing down."""
    rx, ry = width / 2, width * 0.64
    stem = polygon(mirrored([(width * 0.09, 0), (width * 0.09, ry * 1.4), (width * 0.2, length - ry)]), width * 0.2)
    return join(
        solid(stem, colour, finish=cylinder, depth=0),
        oval(0, 0, rx, ry, light(colour, 0.2), depth=0, ink=shade(colour, 0.62)),
        solid(ellipse(0, 0, rx - 6, ry - 6), colour, finish=hollow, line=0),
        gleam(arc(0, 0, rx * 0.62, ry * 0.68, 10, 65), width * 0.06),
    )
