"""Frying the chicken: the four bowls, what falls from them, and the heap in the wok from golden to glazed."""

import random

import kit as k
from dishes.sweet_and_sour_chicken import pieces
from dishes.sweet_and_sour_chicken.pieces import FOLDER, GREEN_PEPPER, RED_PEPPER

HERE = f"{FOLDER}/8"
HEAP_SIZE, FALLING_SIZE = (330, 330), (64, 64)
CHICKEN = 3

BOWL = k.GlassBowl(164)
BOWL_SIZE = 204, 170
# Right of the canvas's middle, or a narrow screen would cut off the first of the three bowls.
BOWL_PLACE = 16, -20

# By the number in their pictures' names; each makes a piece of a given size.
VEGETABLES = {
    1: lambda size: pieces.pepper(RED_PEPPER, size),
    2: pieces.pineapple,
    4: lambda size: pieces.pepper(GREEN_PEPPER, size),
}

# Rings of (radius, count, first angle). The vegetables lie in the gaps between the pieces of chicken.
CHICKEN_RINGS = (116, 10, 0), (58, 5, 20), (0, 1, 0)
VEGETABLE_RINGS = (128, 5, 18), (122, 5, 54), (80, 5, 56)


def on_rings(rings):
    return [k.polar(start + 360 * i / count, radius) for radius, count, start in rings for i in range(count)]


def chicken(piece):
    rng = random.Random(11)
    for x, y in on_rings(CHICKEN_RINGS):
        nugget = k.place(x + rng.uniform(-3, 3), y + rng.uniform(-3, 3), piece, rng)
        yield k.with_shadow(nugget, offset=(1, 3), blur=2, opacity=0.4, colour="#7A1A06")


def fried_chicken():
    under = k.scatter(2, 16, pieces.golden(30), 104)
    return k.tinted("#B5651D", 0.4, under), chicken(pieces.golden(35))


def glazed_chicken():
    sauce = "#D9340F"
    pool = k.blob(6, 142, 142, 0.09, 17)
    rim = k.stroke(k.moved(pool, scale=0.955), "#FFB27A", 3, 0.8, dash=(26, 46))
    return [
        k.solid(pool, sauce, rim, line=2.5, depth=0, ink="#A5240A"),
        k.tinted("#8F1806", 0.6, k.scatter(2, 16, pieces.glazed(30), 104)),
        chicken(pieces.glazed(35)),
        k.scatter(9, 40, k.grain("#FFF3D2", 8.5, 4.6), 124, jitter=0.7),
        k.scatter(4, 7, k.ring("#8FD648", 6), 100, jitter=0.4),
    ]


def topping(number):
    rng, turn = random.Random(number), list(VEGETABLES).index(number)
    places = [place for index, place in enumerate(on_rings(VEGETABLE_RINGS)) if (index + index // 5 * 2) % 3 == turn]
    drawing = [k.place(x, y, VEGETABLES[number](36), rng) for x, y in places]
    return k.with_shadow(drawing, offset=(1, 2), blur=2, opacity=0.45, colour="#7A1A06")


def finished_dish():
    return glazed_chicken(), [topping(number) for number in VEGETABLES]


def bowl_layer(name, draw, *args):
    k.picture(f"{HERE}/{name}.png", BOWL_SIZE, lambda: k.put(*BOWL_PLACE, draw(*args)))


def one(piece):
    return piece(random.Random(1))


bowl_layer("ice_bowl1", BOWL.back)
bowl_layer("ice_bowl2", BOWL.front)
bowl_layer(f"vegetable{CHICKEN}", pieces.bowlful, BOWL, CHICKEN, pieces.floured(20))
k.picture(f"{FOLDER}/6/chicken_chunk.png", FALLING_SIZE, one, pieces.floured(28))

for number, piece_of_size in VEGETABLES.items():
    bowl_layer(f"vegetable{number}", pieces.bowlful, BOWL, number, piece_of_size(34))
    k.picture(f"{HERE}/fall_{number}.png", FALLING_SIZE, one, piece_of_size(42))
    k.picture(f"{HERE}/pot_vegetable{number}.png", HEAP_SIZE, topping, number)

k.picture(f"{FOLDER}/9-1/pot_chicken_chunk0.png", HEAP_SIZE, fried_chicken)
k.picture(f"{FOLDER}/9-1/pot_chicken_chunk2.png", HEAP_SIZE, glazed_chicken)
k.picture("res/stock/sweetChickenTmp.png", HEAP_SIZE, finished_dish)
