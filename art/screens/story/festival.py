"""The story's first page."""

import kit as k
from kit.skeleton import animation, bone, drawn, skeleton
from screens.street import panorama

NIGHT = drawn(
    "res/open_cut/open0/night.png",
    k.FULL_SCREEN,
    lambda: k.tinted("#1B1F5E", 0.7, panorama.section(0)),
    anchor=k.TOP_LEFT,
)
skeleton(
    "res/open_cut/open0/open0.ExportJson",
    bone("night", NIGHT, at=(-384, 1280)),
    bone("Layer1", at=(0, 760)),
    animations={"1_Copy4": animation(22, {})},
)
