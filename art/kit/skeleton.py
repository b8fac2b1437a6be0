"""Skeletons: figures of jointed pictures that the game loads from an ".ExportJson" file.

    ARM = drawn("res/cook/arm.png", (60, 160), arm, anchor=(0.5, 0.85))  # Drawn with the shoulder at its origin.

    skeleton(
        "res/cook/cook.ExportJson",
        bone("body", BODY, children=[
            bone("far arm", ARM, at=(-60, 130), z=-1),
            bone("head", HEAD, at=(0, 160), children=[bone("eyes", OPEN, at=(0, 90))]),
            bone("near arm", ARM, at=(60, 130), children=[bone("hand", at=(0, -130))]),
        ]),
        animations={"greet": animation(1, {"near arm": dict(rotation=wave(20, around=-140))})},
    )

A bone takes the options of a layout's parts, and a layout's parts (an emitter, say) may hang on a bone.
"""

from kit.layout import drawn, emitter, layout, part
from kit.motion import animation, wave

__all__ = ["animation", "bone", "drawn", "emitter", "skeleton", "wave"]


def bone(name, file=None, at=None, **options):
    """A joint `at` this offset from its parent's joint. Its picture's anchor lies on the joint."""
    return part("bone", name, file, at, **options)


def skeleton(name, *bones, animations):
    layout(name, *bones, animations=animations)
