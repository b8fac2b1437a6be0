"""Lettering, drawn as outlines so that it does not depend on the fonts that a machine has configured."""

import functools
import math

from fontTools.pens.svgPathPen import SVGPathPen

from kit.canvas import join
from kit.effects import put
from kit.fills import gradient
from kit.outlines import moved, polar
from kit.paint import flat, stroke
from kit.palette import INK, WHITE, edge, light, shade

LATIN_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
CHINESE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
_BASELINE, _LINE_HEIGHT = 0.34, 1.15


@functools.cache
def _font(path):
    from fontTools.ttLib import TTFont  # Slow to import, and few pictures need it.

    font = TTFont(path, fontNumber=0)
    return font.getBestCmap(), font.getGlyphSet(), font["head"].unitsPerEm


def _glyph(character, size):
    """Its outline, centred on the origin, and its width."""
    names, glyphs, units = _font(LATIN_FONT if ord(character) in _font(LATIN_FONT)[0] else CHINESE_FONT)
    glyph, pen, scale = glyphs[names[ord(character)]], SVGPathPen(glyphs), size / units
    glyph.draw(pen)
    return moved(pen.getCommands(), -glyph.width * scale / 2, size * _BASELINE, 0, (scale, -scale)), glyph.width * scale


def text_outline(words, size, arch=0, spacing=0):
    """Centred lines of Latin or Chinese text. With an arch they bend over a circle of that radius."""
    outline, lines = "", words.split("\n")
    for row, line in enumerate(lines):
        glyphs = [_glyph(character, size) for character in line]
        x, y = -sum(width + spacing for _, width in glyphs) / 2, (row - (len(lines) - 1) / 2) * size * _LINE_HEIGHT
        for glyph, width in glyphs:
            centre = x + (width + spacing) / 2
            turn = math.degrees(centre / arch) if arch else 0
            dx, dy = polar(turn - 90, arch) if arch else (centre, 0)
            outline += moved(glyph, dx, y + dy + arch, turn)
            x += width + spacing
    return outline


def text(words, size, colour=INK, weight=0.02, **layout):
    """Plain text; the weight thickens it by a share of its size."""
    outline = text_outline(words, size, **layout)
    return flat(outline, colour) + stroke(outline, colour, size * weight)


def title(words, size, colour=WHITE, ink=None, border=None, arch=0):
    """Fat, outlined, raised lettering, with an outer border if its colour is given."""
    outline, ink = text_outline(words, size, arch, size * 0.06), ink or edge(colour)
    fill, lift = gradient(light(colour, 0.5), colour, shade(colour, 0.1)), size * 0.045

    def raised(tone, width):
        return put(0, lift, stroke(outline, tone, size * width)), stroke(outline, tone, size * width)

    return join(
        border and raised(border, 0.34), raised(ink, 0.19), stroke(outline, fill, size * 0.07), flat(outline, fill)
    )
