"""What the eight pictures of the story's second page show, each about its middle."""

import kit as k
from customers import cast, parts
from dishes import showcase
from dishes.fortune_cookies import cookie, dough, folding, rolling
from dishes.fried_noodles import pot
from dishes.fried_noodles.noodles import CURLY
from dishes.fried_rice import eggs
from dishes.sweet_and_sour_chicken import frying, pieces, tools, vegetables
from dishes.wok.cookware import wok_from_the_side

COOK_SCALE, COOK_WAIST, TABLE_TOP = 0.42, 82, 46


def table(top=TABLE_TOP):
    return k.planks(-320, top, 640, 200, k.WOOD, 34), k.stroke(f"M-320 {top}h640", k.edge(k.WOOD), 2.5)


def at_work(who, x, arms, *props, **face):
    """A cook behind the table, with her hands on the props."""

    def placed(drawing):
        return k.put(x, COOK_WAIST, drawing, scale=COOK_SCALE)

    def forearm(side, lift):
        below_shoulder = k.clipped(k.rect(-60, 44, 120, 140), parts.arm(who))
        return k.put(0, 0, k.put(who.shoulder_x, parts.SHOULDER_Y, below_shoulder, turn=-lift), scale=(side, 1))

    figure = cast.figure(who, arms, legs=False, **face)
    return placed(figure), table(), props, placed([forearm(side, lift) for side, lift in zip((-1, 1), arms)])


def _sparkles(*places):
    return [k.put(x, y, k.sparkle(radius)) for x, y, radius in places]


def _flames(y, places, height):
    return [k.put(x, y, k.flame(height, x / 37 % 1), turn=x / 4) for x in places]


def washing_rice():
    bowl = k.Bowl(150, depth=0.4)
    rice = k.put(0, 2, k.heap(1, 260, k.grain(), k.RICE, 52, 17, 18, 0.6))
    tap = k.tube("M150-76H82Q58-76 58-54", k.STEEL, 17), k.box(45, -58, 26, 13, 4, k.STEEL, finish=k.metal, line=2.5)
    lever = k.tube("M100-86v-4", k.STEEL, 7, 2), k.tube("M88-91h24", k.COBALT, 6, 2)
    water = k.stream(k.WATER, (58, -46), (58, 16), 13), k.put(58, 16, k.splash(k.WATER, 26, 0.4))
    drops = [k.put(x, y, k.drop(radius=5), turn=x - 58) for x, y in ((20, -16), (98, -18), (116, -2))]
    basin = k.put(56, 26, bowl.whole(bowl.liquid(k.WATER, 0.9, rice), shadow=True))
    return at_work(cast.MEI, -74, (14, 78), basin, water, lever, tap, drops, tilt=5)


def cracking_eggs():
    bowl = k.Bowl(136, k.JADE, k.CREAM, "clouds", depth=0.36, lining=k.CREAM)
    beaten = bowl.liquid(eggs.ALBUMEN, 0.85, k.put(-22, 0, eggs.yolk(14)), k.put(24, 2, eggs.yolk(14)))
    whole_eggs = [(k.shadow(x, y + 20, 20, 6), k.put(x, y, eggs.egg(), scale=0.33)) for x, y in ((122, 46), (110, 66))]
    props = (
        k.put(26, 32, bowl.whole(beaten, shadow=True)),
        k.put(28, -44, k.clipped(k.rect(-120, -90, 240, 285), eggs.opened_egg()), scale=0.42),
        whole_eggs,
    )
    return at_work(cast.THEO, -78, (14, 128), props, mouth="laugh", tilt=-5)


def chopping_vegetables():
    carrot = k.solid(
        "M-6-17Q50-22 78-14Q86 0 78 14Q50 22-6 17z",
        k.CARROT,
        k.stroke("M20-16v10M44 6v12M60-16v9", k.shade(k.CARROT), 2),
    )
    greens = [k.put(78, 0, k.leaf(34), turn=turn) for turn in (50, 120, 85)]
    slices = [
        k.oval(x, 46 - x / 9, 13, 17, k.CARROT, k.dot(x, 46 - x / 9, 6, 9, "#FFC070"), line=2.2)
        for x in (-26, -44, -62)
    ]
    peppers = [
        k.put(x, y, vegetables.bell_pepper(colour), scale=0.42, turn=x / 5)
        for x, y, colour in ((-54, -30, pieces.GREEN_PEPPER), (-6, -38, pieces.RED_PEPPER))
    ]
    return (
        table(-22),
        k.put(0, 44, tools.board(380, 210), scale=0.5),
        peppers,
        k.put(-2, 44, greens, carrot, scale=0.84),
        slices,
        k.put(-22, 58, tools.knife(), turn=-140, scale=(0.48, 0.48)),
        _sparkles((70, -8, 10)),
    )


