"""Layouts: trees of named parts that the game loads from a ".csb" file.

    layout(
        "ui/studio/stove.csb",
        sprite("pot", "res/pot.png", children=[sprite("water", "res/water.png", at=(0, 40), scale=0.2)]),
        sprite("hand", drawn("res/hand.png", (90, 120), hand, anchor=TOP), at=(120, -60)),
        button("start", "res/start.png", at=(0, -150)),
        animations={"guide": animation(1.5, {"hand": dict(y=wave(20))})},
    )

Every part takes at=(x, y), measured from its parent's anchor with y up; anchor; scale (a number or a pair); rotation
(clockwise); opacity (0 to 1); visible; z (below 0 lies under the parent; equals are drawn in order); and children.
"""

from kit.canvas import CENTRE, picture
from pipeline import json_file


class Drawn(str):
    """A picture's file name that remembers the anchor it was drawn around."""

    anchor = CENTRE


def drawn(name, size, draw, /, *args, anchor=CENTRE, **options):
    """Registers a picture as kit.picture does. A part that is given the result takes over its anchor."""
    picture(name, size, draw, *args, anchor=anchor, **options)
    file = Drawn(name)
    file.anchor = anchor
    return file


def part(kind, name, file=None, at=None, *, anchor=None, size=None, scale=None, children=(), **look):
    if unknown := look.keys() - {"rotation", "opacity", "visible", "z"}:
        raise TypeError(f"{name} has unknown options: {sorted(unknown)}")
    fields = {
        "type": kind,
        "name": name,
        "file": file,
        "position": at,
        "anchor": anchor or getattr(file, "anchor", None),
        "size": size,
        "scale": (scale, scale) if isinstance(scale, (int, float)) else scale,
        **look,
        "children": list(children) or None,
    }
    return {key: value for key, value in fields.items() if value is not None}


def node(name, at=None, **options):
    """A part that shows nothing: a group, or a place for the game to put things. It may have a size."""
    return part("node", name, None, at, **options)


def sprite(name, file, at=None, **options):
    return part("sprite", name, file, at, **options)


def button(name, file, at=None, **options):
    return part("button", name, file, at, **options)


def emitter(name, file, at=None, **options):
    """The particle system of a ".plist" file."""
    return part("particles", name, file, at, **options)


def _names(parts):
    return [name for each in parts for name in [each["name"], *_names(each.get("children", []))]]


def layout(name, *parts, animations=None, size=None):
    """Registers the file. With a size, the root's content is a box of that size around the origin."""
    names = _names(parts)
    for title, moves in (animations or {}).items():
        for track in moves["tracks"]:
            if (count := names.count(track["part"])) != 1:
                raise ValueError(f"{name}: {title} moves {track['part']}, and {count} parts have that name")
    json_file(name, {**({"size": size} if size else {}), "children": parts, "animations": animations or {}})
