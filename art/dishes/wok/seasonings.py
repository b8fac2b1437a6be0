"""Salt, soy sauce and pepper: their containers, what they leave on the food, and the files of their processes."""

import kit as k
from kit.particles import fade, particles
from pipeline import plist

FOLDER = "res/fried noodles_cut/7_0/"
TOP, LEFT, RIGHT = 1, 3, 4
PEPPERCORN, MILL_WOOD = "#3E2A22", "#A85A2C"


def crystal(radius):
    outline = k.rect(-radius, -radius, 2 * radius, 2 * radius, radius * 0.3)
    return lambda rng: k.flat(outline, k.WHITE) + k.stroke(outline, "#9DB7D1", radius * 0.28)


@k.picture(FOLDER + "salt.png", (112, 180))
def salt_shaker():
    grains = k.put(0, 35, k.scatter(1, 90, k.speck("#C9DAEA", 1.5), 55, 60, jitter=0.7))
    return k.shaker(106, 174, "#FDFEFF", texture=grains, level=0.58), k.put(0, 36, k.smile(44, k.edge(k.COBALT)))


@k.picture(FOLDER + "salt1.png", (130, 130))
def salt_on_food():
    return k.put(12, 0, k.glow(0, 0, 42, 46, k.WHITE, 0.75), k.scatter(2, 64, crystal(2.8), 40, 50, jitter=0.8))


@k.picture(FOLDER + "soy.png", (124, 230))
def soy_bottle():
    """Its spout ends at the point from which the stream hangs, 20 in from the top left corner."""
    body = "M-22-70C-22-30-58 10-58 72Q-58 111-26 111H26Q58 111 58 72C58 10 22-30 22-70z"
    sauce = k.flat(k.rect(-60, -26, 120, 140), k.cylinder("#55260F")), k.dot(0, -26, 36, 6, "#8A4A22")
    label = k.oval(0, 0, 33, 33, k.CREAM, k.stroke(k.circle(0, 0, 29), k.RED, 3), finish=k.matte, line=2.5, depth=0)
    spout = k.polygon([(-14, -96), (-36, -116), (-50, -116), (-46, -102), (-18, -74)], 5)
    return [
        k.flat(body, k.light(k.GLASS, 0.4), 0.85),
        k.clipped(body, sauce, k.stroke(body, k.light(k.GLASS, 0.5), 10, 0.75)),
        k.solid(body, k.GLASS, finish="none", depth=0),
        k.gleam("M-20-12Q-42 26-44 66", 7, 0.55),
        k.put(3, 58, label, k.text("酱", 36, k.SOY)),
        k.solid(spout, k.JADE, line=3, depth=0),
        k.solid("M-27-72C-29-114 29-114 27-72z", k.JADE, k.gleam("M-14-84q2-9 10-12", 4), line=3),
        k.box(-30, -76, 60, 15, 6, k.GOLD, finish=k.metal, line=3, depth=0),
    ]


@k.picture(FOLDER + "soy1.png", (70, 190), anchor=(1, 1))
def soy_stream():
    return k.stream(k.SOY, (-1, 0), (-32, 164), 14), k.put(-33, 165, k.splash(k.SOY, 28, 0.3))


@k.picture(FOLDER + "soy2.png", (150, 130))
def soy_on_food():
    """Soy sauce poured round in a loop, as a cook does, soaking into the food where it fell."""
    loop = k.curve(k.polar(40 + 400 * t, 50 * (0.45 + 0.55 * t), 38 * (0.45 + 0.55 * t)) for t in k.spread(0, 1, 24))
    drops = [k.ball(x, y, r, k.SOY, line=1.2) for x, y, r in ((58, -30, 5), (-58, 34, 4), (-4, -50, 3.5), (30, 46, 3))]
    soaked = k.glow(0, 0, 70, 56, "#8F4516", 0.6), k.glow(0, 0, 40, 30, "#7A3A12", 0.35)
    return soaked, k.faded(0.92, k.tube(loop, k.SOY, 8, 1.2)), drops


