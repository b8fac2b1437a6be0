"""Sugar, ketchup and vinegar, with their processes. They stand in a row behind the wok and pour from three spots."""

import kit as k
from dishes.sweet_and_sour_chicken.pieces import FOLDER
from kit.particles import fade, particles
from pipeline import plist

HERE = f"{FOLDER}/9"
LEFT, RIGHT = 3, 4
BOTTLE_WIDTH, BOTTLE_HEIGHT, BOTTLE_SIZE = 100, 224, (116, 236)
BOTTLE_TILT = 60
FLOW_FRAMES, FLOW_SIZE = 3, (200, 300)
VINEGAR = "#F3EFC4"
SUGAR_BOWL = k.Bowl(170, colour=k.PINK, trim=k.WHITE, pattern="hearts", depth=0.55, lining=k.CREAM)


def point(x, y):
    return f"{{{round(x)},{round(y)}}}"


def drawn(name, size, draw, *args):
    file = f"{HERE}/{name}.png"
    k.picture(file, size, draw, *args)
    return file


def crystals(seed, count, rx, ry):
    def crystal(rng):
        return k.box(-2.5, -2.5, 5, 5, 1, k.WHITE, finish=k.WHITE, line=0.8, ink="#BBD0E6")

    return k.scatter(seed, count, crystal, rx, ry, jitter=0.8)


def sugar_bowl():
    lumps = [k.put(x, y, k.scatter(x, 1, k.cube("#F4F8FF", 27), 0)) for x, y in ((-36, -6), (-10, 8))]
    glitter = k.put(26, -34, k.sparkle(11, k.SKY))
    return k.put(
        0, -22, SUGAR_BOWL.whole(SUGAR_BOWL.powder(k.WHITE), crystals(1, 26, 50, 20), lumps, glitter, shadow=True)
    )


def sugar_spoon():
    return k.put(-30, 30, k.spoon(62, 158, k.GOLD), turn=-135)


def spoonful():
    return k.put(-30, 34, k.powder(3, k.WHITE, 28, 19, 30), crystals(2, 9, 18, 13))


def sugar_in_wok():
    return k.glow(0, 0, 62, 52, k.WHITE, 0.95), k.powder(5, k.WHITE, 34, 24, 32), crystals(3, 110, 66, 56)


particles(
    "particle/sc_sugar.plist",
    drawn("sugar_grains", (32, 32), crystals, 4, 4, 10, 10),
    rate=130,
    life=(0.35, 0.5),
    speed=(60, 130),
    direction=180,
    spread=40,
    gravity=(0, -500),
    size=(26, 34),
    rotation=(0, 360),
    color_over_life=fade(1, 1, 1, 0),
)

plist(
    "config/process/sc_sugar.plist",
    {
        "flourFile": drawn("sugar_bowl", (184, 190), sugar_bowl),
        "flourPosition": point(100, 730),
        "spoonFile": drawn("sugar_spoon", (140, 140), sugar_spoon),
        "spoonContentFile": drawn("sugar_spoonful", (140, 140), spoonful),
        "spoonPosition": point(256, 734),
        "toPosition": point(284, 556),
        "particleFile": "particle/sc_sugar.plist",
        "pourSoundFile": "Pour sugar.mp3",
        "contentFile": drawn("pot_sugar", (160, 140), sugar_in_wok),
        "contentPosition": point(256, 384),
        "inDirection": LEFT,
    },
)


def tomato():
    return k.ball(0, 2, 23, k.RED, line=2.5), k.put(
        0, -16, k.solid(k.star_outline(13, waist=0.4), k.LEAF, line=2), scale=(1, 0.7)
    )


def ketchup_bottle():
    top = -BOTTLE_HEIGHT / 2
    side = [(24, top + 56), (44, top + 80), (50, top + 150), (44, -top)]
    label = k.oval(0, 36, 36, 42, k.CREAM, finish=k.matte, line=2.5, depth=0), k.put(0, 36, tomato())
    return [
        k.solid(k.polygon(k.mirrored([(5, top), (14, top + 40)]), 4), k.WHITE, finish=k.cylinder, line=3, depth=0),
        k.solid(
            k.polygon(k.mirrored(side), 24), k.KETCHUP, label, k.gleam("M-24-34q-10 6-12 26", 7), finish=k.cylinder
        ),
        k.box(-28, top + 36, 56, 26, 7, k.WHITE, finish=k.cylinder, line=3),
    ]


def vinegar_bottle():
    ears = [k.oval(x, y, 4, 7, k.GOLD, line=1.5) for x, y in ((0, -17), (-6, -7), (6, -7), (-6, 5), (6, 5))]
    rice = k.stroke("M0-12V22M0 20q-12-2-16-12M0 20q12-2 16-12", k.JADE, 3), ears
    return k.bottle(BOTTLE_WIDTH, BOTTLE_HEIGHT, VINEGAR, cap=None, emblem=k.join(rice), trim=k.JADE)


def ketchup_in_wok():
    squiggle = k.curve([(-62, -24), (-10, -46), (34, -40), (-50, 4), (56, -10), (-34, 38), (20, 40), (58, 24)])
    return k.tube(squiggle, k.KETCHUP, 17, 2)


def vinegar_in_wok():
    drops = [k.put(*k.polar(angle, 60, 48), k.bubble(size, VINEGAR)) for angle, size in ((20, 8), (130, 6), (250, 9))]
    return k.faded(0.6, k.puddle(4, k.light(VINEGAR), 52, 40)), drops


def flow(colour, width, fall, phase):
    """Centred between the bottle's mouth and where it lands, which is so far from the mouth."""
    end = fall[0] / 2, fall[1] / 2
    return k.stream(colour, (-end[0], -end[1]), end, width, phase), k.put(*end, k.splash(colour, 30, phase))


def bottle_process(name, bottle, in_wok, colour, width, *, home, spot, lands, sound):
    """The places are the game's, with y up."""
    reach, rise = k.polar(90 + BOTTLE_TILT, BOTTLE_HEIGHT / 2)
    mouth = spot[0] + reach, spot[1] + rise
    fall = lands[0] - mouth[0], mouth[1] - lands[1]
    for frame in range(FLOW_FRAMES):
        drawn(f"{name}_flow{frame}", FLOW_SIZE, flow, colour, width, fall, frame / FLOW_FRAMES)
    middle = k.between(mouth, lands, 0.5)
    plist(
        f"config/process/sc_{name}.plist",
        {
            "milkFile": drawn(f"{name}_bottle", BOTTLE_SIZE, bottle),
            "milkPosition": point(*home),
            "toPosition": point(*spot),
            "flowFormat": f"{HERE}/{name}_flow%d.png",
            "begin": 0,
            "end": FLOW_FRAMES - 1,
            "flowPositionOffset": point(middle[0] - spot[0], middle[1] - spot[1]),
            "pourSoundFile": sound,
            "contentFile": drawn(f"pot_{name}", (170, 140), in_wok),
            "contentPosition": point(*lands),
            "inDirection": RIGHT,
        },
    )


bottle_process(
    "ketchup",
    ketchup_bottle,
    ketchup_in_wok,
    k.KETCHUP,
    15,
    home=(404, 756),
    spot=(452, 556),
    lands=(330, 396),
    sound="Squeeze ketchup.mp3",
)
bottle_process(
    "white",
    vinegar_bottle,
    vinegar_in_wok,
    VINEGAR,
    19,
    home=(552, 756),
    spot=(524, 384),
    lands=(366, 306),
    sound="Pour vinegar.mp3",
)
