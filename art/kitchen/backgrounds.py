"""The five kitchens behind the cooking steps, and the dining room.

Each kitchen's table starts just above the farthest thing that any of its steps stands on it.
"""

import kit as k
from kitchen import room
from kitchen.room import BOTTOM, LEFT, TOP, WIDTH

DINING_TABLE_EDGE = 420  # 540 above the bottom of the design area.


def background(name):
    return lambda draw: k.picture(f"res/bg_cut/{name}.png", k.FULL_SCREEN, lambda: k.on_screen(draw()))


def wooden_table(top, colour, board):
    return k.planks(LEFT, top, WIDTH, BOTTOM - top, colour, board, seed=top), room.daylight(top)


def high_shelf(y):
    """Tall screens show it whole."""
    things = [
        (-250, room.steamers()),
        (-160, room.stock_jar(k.RICE, k.RED)),
        (-92, room.stock_jar(k.LEAF, k.GOLD, 62)),
        (0, room.teapot(k.COBALT)),
        (92, room.stock_bottle(k.SOY, k.RED)),
        (140, room.stock_bottle(k.OIL, k.JADE)),
        (236, room.stacked_bowls()),
    ]
    return k.put(320, y, room.shelf(620, *things))


@background("bg1")
def window_kitchen():
    wall, edge = "#CDEFE2", 280
    left = room.shelf(170, (-42, room.stock_jar(k.RICE, k.RED)), (34, room.potted_herb()))
    right = room.shelf(170, (-26, room.teapot(k.RED)), (56, room.stock_bottle(k.SOY, k.GOLD)))
    return [
        room.tiles(TOP, edge - 14, wall),
        room.on_wall(
            wall,
            k.put(320, 116, room.lattice_window(230, 190)),
            k.put(88, 204, left),
            k.put(552, 204, right),
            room.bunting(-110, (k.RED, k.GOLD, k.COBALT, k.PINK)),
        ),
        wooden_table(edge, "#F2C890", 140),
        room.skirting(edge, k.WOOD),
    ]


@background("bg2")
def blue_kitchen():
    wall, edge = "#D5EBFA", 120
    flower = k.around(4, 4, k.flat(k.leaf_outline(15, 11), "#9FC4EC")), k.dot(0, 0, 3, 3, "#9FC4EC")
    return [
        room.tiles(TOP, edge - 14, wall, ornament=flower),
        room.on_wall(
            wall,
            k.put(352, -38, room.utensil_rail()),
            k.put(488, -30, room.chilli_string()),
            k.put(110, -30, room.shelf(210, (-52, room.steamers()), (48, room.stacked_bowls()))),
            k.put(590, -30, room.shelf(120, (0, room.potted_herb()))),
        ),
        wooden_table(edge, "#F8DFB4", 168),
        room.skirting(edge, "#8FBCE8"),
    ]


@background("bg3")
def gingham_kitchen():
    wall, edge, green = "#FFF0C8", 110, "#8ED3A0"
    checks = k.tiled(
        96,
        96,
        k.flat(k.rect(0, 0, 48, 96), green, 0.32),
        k.flat(k.rect(0, 0, 96, 48), green, 0.32),
        k.stroke("M72 0v96M0 72h96", green, 1.5, 0.5, dash=(6, 6)),
    )
    return [
        room.tiles(TOP, edge - 14, wall),
        room.on_wall(wall, high_shelf(-24), [k.put(x, -6, room.chilli_string(), scale=0.7) for x in (280, 440)]),
        k.flat(room.band(edge, BOTTOM), "#FBFDF0"),
        k.flat(room.band(edge, BOTTOM), checks),
        room.daylight(edge),
        room.skirting(edge, k.WOOD),
    ]


