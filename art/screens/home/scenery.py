"""The home screen's picture: Grandpa tosses fried rice behind a table with the four dishes, and the children cheer.

It stands on the bottom edge, while the title and the play button rise with the height of the screen. So no face lies
in the middle below y = 530, and only sky lies above y = 700.
"""

import random

import kit as k
from customers import cast
from customers.actors import HAND, Actor, blinking
from customers.skeletons import dangles
from dishes import showcase
from dishes.wok.cookware import wok_from_the_side
from kit.layout import emitter
from kit.motion import swing
from kit.particles import fade, particles
from kit.skeleton import animation, bone, drawn, skeleton, wave
from screens import lanterns
from screens.street import houses, panorama

FOLDER = "res/home_mosk"
SECONDS = 8
# The game starts the animation again after its first second, by when the first toss must have landed.
TOSSES = 0, 2, 4, 6
TABLE_EDGE = 306
WOK_ARM, WOK_AT = 120, (208, 582)

GRANDPA, MEI, THEO = Actor("grandpa", cast.GRANDPA), Actor("mei", cast.MEI), Actor("theo", cast.THEO)
STRING = lanterns.LanternString("lantern", (lanterns.GOLD, lanterns.RED, lanterns.PINK, lanterns.JADE) * 2, 88)


def part(name, size, draw, *args, **options):
    return drawn(f"{FOLDER}/{name}.png", size, draw, *args, **options)


def sky():
    """Drawn small, because it has no detail."""
    return k.flat(
        k.rect(-8, -128, 16, 128), k.gradient("#3FA6EE", (0.3, "#6CC6F6"), (0.55, "#A5E0FA"), (0.72, "#FFF6D8"))
    )


def street():
    """From the table's far edge up."""
    trees = [k.put(x, -60, panorama.tree(x, panorama.BLOSSOM, k.WHITE), scale=0.9) for x in (-330, 372)]
    buildings = [
        k.put(x, -50, house(), scale=0.3)
        for x, house in (
            (-330, houses.chicken_house),
            (-140, houses.noodle_house),
            (104, houses.rice_house),
            (310, houses.cookie_house),
        )
    ]
    pavement = k.put(-384, -70 - panorama.WALL_FOOT, panorama.pavement())
    hills = k.put(-900, -70 - panorama.WALL_FOOT * 0.66, panorama.hills(), scale=(1, 0.66))
    return hills, k.tinted("#FFF6DF", 0.36, pavement, trees, buildings)


def table():
    cloth = k.rect(-390, -TABLE_EDGE, 780, TABLE_EDGE + 10)
    border = [k.put(x, 20 - TABLE_EDGE, k.PATTERNS["key"](k.GOLD), scale=0.8) for x in range(-390, 391, 26)]
    return (
        k.box(-390, -TABLE_EDGE, 780, TABLE_EDGE + 10, 0, k.CREAM, depth=0),
        k.flat(cloth, k.wave_fill("#FFE9C2", "#FFD9A0", 64)),
        k.glow(0, -190, 330, 170, k.WHITE, 0.6),
        k.box(-390, -TABLE_EDGE, 780, 40, 0, k.RED, border, finish=k.matte, depth=0),
        [
            k.put(x, -y, k.blossom(r))
            for x, y, r in ((-290, 60, 15), (-318, 104, 10), (-20, 226, 15), (22, 198, 11), (344, 60, 14))
        ],
    )


def on_table(dish):
    return k.shadow(4, 96, 116, 22), dish()


def wok():
    """About its grip."""
    bits = k.any_of(k.pea(), k.cube(), k.chunk(k.YOLK, 11))
    rice = k.heap(3, 330, k.grain(showcase.FRIED_RICE), showcase.FRIED_RICE, 96, 26, 40, 0.85)
    return k.put(144, -38, wok_from_the_side(k.put(0, 6, rice), k.put(0, -4, k.scatter(5, 14, bits, 80, 24, 0.85))))


def morsel(piece):
    return k.scatter(1, 1, piece, 1)


def pinch_of_rice():
    return k.scatter(2, 9, k.grain(showcase.FRIED_RICE), 20, scale=0.62, jitter=0.6)


def petal():
    return k.solid(k.moved(k.leaf_outline(26, 18), 0, 13), "#FFC4D6", line=1.2, depth=0, ink=k.PINK)


RICE = part("rice", (60, 60), pinch_of_rice)
PEA, CARROT = part("pea", (24, 24), morsel, k.pea(radius=7)), part("carrot", (28, 28), morsel, k.cube(size=15))
SHRIMP = part("shrimp", (56, 56), morsel, k.shrimp(0.7))
TOSSED = RICE, RICE, PEA, RICE, SHRIMP, CARROT, RICE, PEA, RICE, CARROT, SHRIMP, RICE, PEA
CHOPSTICKS = part("chopsticks", (200, 60), lambda: k.put(-90, 6, showcase.chopsticks()))
CLOUD = part("cloud", (170, 100), k.cloud)
CLOUDS = (-270, 900, 0.9), (290, 790, 0.7), (-190, 740, 0.7), (-270, 1090, 0.8), (280, 1070, 0.7)
DISHES = {
    "fried_rice": (-218, 226, 0.8),
    "fried_noodles": (220, 238, 0.78),
    "sweet_and_sour_chicken": (-138, 90, 0.8),
    "fortune_cookies": (78, 88, 0.76),
}