def boiling_noodles():
    cooking = pot.POT.whole(
        pot.on_surface(k.surface(k.WATER, pot.SURFACE_RX, pot.SURFACE_RY)), pot.floating(CURLY), pot.boiling(0.3)
    )
    return (
        table(),
        k.oval(0, 76, 74, 15, k.IRON),
        k.put(0, -12, cooking, scale=0.43),
        _flames(86, (-52, 52, -26, 26, 0), 34),
        k.put(0, -34, showcase.steam(0, 70), scale=0.8),
    )


def sizzling_chicken():
    food = k.put(0, -8, frying.finished_dish(), scale=(0.64, 0.3))
    leaping = [
        k.put(x, y, k.scatter(x, 1, piece, 1))
        for x, y, piece in (
            (-42, -44, pieces.glazed(15)),
            (8, -66, pieces.glazed(17)),
            (50, -42, pieces.glazed(14)),
            (-18, -34, pieces.pineapple(20)),
            (42, -74, pieces.pepper(pieces.GREEN_PEPPER, 18)),
            (20, -28, pieces.pepper(pieces.RED_PEPPER, 17)),
        )
    ]
    return (
        table(),
        k.oval(0, 78, 70, 14, k.IRON),
        _flames(76, (-62, 62), 66),
        k.put(0, 16, wok_from_the_side(food), scale=0.72),
        _flames(88, (-44, 44, -22, 22, 0), 34),
        leaping,
        _sparkles((-72, -20, 9), (76, -16, 11)),
    )


def rolling_dough():
    sheet = k.put(
        0, 73, dough.dusting(2, 130, 22, 90), k.put(0, 0, k.tinted(k.FLOUR, 0.4, dough.disc(84)), scale=(1.1, 0.28))
    )
    ball = k.put(-112, 44, dough.dough_ball(52, 40), scale=0.5)
    flour = k.Bowl(150, k.RED, k.GOLD, "key")
    props = ball, k.put(108, 22, flour.whole(flour.powder(k.FLOUR), shadow=True), scale=0.46), sheet
    return k.put(
        0, -3, at_work(cast.GRANDPA, 0, (54, 54), props, k.put(0, 60, rolling.rolling_pin(), scale=0.36), eyes="happy")
    )


def folding_cookies():
    folded = [k.put(x, y, cookie.cookie(62, note=True, resting=True)) for x, y in ((34, 58), (94, 60))]
    held = k.put(48, -22, cookie.cookie(112, note=True), turn=8)
    props = (
        k.put(64, 68, k.plate(72, 22, trim=k.PINK, pattern=None)),
        folded,
        held,
        k.put(-72, 70, folding.half_moon(), scale=0.34),
    )
    return at_work(cast.POPPY, -74, (8, 104), props, _sparkles((112, -62, 13), (8, -70, 9)), tilt=-5)


def feast():
    friends = (
        (cast.GRANDPA, -180, (104, 16), "happy"),
        (cast.POPPY, 182, (16, 112), "open"),
        (cast.MEI, -58, (104, 104), "open"),
        (cast.THEO, 64, (104, 104), "happy"),
    )
    dishes = showcase.sweet_and_sour_chicken, showcase.fried_rice, showcase.fried_noodles, showcase.fortune_cookies
    cloth = k.rect(-320, 40, 640, 140)
    return (
        [
            k.put(x, 68, cast.figure(who, arms, eyes, "laugh", x / 30, False), scale=0.45)
            for who, x, arms, eyes in friends
        ],
        k.solid(cloth, k.CREAM, k.flat(cloth, k.wave_fill("#FFF1D6", "#FFD9A0", 44)), depth=0),
        k.tube("M-320 42h640", k.RED, 7, 2),
        [k.put(x, 78, k.shadow(4, 96, 116, 22), dish(), scale=0.56) for x, dish in zip(k.spread(-216, 216, 4), dishes)],
        [
            k.put(x, y, k.heart(radius), turn=x / 9)
            for x, y, radius in ((-128, -122, 12), (0, -124, 14), (132, -120, 12))
        ],
    )
