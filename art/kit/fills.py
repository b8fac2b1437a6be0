"""Gradients, and the finishes that solid() takes: each turns a colour into a fill that is lit from the top left."""

from kit.canvas import define
from kit.outlines import polar, spread
from kit.palette import WHITE, light, shade


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    for even, stop in zip(spread(0, 1, len(stops)), stops):
        offset, colour, opacity = (even, stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        yield f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'


def gradient(*stops, angle=90):
    """A straight gradient across a shape: downwards, or to the right at angle 0."""
    dx, dy = polar(angle, 0.5)
    ends = f'x1="{0.5 - dx:.3f}" y1="{0.5 - dy:.3f}" x2="{0.5 + dx:.3f}" y2="{0.5 + dy:.3f}"'
    return define("linearGradient", ends, _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A round gradient; its centre and radius are shares of the shape's size."""
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def tiled(width, height, *parts):
    """A fill that repeats a drawing made between (0, 0) and (width, height)."""
    return define("pattern", f'width="{width}" height="{height}" patternUnits="userSpaceOnUse"', parts)


def lit(colour):
    """Anything round."""
    return radial(light(colour, 0.36), (0.5, colour), shade(colour, 0.13), centre=(0.32, 0.24), radius=0.88)


def hollow(colour):
    """The inside of a vessel, darkest under its lit rim."""
    return radial(light(colour, 0.14), (0.45, colour), shade(colour, 0.3), centre=(0.6, 0.72), radius=0.8)


def matte(colour):
    """Anything flat: a board, a wall, paper."""
    return gradient(light(colour, 0.18), colour, shade(colour, 0.07), angle=70)


def cylinder(colour):
    """Anything upright and round: a jar, a pillar."""
    stops = (0, colour), (0.22, light(colour, 0.4)), (0.55, colour), (0.9, shade(colour, 0.2)), (1, shade(colour, 0.12))
    return gradient(*stops, angle=0)


def roller(colour):
    """A cylinder that lies on its side: a rolling pin, a beam."""
    return gradient((0, light(colour, 0.1)), (0.22, light(colour, 0.4)), (0.55, colour), (1, shade(colour, 0.22)))


def metal(colour):
    dark, bright = shade(colour, 0.22), light(colour, 0.75)
    stops = (
        (0, colour),
        (0.16, bright),
        (0.3, bright),
        (0.4, colour),
        (0.68, dark),
        (0.84, light(colour, 0.3)),
        (1, dark),
    )
    return gradient(*stops, angle=0)


def glass(colour):
    """See-through: draw it over what it holds."""
    return gradient((0, colour, 0.7), (0.2, WHITE, 0.3), (0.65, colour, 0.2), (1, shade(colour, 0.15), 0.65), angle=0)
