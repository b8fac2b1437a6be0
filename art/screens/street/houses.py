"""The four food houses, each drawn standing on the middle of its canvas's lower edge.

The game fixes a house's centre and, from the canvas's corner, its door. The heights put every house on one line just
above the customer's waist, so that a customer who is merely touched is not inside a house.
"""

import kit as k
from dishes import showcase
from kitchen import room
from screens.street import architecture as a
from screens.street import residents

TERRACOTTA, INDIGO, ROSE = "#F58A2E", "#4B86D8", "#FFD3DE"


def _plinth(width, height):
    return k.shadow(0, -12, width / 2 + 30, 14), k.put(0, -12, a.bricks(width, height - 12, a.STONE))


def _lanterns(x, y, colour=k.RED, radius=27):
    return [k.put(side * x, y, k.lantern(radius, colour, 26)) for side in (-1, 1)]


def _ring_of_bulbs(rx, ry):
    return [k.polar(angle, rx, ry) for angle in range(0, 360, 20)]


@k.picture("res/choose_cut/house0.png", (606, 620), anchor=k.BOTTOM)
def chicken_house():
    """Red walls under orange tiles, a moon door, and a hen with her chicks on the roof."""
    moon_door = "M-62 0A98 98 0 1 1 62 0z"
    oranges = a.planter(k.COBALT, a.bush(k.ball(0, 0, 7.5, k.ORANGE, line=1.6)))
    ground_floor = (
        a.wall(450, 246, "#EE6247", a.bricks(450, 50, "#C8483A")),
        k.put(0, -214, a.frieze(450, k.JADE)),
        k.both_sides(k.put(158, -122, a.lattice_window(66, 96, "#8E2F22")), k.put(222, 0, a.pillar(240, "#C9302A"))),
        a.double_door(moon_door, 174, "#A9552B"),
    )
    sign = a.signboard(
        k.ellipse(0, 0, 146, 116), "#59C9A5", k.put(0, -4, showcase.sweet_and_sour_chicken()), _ring_of_bulbs(146, 116)
    )
    return (
        _plinth(510, 66),
        k.put(0, -370, a.wall(360, 120, "#EE6247", k.both_sides(k.put(166, 0, a.pillar(150, "#C9302A"))))),
        k.put(0, -470, a.roof(500, 66, 290, TERRACOTTA)),
        k.put(0, -66, ground_floor),
        _lanterns(264, -256, k.GOLD),
        k.put(0, -304, a.roof(568, 76, 400, TERRACOTTA)),
        k.put(0, -6, a.steps(140, 3, k.RED)),
        k.put(-96, -544, residents.hen(), scale=(-0.88, 0.88)),
        [k.put(x, -546, residents.chick()) for x in (78, 116)],
        k.put(0, -412, sign),
        k.put(0, -276, a.name_plate("咕咾鸡", k.RED)),
        [k.put(x, -6, oranges) for x in (-170, 170)],
    )


def _rice_sack():
    sack = k.solid(
        "M-28-58Q-44-20-32 0H32Q44-20 28-58z", "#E7C48C", k.put(0, -24, k.text("米", 30, k.RED, 0.05)), line=2.6
    )
    return (
        sack,
        k.put(0, -60, k.heap(1, 90, k.grain(), k.RICE, 27, 8, 22, scale=0.55)),
        k.tube("M-30-56Q0-46 30-56", "#E7C48C", 10, 2.2),
    )


