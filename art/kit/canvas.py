"""Turns drawings into picture files.

A drawing is a piece of SVG text, or any nesting of lists, tuples and generators of drawings; None draws nothing.
"""

import io
import re
import subprocess

from pipeline.cache import cached, digest
from pipeline.recipes import register

CENTRE, TOP_LEFT, TOP, BOTTOM = (0.5, 0.5), (0, 1), (0.5, 1), (0.5, 0)
FULL_SCREEN = (768, 1280)

_definitions = {}


def join(*parts):
    """The SVG text of drawings, the first at the back."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def define(tag, attributes, *content):
    """Defines a gradient, filter, mask or pattern and returns its url(); a picture carries those that it uses."""
    body = join(content)
    name = "d" + digest(tag, attributes, body)[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def _definitions_used_by(body):
    used, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    return "".join(used.values())


def render(drawing, size, anchor=CENTRE):
    """The PNG file of a drawing whose origin lies at the anchor."""
    width, height = size
    body = join(drawing)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{-width * anchor[0]} {-height * (1 - anchor[1])} {width} {height}" '
        'stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">'
        f"<defs>{_definitions_used_by(body)}</defs>{body}</svg>"
    ).encode()

    def convert():
        result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg, capture_output=True)
        if result.returncode != 0:
            raise ValueError(result.stderr.decode())
        return result.stdout

    return cached(("svg", digest(svg)), convert)


def _as_jpeg(png):
    from PIL import Image  # Slow to import, and few pictures need it.

    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    jpeg = io.BytesIO()
    flat = Image.alpha_composite(Image.new("RGBA", picture.size, "white"), picture)
    flat.convert("RGB").save(jpeg, "JPEG", quality=93, subsampling=0)
    return jpeg.getvalue()


def picture(name, size, draw=None, /, *args, anchor=CENTRE, **options):
    """Registers a PNG or JPEG asset of the given (width, height), drawn by draw(*args, **options).

    Without a function it is a decorator. The drawing's origin lies at the anchor, which is given as the game gives
    it: (0, 0) is the bottom left corner and (1, 1) the top right. In the drawing itself y points down.
    """

    def encode(drawing):
        png = render(drawing, size, anchor)
        return _as_jpeg(png) if name.endswith(".jpg") else png

    return register(name, encode, draw, args, options)
