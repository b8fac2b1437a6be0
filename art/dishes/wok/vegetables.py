"""The twelve vegetables and toppings. One piece of each is drawn once, and fills its bowl, its fall and its layer."""

from dataclasses import dataclass
from typing import Callable

import kit as k
from dishes.wok.cookware import HEAP_RADIUS, HEAP_SIZE
from kit.particles import fade, particles

FOLDER = "res/fry rice/21-23/"

# The strip that shows the bowls is 150 high, and clips.
BOWL = k.Bowl(186, depth=0.39, slant=0.42)
BOWL_SIZE, BOWL_ANCHOR = (200, 150), (0.5, 0.58)

FALLING_SIZE = (64, 64)
FALLING_WIDTH = 42


def small(outline, colour, *decoration, **style):
    return k.solid(outline, colour, *decoration, **{"line": 1.8, "depth": 0, "ink": k.shade(colour, 0.55), **style})


def carrot_flower(rng):
    core = k.dot(0, 0, 6, 6, k.light(k.CARROT, 0.45))
    cuts = k.around(5, 9.5, k.stroke("M0-2.5v4", k.shade(k.CARROT, 0.25), 1.5))
    return small(k.scallop(12, count=5, bulge=0.53), k.vary(k.CARROT, rng), core, cuts)


def corn(rng):
    kernel = "M-8-3C-9-11 9-11 8-3Q7 5 4 8Q0 10-4 8Q-7 5-8-3z"
    return small(kernel, k.vary("#FFD326", rng), k.dot(0, 7, 4, 4.5, "#FFF6C2"), k.gleam("M-4-5h5", 2.2, 0.85))


def broccoli(rng):
    green = k.vary("#3FA548", rng)
    stalk = small("M-6 20Q-4 9-13 0H13Q4 9 6 20Q0 23-6 20z", "#B9E07A", k.stroke("M-3 4l2 7M4 4l-2 6", "#7DB94A", 1.6))
    heads = [(-12, -2, 9), (12, -2, 9), (-7, -12, 9.5), (7, -12, 9.5), (0, -4, 9)]
    buds = [
        (
            k.stroke(k.arc(x, y, r - 1, r - 1, 20, 150), k.shade(green, 0.3), 1.4),
            k.put(x - 1, y - 2, bud_dots(green, rng)),
        )
        for x, y, r in heads
    ]
    return stalk, k.merged([k.circle(*head) for head in heads], green, buds, line=1.8)


def bud_dots(green, rng):
    return k.scatter(rng.random(), 4, k.speck(k.light(green, 0.45), 1.4), 5)


def mushroom(rng):
    flesh = k.vary("#F9E8CB", rng, 0.1)
    outline = "M-20 2C-22-23 22-23 20 2Q17 9 7 5L8 17Q0 21-8 17L-7 5Q-17 9-20 2z"
    skin = k.stroke("M-20 4C-22-23 22-23 20 4", "#A5653A", 10)
    gills = k.both_sides(k.flat("M6 5Q5-4 11-2Q16 0 15 6z", "#8A5636"))
    return small(outline, flesh, skin, gills, ink="#6F4021")


def tomato_half(rng):
    red = k.vary("#F0382B", rng, 0.1)
    pips = [k.dot(x, y, 1.2, 1.8, "#FFE27A") for x, y in ((-2.6, 0), (2.6, 0), (0, -1.6))]
    chambers = k.around(3, 7.5, k.flat("M-7-1Q0-9 7-1Q3 5 0 5Q-3 5-7-1z", k.shade(red, 0.2)), pips)
    return small(
        k.circle(0, 0, 17), red, k.dot(0, 0, 14, 14, "#FF8068"), chambers, k.gleam(k.arc(0, 0, 13, 13, 200, 250), 2.2)
    )


def onion_ring(rng):
    bend = k.arc(0, 7, 18, 17, 170, 360)
    return k.tube(bend, k.vary("#B04FB4", rng), 9, 1.7), k.stroke(k.arc(0, 7, 15.5, 14.5, 172, 358), "#FBEAF8", 3.6)


def pepper_ring(rng):
    colour = k.vary(rng.choice(("#EE3526", "#EE3526", "#FFC21F")), rng)
    return k.tube(k.scallop(11.5, count=4, bulge=0.55), colour, 6, 1.6)