particles(
    f"{FOLDER}/petals.plist",
    part("petal", (24, 32), petal),
    rate=2.4,
    area=(900, 700),
    life=(5, 7),
    direction=200,
    spread=30,
    speed=(40, 70),
    size=(12, 20),
    rotation=(0, 360),
    spin=(-90, 90),
    color_over_life=fade(0, 1, 1, 1, 1, 0),
)


def dish(name, x, y, scale):
    picture = part(name, (280, 250), on_table, getattr(showcase, name))
    steam = [emitter(f"{name} steam", "particle/smoke1.plist", at=(0, 50))] if name.startswith("fried") else []
    return bone(name, picture, at=(x, y), scale=scale, children=steam)


def cooks():
    pan = bone("wok", part("wok", (310, 140), wok, anchor=(0.13, 0.32)), at=HAND, rotation=WOK_ARM, z=-1)
    chopsticks = bone("chopsticks", CHOPSTICKS, at=(HAND[0] + 20, HAND[1] - 16), rotation=200, z=-1)
    return (
        *(bone(f"morsel {index}", picture, at=WOK_AT, opacity=0) for index, picture in enumerate(TOSSED)),
        GRANDPA.bone((-22, 402), 0.69, arms=(22, WOK_ARM), in_hand=[pan]),
        MEI.bone((-200, 268), (-0.55, 0.55), arms=(100, 112), in_hand=[chopsticks]),
        THEO.bone((204, 258), 0.53, arms=(104, 112)),
    )


def at_each_toss(keys):
    return {start + time: value for start in TOSSES for time, value in keys.items()}


def flight(index):
    rng = random.Random(index)
    across = 2 * index / (len(TOSSED) - 1) - 1
    height = 98 - 52 * across**2 + rng.uniform(-26, 12)
    return dict(
        x=at_each_toss({0.2: 36 * across, 0.6: (72 * across, "sineOut"), 0.98: (44 * across, "sineIn")}),
        y=at_each_toss({0.2: 0, 0.6: (height, "sineOut"), 0.98: (-8, "sineIn")}),
        rotation=at_each_toss({0.2: 0, 0.98: (rng.uniform(-300, 300), "linear")}),
        opacity=at_each_toss({0.18: 0, 0.26: 1, 0.92: 1, 0.98: 0}),
    )


def tossing():
    flick = at_each_toss({0: 0, 0.12: 6, 0.3: -9, 0.7: 0, 0.96: 0, 1.1: 4, 1.4: 0})
    return GRANDPA.moves(
        {
            "right arm": dict(rotation=flick),
            "left arm": dict(rotation=wave(4, 4)),
            "body": dict(scale_y=wave(0.012, 4, around=1)),
            "neck": dict(rotation=at_each_toss({0: 0, 0.5: 6, 1.4: 0})),
            "eyes": GRANDPA.face("eyes", {0: "open", **blinking(1.6, 7.2), 3: "happy", 4: "open"}),
        }
    )


def cheering(child, start):
    """The child sways, and bounces for joy for two seconds from the start."""
    end = start + 2
    return child.moves(
        {
            "hips": dict(y={start - 0.2: 0, **swing(start, end, 12, 0.5, 10), end + 0.2: 0}),
            "neck": dict(rotation=wave(5, 4, start / 3)),
            "left arm": dict(rotation=wave(10, 8)),
            "right arm": dict(rotation=wave(-10, 8)),
            "eyes": child.face("eyes", {0: "open", **blinking(start - 0.8, end + 1), start: "happy", end: "open"}),
            "mouth": child.face("mouth", {0: "grin", start: "laugh", end: "grin"}),
            **dangles(10, 8),
        }
    )


RAYS = 14
skeleton(
    f"{FOLDER}/home.ExportJson",
    bone("sky", part("sky", (16, 128), sky, anchor=k.BOTTOM), scale=(52, 10.1)),
    bone("rays", part("rays", (600, 600), k.sunburst, 300, k.WHITE, RAYS, 0.34), at=(0, 600), scale=2.6),
    *(bone(f"cloud {index}", CLOUD, at=(x, y), scale=scale) for index, (x, y, scale) in enumerate(CLOUDS)),
    bone("street", part("street", (768, 400), street, anchor=k.BOTTOM), at=(0, TABLE_EDGE - 10)),
    STRING.bone(1280),
    emitter("petals", f"{FOLDER}/petals.plist", at=(60, 900)),
    *cooks(),
    bone("table", part("table", (768, TABLE_EDGE + 4), table, anchor=k.BOTTOM)),
    *(dish(name, *place) for name, place in DISHES.items()),
    animations={
        "Animation1": animation(
            SECONDS,
            {
                "rays": dict(rotation=[0, (360 / RAYS, "linear")]),
                **{f"cloud {index}": dict(x=wave(16, 1, index / 3)) for index in range(len(CLOUDS))},
                **STRING.swaying(2),
                **{f"morsel {index}": flight(index) for index in range(len(TOSSED))},
                **tossing(),
                **cheering(MEI, 1.6),
                **cheering(THEO, 4.6),
            },
            blend=0.5,
        )
    },
)
