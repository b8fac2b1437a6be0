"""Glossy buttons, and the white signs that stand on them."""

from kit.canvas import join
from kit.effects import put
from kit.fills import gradient, radial
from kit.outlines import arc, circle, ellipse, polygon, rect, star_outline
from kit.paint import flat, gleam, shadow, solid, stroke
from kit.palette import GOLD, WHITE, edge, light, shade

# Each sign is (outline to fill, outline to draw as a fat line), and fits a button of radius 50.
SIGNS = {
    "home": ("M-21 0L0-20L21 0h-6v18h-8v-12h-14v12h-8v-18z", ""),
    "next": ("M-18-6h18v-12l20 18-20 18v-12h-18z", ""),
    "back": ("M18-6h-18v-12l-20 18 20 18v-12h18z", ""),
    "play": (polygon([(-11, -19), (22, 0), (-11, 19)], 4), ""),
    "skip": ("M-19-13L-3 0L-19 13zM-1-13L15 0L-1 13zM18-13h2v26h-2z", ""),
    "yes": ("", "M-17 1L-5 14L18-13"),
    "no": ("", "M-14-14L14 14M14-14L-14 14"),
    "plus": ("", "M-16 0h32M0-16v32"),
    "again": ("M21-19v17h-17z", arc(0, 1, 16, 16, 35, 315)),
    "star": (star_outline(23, rounding=0.1), ""),
}


def sign(name, colour):
    """One of SIGNS, embossed for a button of this colour."""
    filled, line = SIGNS[name]

    def layer(tone, grow):
        return join(
            filled and flat(filled, tone) + stroke(filled, tone, 4 + grow), line and stroke(line, tone, 10 + grow)
        )

    return put(0.5, 2, layer(shade(colour, 0.4), 4)) + layer(shade(colour, 0.35), 3.5) + layer(WHITE, 0)


def _glossy(outer, inner, gloss, colour, rim):
    face = radial(light(colour, 0.35), (0.55, colour), shade(colour, 0.2), centre=(0.55, 0.9), radius=0.95)
    sheen = flat(gloss, gradient((0, WHITE, 0.7), (1, WHITE, 0.08)))
    return solid(
        outer, rim, finish=gradient(light(rim, 0.7), rim, shade(rim, 0.15), angle=65), line=3, depth=0
    ) + solid(inner, colour, sheen, finish=face, line=2.5, depth=0, ink=edge(colour))


def button(colour, face, radius=48, rim=GOLD):
    """A round button whose face is the name of a sign, or a drawing for a radius of 50. Its canvas is 2.2 radii."""
    return put(
        0,
        0,
        shadow(1, 3, 52, 52, 0.6),
        _glossy(circle(0, 0, 49), circle(0, 0, 40), ellipse(-3, -19, 28, 18), colour, rim),
        gleam(arc(0, 0, 44.6, 44.6, 200, 250), 2.5, 0.9),
        sign(face, colour) if isinstance(face, str) and face in SIGNS else face,
        scale=radius / 50,
    )


def pill(width, height, colour, *face, rim=GOLD):
    """A long button."""
    left, top = -width / 2, -height / 2
    outer, inner = (rect(left + inset, top + inset, width - 2 * inset, height - 2 * inset, height) for inset in (0, 9))
    gloss = rect(left + height * 0.3, top + 13, width - height * 0.6, height * 0.34, height)
    return join(_glossy(outer, inner, gloss, colour, rim), face)