@background("bg4")
def blossom_kitchen():
    wall, cloth, edge = "#FFE9D2", "#FFC9B8", 230
    petals = k.flat(k.scallop(11, count=5, bulge=0.5), k.WHITE, 0.4), k.dot(0, 0, 4, 4, cloth)
    print_ = k.tiled(
        128,
        128,
        k.put(32, 32, petals),
        k.put(96, 96, petals, turn=36),
        k.dot(96, 32, 3, 3, k.WHITE, 0.5),
        k.dot(32, 96, 3, 3, k.WHITE, 0.5),
    )
    hem = k.flat(room.band(edge, edge + 30), k.CREAM), [
        k.dot(x, edge + 30, 16, 14, k.CREAM) + k.dot(x, edge + 31, 4, 4, cloth)
        for x in range(LEFT, LEFT + WIDTH + 1, 32)
    ]
    things = (-84, room.steamers()), (10, room.teapot()), (94, room.stock_jar(k.GOLD, k.RED, 66))
    lanterns = [k.put(x, y, k.lantern(32, cord=400)) for x, y in ((20, 126), (118, 140), (522, 140), (620, 126))]
    return [
        room.wallpaper(edge, wall),
        room.on_wall(
            wall, k.put(320, 158, room.shelf(290, *things)), lanterns, room.bunting(-70, (k.JADE, k.PINK, k.GOLD))
        ),
        k.flat(room.band(edge, BOTTOM), cloth),
        k.flat(room.band(edge, BOTTOM), print_),
        hem,
        room.daylight(edge),
        room.skirting(edge, k.WOOD),
    ]


@background("bg5")
def stove_kitchen():
    wall, edge = "#FFD9B0", 96
    return [
        room.tiles(TOP, edge - 14, wall, ornament=k.stroke(k.spiral(13), "#F4B27C", 3)),
        room.on_wall(wall, high_shelf(-40), k.put(352, -24, room.utensil_rail(), scale=0.72)),
        wooden_table(edge, "#E9B273", 128),
        room.skirting(edge, "#E98A5B"),
    ]


@background("down")
def dining_room():
    wall, window = "#FFE6B8", k.circle(0, 0, 205)
    outside = room.view(window, k.put(-104, -92, k.cloud(120)), k.put(200, -150, room.blossom_branch(), scale=1.2))
    frame = k.tube(window, k.DARK_WOOD, 20), k.stroke(k.circle(0, 0, 191), k.GOLD, 4)
    panels = [
        k.box(x + 8, 350, 80, 110, 8, "#E8836A", finish=k.matte, line=2, depth=0) for x in range(LEFT, LEFT + WIDTH, 96)
    ]
    return [
        room.wallpaper(BOTTOM, wall),
        k.flat(room.band(330, BOTTOM), "#DE7058"),
        panels,
        room.skirting(334, k.GOLD),
        k.put(320, 220, k.with_shadow(outside, frame, opacity=0.2)),
        room.on_wall(wall, room.bunting(-110, (k.RED, k.GOLD, k.JADE))),
        [k.put(x, 236, k.glow(0, 0, 90, 90, "#FFF6C8"), k.lantern(38, cord=400)) for x in (52, 588)],
    ]


@background("up")
def dining_table():
    """It hides the customer's legs."""
    edge = DINING_TABLE_EDGE
    runner = k.rect(LEFT - 10, edge + 56, WIDTH + 20, 390)
    cloth = (
        k.flat(runner, k.wave_fill("#A9E0CD", "#BDE9DA", 64)),
        k.stroke(runner, k.CREAM, 14),
        k.stroke(runner, k.JADE, 3, 0.7, dash=(10, 8)),
    )
    return [
        k.planks(LEFT, edge, WIDTH, BOTTOM - edge, "#E9B273", 140),
        k.with_shadow(cloth, offset=(0, 3), blur=2, opacity=0.2),
        room.daylight(edge),
        k.box(LEFT - 10, edge, WIDTH + 20, 14, 0, k.WOOD, finish=k.roller, line=3, depth=0),
    ]
