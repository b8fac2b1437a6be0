"""Placing, clipping and filtering whole drawings."""

from kit.canvas import define, join
from kit.outlines import polar
from kit.palette import INK, WHITE

_EVERYWHERE = 'x="-2000" y="-2000" width="4000" height="4000"'


def _group(attributes, parts):
    return f"<g {attributes}>{join(parts)}</g>"


def _filtered(primitives, parts):
    name = define("filter", f'filterUnits="userSpaceOnUse" {_EVERYWHERE}', primitives)
    return _group(f'filter="{name}"', parts)


def put(x, y, *parts, turn=0, scale=1, opacity=1):
    """The drawings scaled (by a number or a pair; (-1, 1) mirrors), turned clockwise, and moved to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({sx:.4f} {sy:.4f})"
    return _group(f'transform="{transform}" opacity="{opacity:.3f}"', parts)


def faded(opacity, *parts):
    return _group(f'opacity="{opacity:.3f}"', parts)


def both_sides(*parts):
    """The drawings and their mirror image about x = 0."""
    drawing = join(parts)
    return drawing + put(0, 0, drawing, scale=(-1, 1))


def around(count, radius, *parts, start=0):
    """Copies on a circle about the origin, the first at the top, each with its top turned outwards."""
    drawing = join(parts)
    turns = [start + 360 * i / count for i in range(count)]
    return join(put(*polar(turn - 90, radius), drawing, turn=turn) for turn in turns)


def on_screen(*parts):
    """For a centred full-screen picture: the origin moves to the top left of the 640 x 960 design area."""
    return put(-320, -480, parts)


def clipped(outline, *parts):
    """What lies inside the outline."""
    name = define("clipPath", "", f'<path d="{outline}"/>')
    return _group(f'clip-path="{name}"', parts)


def masked(mask, *parts):
    """What lies under the white of another drawing; its greys and transparency fade."""
    name = define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', mask)
    return _group(f'mask="{name}"', parts)


def without(outline, *parts):
    """What lies outside the outline: a hole, a bite."""
    return masked(f'<rect {_EVERYWHERE} fill="#FFF"/><path d="{outline}"/>', parts)


def blurred(radius, *parts):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def tinted(colour, amount, *parts):
    """The drawings washed with a colour: browned, sauced, or at amount 1 a silhouette."""
    wash = (
        f'<feFlood flood-color="{colour}" flood-opacity="{amount}"/><feComposite in2="SourceGraphic" operator="atop"/>'
    )
    return _filtered(wash, parts)


def _backed(shape, colour, opacity, parts):
    return _filtered(
        f'{shape}<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        parts,
    )


def with_shadow(*parts, offset=(3, 6), blur=4, opacity=0.3, colour=INK):
    """The drawings over a soft shadow of their own shape."""
    dx, dy = offset
    shape = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dx="{dx}" dy="{dy}" result="shape"/>'
    return _backed(shape, colour, opacity, parts)


def with_border(*parts, width=5, colour=WHITE):
    """The drawings with one border around them all, like a sticker."""
    shape = (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 1.5:.2f}"/><feComponentTransfer result="shape">'
        f'<feFuncA type="linear" slope="{width * 4}" intercept="{0.5 - width * 0.27:.2f}"/></feComponentTransfer>'
    )
    return _backed(shape, colour, 1, parts)