@k.picture("res/choose_cut/house1.png", (680, 698), anchor=k.BOTTOM)
def rice_house():
    """A jade pagoda with a hatch full of steamers, out of which a panda looks."""
    door_x = 95
    kitchen = k.put(-62, 0, room.steamers(3), scale=0.8), k.put(-62, -76, k.steam(40)), k.put(34, -4, residents.panda())
    hatch = a.lit_opening(k.rect(-104, -116, 208, 116, 10), k.RED, kitchen), k.box(
        -118, -4, 236, 17, 7, k.WOOD, finish=k.roller
    )
    ground_floor = (
        a.wall(510, 256, k.CREAM, a.bricks(510, 56, "#A9D8C3")),
        k.put(0, -224, a.frieze(510, k.RED, pattern="clouds")),
        k.put(-112, -72, hatch),
        k.put(door_x, 0, a.double_door(a.arch(140, 190), 190, k.RED)),
        k.put(204, -128, a.name_plate("炒", k.JADE)),
        k.put(204, -80, a.name_plate("饭", k.JADE)),
        k.both_sides(k.put(254, 0, a.pillar(250))),
    )
    upper_floor = a.wall(400, 130, k.CREAM), k.both_sides(
        k.put(164, -56, a.round_window(24, k.RED)), k.put(200, 14, a.pillar(160))
    )
    finial = [k.ball(0, y, radius, k.GOLD, line=2.5) for y, radius in ((-26, 9), (-8, 14))]
    sign = a.signboard(k.circle(0, 0, 130), k.RED, showcase.fried_rice(), _ring_of_bulbs(130, 130), 0.92)
    return (
        _plinth(570, 48),
        k.put(0, -550, a.wall(220, 60, k.CREAM)),
        k.put(0, -650, finial),
        k.put(0, -596, a.roof(340, 52, 110, k.JADE)),
        k.put(0, -370, upper_floor),
        _lanterns(244, -448, radius=21),
        k.put(0, -494, a.roof(530, 62, 290, k.JADE)),
        k.put(0, -48, ground_floor),
        _lanterns(298, -246),
        k.put(0, -296, a.roof(640, 78, 450, k.JADE)),
        k.put(door_x, -8, a.steps(150, 2, k.JADE)),
        k.put(0, -432, sign),
        k.put(-218, -6, _rice_sack()),
        k.put(-156, -4, _rice_sack(), scale=0.82),
        k.put(262, -6, a.planter(k.RED, a.bush(k.blossom(10)))),
    )


def _door_curtain():
    panels = [
        k.box(
            x,
            0,
            46,
            84,
            5,
            INDIGO,
            k.put(x + 23, 50, k.PATTERNS["fish"](k.WHITE), scale=1.2),
            finish=k.matte,
            line=2.5,
            depth=3,
        )
        for x in (-71, -23, 25)
    ]
    return panels, k.tube("M-82 2H82", k.BAMBOO, 8, 2.2)


def _noodle_kitchen():
    pot = k.Pot(84, k.RED, k.WHITE, "dots")
    hanks = [
        k.tube(f"M{x + dx} -92q-4 18 0 30t0 {22 + dx % 3 * 4}", k.NOODLE, 4, 1.3)
        for x in (-58, -24)
        for dx in (-9, -3, 3, 9)
    ]
    return (
        k.tube("M-90-90H90", a.TIMBER, 5, 1.5),
        hanks,
        k.put(34, -38, pot.whole(pot.liquid(k.NOODLE)), k.steam(56, 0.2, 1), scale=0.86),
    )


@k.picture("res/choose_cut/house2.png", (620, 584), anchor=k.BOTTOM)
def noodle_house():
    """A timber shop under blue tiles, with a curtain in its doorway and noodles drying in its window."""
    door_x = -45
    boards = k.planks(-240, -250, 480, 250, "#F0BE7C", 36)
    table = (
        k.box(-46, -52, 92, 11, 4, a.TIMBER, line=2),
        k.stroke("M-34-42V0M34-42V0", a.TIMBER, 7),
        k.put(0, -52, room.teapot(), scale=0.6),
    )
    window = a.lit_opening(k.rect(-76, -116, 152, 116, 8), a.TIMBER, _noodle_kitchen()), k.box(
        -86, -4, 172, 16, 7, k.WOOD, finish=k.roller
    )
    ground_floor = (
        a.wall(480, 246, "#F0BE7C", boards, k.flat(k.rect(-240, -46, 480, 46), k.wave_fill(k.SKY, k.WHITE, 46))),
        k.put(
            door_x, 0, a.lit_opening(k.rect(-70, -196, 140, 196, 6), a.TIMBER, table), k.put(0, -196, _door_curtain())
        ),
        k.put(134, -58, window, k.put(0, -160, a.awning(184, INDIGO))),
        k.put(-174, -140, a.round_window(34)),
        k.put(-174, -72, a.name_plate("炒面", INDIGO)),
        k.both_sides(k.put(238, 0, a.pillar(240, a.TIMBER))),
    )
    board = k.rect(-150, -116, 300, 232, 54)
    bulbs = [(x, y) for x in k.spread(-100, 100, 6) for y in (-116, 116)] + [
        (x, y) for x in (-150, 150) for y in k.spread(-66, 66, 4)
    ]
    return (
        _plinth(530, 66),
        k.put(0, -66, ground_floor),
        _lanterns(272, -252, "#FF7FA6", 25),
        k.put(0, -304, a.roof(582, 124, 420, INDIGO, k.CREAM)),
        k.put(door_x, -6, a.steps(140, 3, INDIGO)),
        k.put(0, -450, a.signboard(board, "#8FD8F5", k.put(-2, 2, showcase.fried_noodles()), bulbs, 0.98)),
        k.put(192, -438, residents.bird(k.ORANGE)),
        k.put(-240, -6, a.planter(k.JADE, a.bamboo(90))),
        k.put(196, -6, a.planter(k.RED, a.bush(k.blossom(10, k.WHITE))), scale=0.72),
    )