@k.picture(FOLDER + "pepper.png", (110, 176))
def pepper_mill():
    side = [(0, -84), (26, -80), (41, -58), (32, -34), (29, -16), (33, 20), (48, 58), (48, 72), (48, 72)]
    window = k.oval(
        0,
        28,
        23,
        28,
        k.DOUGH,
        k.put(0, 30, k.scatter(3, 22, k.pea(PEPPERCORN, 5.5), 21, 26)),
        line=3,
        ink=k.edge(MILL_WOOD),
        depth=0,
    )
    return [
        k.solid(k.smooth(k.mirrored(side)), MILL_WOOD, k.gleam("M-26-56q2-12 14-16", 6, 0.5), finish=k.cylinder),
        window,
        k.box(-37, -36, 74, 14, 7, k.GOLD, finish=k.metal, line=3, depth=0),
        k.box(-52, 66, 104, 19, 8, k.GOLD, finish=k.metal, line=3, depth=0),
    ]


CRANK_AXLE = (0.2, 0.2)


@k.picture(FOLDER + "pepper_handle.png", (96, 70), anchor=CRANK_AXLE)
def pepper_crank():
    return [
        k.tube("M0-6H20Q28-6 32-12T44-18H58V-26", k.STEEL, 6, 2.5),
        k.box(-9, -14, 18, 20, 6, k.GOLD, finish=k.metal, line=2.5, depth=0),
        k.ball(58, -38, 14, k.RED, line=3),
    ]


@k.picture(FOLDER + "pepper1.png", (150, 130))
def pepper_on_food():
    return k.glow(0, 0, 56, 48, PEPPERCORN, 0.22), k.scatter(4, 95, k.speck(PEPPERCORN, 2.4), 56, 48, jitter=0.9)


def sprinkle(name, grain, **options):
    picture = f"particle/{name}_grain.png"
    k.picture(picture, (20, 20), k.scatter, 1, 1, grain, 0)
    falling = dict(speed=(70, 150), gravity=(0, -520), rotation=(0, 360), color_over_life=fade(1, 1, 1, 0))
    particles(f"particle/{name}.plist", picture, rate=70, size=(7, 12), spread=34, **falling, **options)
    return f"particle/{name}.plist"


def point(x, y):
    return f"{{{x},{y}}}"


def process(name, side, spot, content, content_place, **keys):
    common = dict(toPosition=point(*spot), contentFile=FOLDER + content, contentPosition=point(*content_place))
    plist(f"config/process/{name}.plist", {"inDirection": side, **common, **keys})


process(
    "fr_salt1",
    LEFT,
    (312, 520),
    "salt1.png",
    (230, 320),
    saltFile=FOLDER + "salt.png",
    saltPosition=point(130, 742),
    particleFile=sprinkle("salt", crystal(6), duration=1.4, direction=185, area=(18, 10), life=(0.45, 0.62)),
)
process(
    "fr_oil1",
    TOP,
    (526, 478),
    "soy2.png",
    (371, 310),
    oilFile=FOLDER + "soy.png",
    oilPosition=point(320, 767),
    flowFile=FOLDER + "soy1.png",
    dropFile="",
    pourSoundFIle="Pour soy sauce.mp3",
)
process(
    "fr_pepper",
    RIGHT,
    (330, 540),
    "pepper1.png",
    (320, 310),
    pepperFile=FOLDER + "pepper.png",
    pepperHandleFile=FOLDER + "pepper_handle.png",
    pepperHandlePosition=point(55, 171),
    pepperHandleAnchor=point(*CRANK_AXLE),
    pepperPosition=point(505, 740),
    particleFile=sprinkle("pepper", k.speck(PEPPERCORN, 6), direction=180, area=(46, 6), life=(0.45, 0.62)),
)
