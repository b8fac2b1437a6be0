"""Painting outlines: lit and outlined solids, flat marks, lines, gleams and shadows."""

from kit.canvas import join
from kit.effects import clipped, put
from kit.fills import hollow, lit, radial
from kit.outlines import bounds, ellipse, rect
from kit.palette import INK, WHITE, edge, light, shade

LINE = 3.5
_SMALLEST_MODELLED = 20


def flat(outline, fill, opacity=1):
    """An outline filled with a plain colour or a gradient, with no line."""
    return f'<path d="{outline}" fill="{fill}" fill-opacity="{opacity}"/>'


def dot(x, y, rx, ry, fill, opacity=1):
    return flat(ellipse(x, y, rx, ry), fill, opacity)


def stroke(outline, colour, width=LINE, opacity=1, dash=None):
    """A line with round ends; dash is (on, off)."""
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    pen = f'stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"{dashes}'
    return f'<path d="{outline}" fill="none" {pen}/>'


def gleam(outline, width=6, opacity=0.65):
    return stroke(outline, WHITE, width, opacity)


def glint(x, y, radius, opacity=0.8):
    """The wet highlight of something round: a slanted spot and a speck."""
    spots = dot(0, 0, radius, radius * 0.55, WHITE, opacity), dot(
        -radius * 1.55, radius * 0.3, radius * 0.28, radius * 0.28, WHITE, opacity
    )
    return put(x, y, spots, turn=-35)


def glow(x, y, rx, ry, colour=WHITE, opacity=0.8):
    """A patch of colour that fades to nothing at its edge: light, a blush, a browned spot."""
    fade = radial((0, colour, 1), (0.3, colour, 0.8), (0.6, colour, 0.35), (0.8, colour, 0.1), (1, colour, 0))
    return dot(x, y, rx, ry, fade, opacity)


def shadow(x, y, rx, ry, opacity=0.32):
    """The soft shadow under something that rests on the table. It ends at rx and ry."""
    return dot(x, y, rx, ry, radial((0, INK, 1), (0.62, INK, 0.85), (0.85, INK, 0.25), (1, INK, 0)), opacity)


def _crescent(outline, dx, dy, colour, opacity):
    """What a copy of the outline, moved by (dx, dy), leaves uncovered."""
    outside = outline + rect(-3000, -3000, 6000, 6000)
    return put(dx, dy, f'<path d="{outside}" fill-rule="evenodd" fill="{colour}" fill-opacity="{opacity}"/>')


def _modelling(outline, colour, line, depth, sunken):
    if depth is None:
        left, top, right, bottom = bounds(outline)
        size = min(right - left, bottom - top)
        depth = min(size * 0.1, 14) if size >= _SMALLEST_MODELLED else 0
    if not depth:
        return ""
    dark, bright = depth + line / 2, min(depth * 0.4, 3.5) + line / 2
    if sunken:
        return _crescent(outline, dark * 0.6, dark, shade(colour, 0.45), 0.25)
    return _crescent(outline, -dark * 0.7, -dark, shade(colour, 0.42), 0.26) + _crescent(
        outline, bright * 0.7, bright, light(colour, 0.75), 0.55
    )


def solid(outline, colour, *decoration, finish=lit, line=LINE, depth=None, ink=None):
    """A shape in the house style: a gradient, a lit rim, a shaded side, and a line in a dark shade of its colour.

    The decoration is clipped to the shape and shaded with it. The finish is one of kit.fills or any fill, depth is
    the width of the shaded side (0 for none), and ink overrides the colour of the line.
    """
    inside = join(decoration, _modelling(outline, colour, line, depth, finish is hollow))
    return join(
        flat(outline, finish(colour) if callable(finish) else finish),
        inside and clipped(outline, inside),
        line and stroke(outline, ink or edge(colour), line),
    )


def oval(x, y, rx, ry, colour, *decoration, **style):
    return solid(ellipse(x, y, rx, ry), colour, *decoration, **style)


def ball(x, y, radius, colour, *decoration, **style):
    """A round solid with a glint."""
    return oval(x, y, radius, radius, colour, *decoration, **style) + glint(
        x - radius * 0.3, y - radius * 0.48, radius * 0.26
    )


def box(left, top, width, height, radius, colour, *decoration, **style):
    return solid(rect(left, top, width, height, radius), colour, *decoration, **style)


def merged(outlines, colour, *decoration, finish=lit, line=LINE, ink=None):
    """Overlapping outlines as one solid with one line around it. They must all run clockwise, as the kit's do."""
    outline = "".join(outlines)
    return stroke(outline, ink or edge(colour), 2 * line) + solid(
        outline, colour, *decoration, finish=finish, line=0, depth=0
    )


def tube(outline, colour, width, line=3, ink=None):
    """A line with a body: a handle, a wire, a noodle, an arm."""
    return join(
        line and stroke(outline, ink or edge(colour), width + 2 * line),
        stroke(outline, shade(colour, 0.13), width),
        put(-width * 0.07, -width * 0.1, stroke(outline, colour, width * 0.74)),
        put(-width * 0.14, -width * 0.19, stroke(outline, light(colour, 0.6), width * 0.22, 0.8)),
    )