def _cookie_display():
    def cookies(y, places):
        return [k.put(x, y - 17, showcase.fortune_cookie(), scale=0.36) for x in places], k.box(
            -120, y, 240, 8, 2, k.WHITE, line=2
        )

    return cookies(-58, (-70, -4, 62)), cookies(-10, (-70, -4, 62)), k.gleam("M-84-14L-20-124M-56-14L8-124", 9, 0.3)


@k.picture("res/choose_cut/house3.png", (590, 636), anchor=k.BOTTOM)
def cookie_house():
    """A pink bakery under plum tiles, with a smoking chimney and a lucky cat at its door."""
    door_x = 85
    stripes = [k.flat(k.rect(x, -260, 20, 260), k.WHITE, 0.4) for x in range(-220, 220, 40)]
    door = (
        k.solid(a.arch(124, 186), "#5FCDB4", k.box(-40, -70, 80, 54, 8, "#8CE0CB", line=2.2, depth=0)),
        k.tube(a.arch(124, 186), k.WHITE, 10, 2.6, k.edge(k.PINK)),
        k.put(0, -128, a.lit_opening(k.heart_outline(32), k.WHITE)),
        k.ball(42, -84, 8, k.GOLD, line=2),
    )
    flowers = [
        k.put(x, 2, k.leaf(24), k.put(0, -2, k.blossom(13, colour)), turn=x)
        for x, colour in zip(range(-90, 91, 30), [k.RED, k.GOLD, k.PINK] * 3)
    ]
    window = (
        a.lit_opening(k.rect(-100, -124, 200, 124, 10), k.WHITE, _cookie_display()),
        k.box(-108, 8, 216, 26, 8, "#5FCDB4"),
        k.put(0, 8, flowers),
    )
    ground_floor = (
        a.wall(450, 262, ROSE, stripes, a.bricks(450, 44, "#F5A3BA")),
        k.put(-102, -62, window, k.put(0, -170, a.awning(232, "#FF6F9C"))),
        k.put(door_x, 0, door, k.put(0, -212, a.name_plate("幸运饼", k.PLUM))),
        k.both_sides(k.put(222, 0, a.pillar(260, "#F0729B"))),
    )
    smoke = [k.put(x, y, k.cloud(width)) for x, y, width in ((4, -112, 46), (26, -146, 64))]
    chimney = smoke, a.bricks(52, 84, "#F08E74"), k.box(-33, -96, 66, 17, 6, k.CREAM, line=3)
    sign = a.signboard(k.scallop(138, 106, 12, 0.62), "#B98AE3", k.put(0, -2, showcase.fortune_cookies()))
    return (
        _plinth(500, 32),
        k.put(176, -456, chimney, scale=0.96),
        k.put(0, -350, a.wall(340, 120, ROSE, stripes)),
        k.put(0, -450, a.roof(450, 118, 120, k.PLUM)),
        k.put(0, -598, k.heart(26)),
        k.put(0, -32, ground_floor),
        _lanterns(258, -240, k.ORANGE, 24),
        k.put(0, -292, a.roof(552, 68, 390, k.PLUM)),
        k.put(door_x, -10, a.steps(150, 1, k.PINK)),
        k.put(0, -420, sign),
        k.put(204, -8, residents.lucky_cat()),
    )
