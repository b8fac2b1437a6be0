"""The window with the stove's knob, and the finger that shows how to turn it from "off" round to the flame."""

import kit as k
from dishes.fried_noodles.noodles import FOLDER
from kit.layout import drawn, layout, node, sprite
from kit.motion import animation

KNOB_RADIUS, TRACK_RADIUS = 124, 176


def panel():
    off = k.oval(0, 0, 26, 26, k.STEEL), k.stroke(k.circle(0, 0, 10), k.edge(k.STEEL), 5)
    on = k.glow(0, 0, 66, 66, k.GOLD), k.oval(0, 0, 43, 43, k.WHITE, ink=k.RED, depth=0), k.put(0, 31, k.flame(66))
    face = k.flat(k.rect(-240, -240, 480, 490), k.wave_fill(k.CREAM, "#FBE6BC", 48))
    return [
        k.with_shadow(k.box(-252, -252, 504, 520, 64, k.RED), offset=(4, 10), blur=7),
        k.box(-230, -230, 460, 476, 46, k.CREAM, face, depth=0, line=6, ink=k.GOLD),
        k.arrow([k.polar(angle, TRACK_RADIUS) for angle in k.spread(-74, 62, 12)], k.ORANGE, 20),
        k.put(0, -TRACK_RADIUS, off),
        k.put(0, TRACK_RADIUS + 10, on),
        k.shadow(5, 10, KNOB_RADIUS + 22, KNOB_RADIUS + 22),
        k.oval(0, 0, KNOB_RADIUS + 12, KNOB_RADIUS + 12, k.STEEL, finish=k.metal),
    ]


def knob():
    """Lit from straight ahead, since it turns."""
    dome = k.radial(k.light(k.JADE, 0.45), (0.7, k.JADE), k.shade(k.JADE, 0.15))
    return [
        k.solid(k.scallop(KNOB_RADIUS - 8, count=18, bulge=0.7), k.JADE, finish=dome, depth=0),
        k.stroke(k.circle(0, 0, 96), k.light(k.JADE, 0.5), 4),
        k.stroke("M0-80V80", k.shade(k.JADE, 0.4), 68, 0.3),
        k.solid(k.polygon([(0, -128), (30, -78), (26, 104), (-26, 104), (-30, -78)], 18), k.CREAM, finish=k.cylinder),
        k.solid(k.polygon([(0, -112), (20, -70), (-20, -70)], 6), k.RED, line=2.5, depth=0),
    ]


HAND = drawn(FOLDER + "1/hand.png", (130, 176), k.pointing_hand, anchor=(0.36, 0.97))
layout(
    "ui/studio/noodle_rotater.csb",
    sprite("panel", drawn(FOLDER + "1/knob_window.png", (550, 600), panel)),
    sprite("rotater", drawn(FOLDER + "1/knob.png", (290, 290), knob)),
    node("arm", children=[sprite("hand", HAND, at=(0, 92), scale=0.85, opacity=0)]),
    animations={
        "guide": animation(
            2.4,
            {
                "arm": dict(rotation={0.3: 0, 1.7: 180}),
                "hand": dict(rotation={0.3: -25, 1.7: -205}, opacity={0: 0, 0.25: 1, 1.85: 1, 2.1: 0}),
            },
        )
    },
)