def bok_choy(rng):
    blade = k.moved(k.scallop(14, 16, 8, 0.8), 0, -9)
    stalk = "M0-17Q2-2 7 10Q11 24 0 24Q-11 24-7 10Q-2-2 0-17z"
    veins = k.stroke("M0-2l-8-8M0-2l8-8M0-10l-5-7M0-10l5-7", "#CFEBA6", 1.7)
    return [
        small(blade, k.vary("#2F9A52", rng), veins),
        small(stalk, "#EFF8D6", finish=k.gradient("#BFE491", "#FBFFF0"), line=1.4, ink="#5E9E4C"),
    ]


def spring_onion(rng):
    green, squash = k.vary("#5DBE3C", rng, 0.3), rng.uniform(0.75, 0.95)
    return [
        small(k.ellipse(0, 0, 10.5, 10.5 * squash), green),
        k.dot(0, 0, 7, 7 * squash, "#EAF8C8"),
        k.dot(0, 0, 3.8, 3.8 * squash, k.shade(green, 0.3)),
    ]


@dataclass
class Topping:
    piece: Callable
    colour: str
    radius: float
    in_wok: int

    def layer(self, seed):
        """Sparse enough that the food still shows under several of them."""
        pieces = k.scatter(seed, self.in_wok, self.piece, HEAP_RADIUS - self.radius * 0.6 - 20, jitter=0.17)
        return k.with_shadow(pieces, offset=(0, 1), blur=1.6, opacity=0.45)

    def in_bowl(self, seed):
        count = round(6500 / self.radius**2) + 7
        reach = self.radius * 1.2
        pile = k.heap(seed, count, self.piece, self.colour, 87 - reach * 0.7, 22, 67 - reach, scale=1.2)
        return BOWL.inside(k.put(0, 12, pile))

    def falling(self, seed):
        scale = min(FALLING_SIZE[0] / FALLING_WIDTH, 24 / self.radius)
        return k.scatter(seed, 1, self.piece, 0, scale=scale)


PEAS = Topping(k.pea(radius=9), k.LEAF, 10, 20)
CARROTS = Topping(carrot_flower, k.CARROT, 16, 10)
SHRIMPS = Topping(k.shrimp(0.95), "#FF8A5C", 28, 6)
CORN = Topping(corn, "#FFD326", 10, 22)
BROCCOLI = Topping(broccoli, "#3FA548", 22, 7)
MUSHROOMS = Topping(mushroom, "#C99A6B", 21, 7)
HAM = Topping(k.cube("#FF8E9E", 21), "#FF8E9E", 14, 13)
SPRING_ONIONS = Topping(spring_onion, "#5DBE3C", 11, 17)
TOMATOES = Topping(tomato_half, "#F0382B", 18, 7)
RED_ONIONS = Topping(onion_ring, "#B04FB4", 21, 8)
BOK_CHOY = Topping(bok_choy, "#2F9A52", 25, 6)
PEPPERS = Topping(pepper_ring, "#EE3526", 22, 7)

TOPPINGS = [
    PEAS,
    CARROTS,
    SHRIMPS,
    CORN,
    BROCCOLI,
    HAM,
    MUSHROOMS,
    TOMATOES,
    SPRING_ONIONS,
    RED_ONIONS,
    BOK_CHOY,
    PEPPERS,
]

k.picture(FOLDER + "bowl_0.png", BOWL_SIZE, BOWL.back, anchor=BOWL_ANCHOR)
k.picture(FOLDER + "bowl_1.png", BOWL_SIZE, BOWL.front, anchor=BOWL_ANCHOR)
for number, topping in enumerate(TOPPINGS, 1):
    k.picture(FOLDER + f"bowl3_{number}.png", BOWL_SIZE, topping.in_bowl, number, anchor=BOWL_ANCHOR)
    k.picture(FOLDER + f"fall_{number}.png", FALLING_SIZE, topping.falling, number)
    k.picture(FOLDER + f"pot_{number}.png", HEAP_SIZE, topping.layer, number)

# From the lip of a bowl that is tipped at the wok's upper right.
particles(
    "particle/pour_veg.plist",
    FOLDER + "fall_1.png",
    rate=24,
    area=(22, 22),
    life=(0.42, 0.6),
    direction=248,
    spread=55,
    speed=(130, 260),
    gravity=(0, -520),
    size=(FALLING_WIDTH, FALLING_WIDTH + 8),
    rotation=(0, 360),
    spin=(-260, 260),
    size_over_life=[0.8, 1.1, 0.9],
    color_over_life=fade(1, 1, 1, 1, 0),
)
