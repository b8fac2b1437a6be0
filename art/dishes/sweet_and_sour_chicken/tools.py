"""The chopping board and the knife, which the first three steps of the chicken share."""

import kit as k

BOARD_WOOD = "#CF8F52"
KNIFE_LENGTH = 330


def board(width, height):
    """It fills a canvas of this size, its shadow included."""
    left, top, across, down = 8 - width / 2, 4 - height / 2, width - 22, height - 38
    groove = k.rect(left + 17, top + 17, across - 34, down - 34, 32)
    surface = [
        k.wood_grain(5, left, top, across, down, BOARD_WOOD),
        k.put(1.5, 2.5, k.stroke(groove, k.light(BOARD_WOOD, 0.4), 5)),
        k.stroke(groove, k.shade(BOARD_WOOD, 0.2), 5),
    ]
    ink = k.shade(BOARD_WOOD, 0.68)
    return [
        k.with_shadow(
            k.box(left, top + 16, across, down, 46, k.shade(BOARD_WOOD, 0.25), finish=k.matte, depth=0, ink=ink), blur=3
        ),
        k.box(left, top, across, down, 46, BOARD_WOOD, surface, finish=k.matte, depth=4, ink=ink),
    ]


def knife():
    """Its round tip is at the origin, its edge runs down the y axis, and its back is on the right."""
    blade = "M0 10Q1-3 13 1C52 18 74 62 74 122V206H12Q0 206 0 194z"
    steel = k.gradient((0, "#F4F9FC"), (0.5, k.STEEL), (1, k.shade(k.STEEL, 0.14)), angle=0)
    polish = [
        k.flat("M0 0H12Q17 30 16 210H0z", k.WHITE, 0.9),
        k.stroke("M12 0Q17 30 16 210", k.shade(k.STEEL, 0.2), 1.5),
        k.flat("M17 104L80 62V88L17 130zM17 140L80 98V106L17 148z", k.WHITE, 0.55),
    ]
    grip = k.polygon([(36, 210), (75, 210), (79, KNIFE_LENGTH), (29, KNIFE_LENGTH)], 22)
    rivets = [k.oval(55, y, 5, 5, k.GOLD, line=1.5) for y in (250, 278, 306)]
    return [
        k.solid(blade, k.STEEL, polish, finish=steel, depth=0),
        k.solid(grip, k.RED, k.gleam("M43 238L40 308", 5, 0.5), rivets, finish=k.cylinder),
        k.box(32, 202, 46, 20, 6, k.GOLD, finish=k.cylinder, line=3),
    ]
