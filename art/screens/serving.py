"""The serving counter with the street behind it, and the hearts that a customer leaves for the treasure box."""

import kit as k
from kitchen import room
from screens.street import architecture, houses, panorama, residents

# From the top of the design area. The customer's waist is at 440.
COUNTER_TOP, COUNTER_FRONT = 462, 806


@k.picture("res/serving_cut/serving_down.png", k.FULL_SCREEN)
def street_view():
    across = (
        panorama.sky(),
        panorama.hills(),
        k.put(1580, 800, panorama.tree(1, panorama.BLOSSOM, k.WHITE)),
        panorama.garden_wall(),
        panorama.pavement(),
    )
    shops = k.put(1170, 880, houses.noodle_house()), k.put(1990, 880, houses.cookie_house())
    return k.on_screen(
        k.put(320, -170, k.put(-1580, 0, across, shops), scale=0.66),
        k.flat(room.band(-160, COUNTER_TOP + 20), "#F4FBFA", 0.56),
        k.faded(0.8, panorama.lantern_string(-70, 710, 10, 44, 8)),
    )


def _counter():
    mat = k.ellipse(320, 632, 236, 128)
    weave = [
        k.stroke(k.ellipse(320, 632, 236 - inset, 128 - inset * 0.56), "#E5C78B", 2.5, dash=(12, 6))
        for inset in range(14, 230, 16)
    ]
    panels = [
        k.put(x, COUNTER_FRONT + 124, k.plaque(176, 140, "#EE7B62", "#F6C96B"), k.blossom(38, "#FFD9A0"))
        for x in range(-64, 705, 192)
    ]
    return (
        k.flat(room.band(COUNTER_FRONT, 1120), k.gradient("#B94A38", (0.16, "#DE644E"), "#D65A46")),
        panels,
        k.put(320, COUNTER_FRONT + 240, architecture.frieze(790, "#5DBE9B", k.CREAM)),
        k.planks(-64, COUNTER_TOP, 768, COUNTER_FRONT - COUNTER_TOP, "#EDB97A", 86),
        k.box(-70, COUNTER_TOP - 4, 780, 14, 4, k.WOOD, finish=k.roller, line=3),
        k.box(-70, COUNTER_FRONT - 6, 780, 32, 4, k.WOOD, finish=k.roller, line=3),
        k.solid(mat, "#FBE8BC", weave, finish=k.matte, line=3, depth=0, ink="#CFA562"),
    )


@k.picture("res/serving_cut/serving_up.png", k.FULL_SCREEN)
def stall():
    on_counter = (52, residents.lucky_cat()), (588, room.teapot())
    stripes = [k.flat(k.rect(x, -160, 64, 140), k.WHITE if x // 64 % 2 else "#F0705A") for x in range(-96, 704, 64)]
    return k.on_screen(
        [k.put(x, COUNTER_TOP + 16, architecture.pillar(560, "#E2604A")) for x in (-34, 674)],
        k.put(320, -50, k.put(0, 0, architecture.awning(900, "#F0705A", 13))),
        k.clipped(room.band(-160, -48), stripes),
        k.put(320, -56, architecture.frieze(790, "#5DBE9B", k.CREAM)),
        _counter(),
        [k.put(x, 530, k.shadow(0, -2, 50, 11), thing) for x, thing in on_counter],
    )


@k.picture("ui/serving/heart.png", (168, 160))
def heart():
    return (
        k.with_border(k.heart(70), width=6),
        k.put(0, 4, k.smile(78, "#7A1830")),
        k.put(62, -56, k.sparkle(19, "#FFF3A8")),
    )


@k.picture("ui/serving/box.png", (184, 156))
def treasure_box():
    """Open, and glowing inside."""
    straps = k.both_sides(k.box(48, -80, 16, 170, 0, k.GOLD, finish=k.metal, line=2, depth=0))
    lid = k.solid("M-68-8L-76-48Q-76-68-52-68H52Q76-68 76-48L68-8z", k.RED, straps)
    lining = k.solid(
        "M-54-12L-60-44Q-60-55-46-55H46Q60-55 60-44L54-12z",
        "#A8283A",
        k.glow(0, -8, 64, 50, "#FFE27A", 1),
        line=2.5,
        depth=0,
    )
    opening = k.solid("M-66-14H66L78 8H-78z", "#8A2030", k.glow(0, 0, 66, 20, "#FFE27A", 1), line=3, depth=0)
    saved = [k.put(x, y, k.heart(16), turn=x / 2) for x, y in ((-34, -2), (34, -2), (0, -8))]
    chest = k.solid(k.polygon([(-76, 8), (76, 8), (70, 70), (-70, 70)], 10), k.RED, straps)
    clasp = k.put(0, 40, k.heart(21, k.GOLD))
    return k.with_border(
        lid, lining, opening, saved, chest, k.box(-82, 2, 164, 15, 7, k.GOLD, finish=k.roller, line=3), clasp, width=4
    )
