"""The particles that many scenes share: three kinds of fireworks, steam, bubbles and crumbs."""

import random

import kit as k
from kit.particles import burst, fade, particles

FESTIVE = [k.GOLD, "#FF5470", k.SKY, "#7FD84A", k.ORANGE, "#C08BF0"]
STORY_SECONDS = 22


def speck(name, size, draw, *args):
    file = f"particle/{name}.png"
    k.picture(file, size, draw, *args)
    return file


def spark():
    """White, to be tinted, with its head at the top."""
    tail = k.flat(k.polygon([(-5, -18), (5, -18), (0, 31)]), k.gradient((0, k.WHITE, 1), (1, k.WHITE, 0)))
    return tail, k.glow(0, -18, 14, 14), k.dot(0, -18, 5.5, 5.5, k.WHITE)


def streamer(colour):
    return k.tube("M-16 10Q-14-12-3-1T16-10", colour, 7, 1.5)


def crumb(seed, colour):
    return k.solid(k.blob(seed, 12, 10, 0.3, 6), colour, line=2, ink=k.shade(colour, 0.45))


STARS = [speck(f"star{i}", (64, 64), k.star, 30, colour) for i, colour in enumerate(FESTIVE)]
STREAMERS = [speck(f"streamer{i}", (64, 64), streamer, colour) for i, colour in enumerate(FESTIVE[:4])]
HEARTS = [speck(f"heart{i}", (64, 64), k.heart, 28, colour) for i, colour in enumerate(("#FF5470", k.PINK))]
CRUMBS = [speck(f"crumb{i}", (32, 32), crumb, i, colour) for i, colour in enumerate((k.DOUGH, "#F7C65E", "#E8A548"))]
SPARKLE = speck("sparkle", (64, 64), k.sparkle, 31)
SPARK = speck("spark", (32, 64), spark)
WISPS = [speck(f"wisp{i}", (48, 96), lambda phase: k.put(0, 45, k.steam(90, phase, 1)), i / 2) for i in range(2)]
BUBBLE = speck("bubble", (48, 48), k.bubble, 22, k.light(k.OIL, 0.6))

POP = dict(
    spread=360, drag=2.6, rotation=(0, 360), spin=(-220, 220), size_over_life=[0.3, 1.1, 1, 1, 0.8, 0], loose=True
)

# A step is done.
particles(
    "particle/yanhua3.plist",
    STARS + STREAMERS + [SPARKLE] * 3,
    bursts=[burst(44), burst(22, 0.25, (-130, 130)), burst(22, 0.5, (130, 160))],
    life=(1.1, 1.7),
    speed=(200, 720),
    gravity=(0, -260),
    size=(26, 52),
    **POP,
)

# A customer is served.
particles(
    "particle/yanhua.plist",
    HEARTS * 2 + [STARS[0], SPARKLE],
    bursts=[burst(30), burst(18, 0.35)],
    life=(1.2, 1.8),
    speed=(180, 600),
    gravity=(0, 160),
    size=(26, 54),
    **{**POP, "rotation": (-25, 25), "spin": (-30, 30)},
)


def festival_bursts():
    """One on each of the story's bangs, every two seconds, and a smaller one after it."""
    rng = random.Random(4)
    for index, time in enumerate(range(2, STORY_SECONDS, 2)):
        side = (-1) ** index
        yield burst(150, time, (side * rng.randint(60, 170), rng.randint(-20, 70)), FESTIVE[index % len(FESTIVE)])
        yield burst(
            90, time + 0.7, (-side * rng.randint(90, 220), rng.randint(-60, 40)), FESTIVE[(index + 2) % len(FESTIVE)]
        )


particles(
    "particle/firecrackers.plist",
    [SPARK, SPARK, SPARK, SPARKLE],
    bursts=list(festival_bursts()),
    additive=True,
    faces_motion=True,
    life=(1.2, 1.8),
    spread=360,
    speed=(130, 340),
    drag=1.9,
    gravity=(0, -50),
    size=(16, 26),
    size_over_life=[0.6, 1, 1, 0.5],
    color_over_life=fade(1, 1, 0.9, 0),
)

particles(
    "particle/smoke1.plist",
    WISPS,
    rate=2.6,
    area=(56, 8),
    life=(1.8, 2.4),
    spread=16,
    speed=(30, 44),
    size=(36, 48),
    size_over_life=[0.55, 1, 1.3],
    color_over_life=fade(0, 0.75, 0.5, 0),
)

# Hot oil, out to the edge of its pool, where it still shows around the food.
particles(
    "particle/BubbleParticle.plist",
    BUBBLE,
    rate=48,
    area=(326, 326),
    life=(0.5, 1),
    spread=360,
    speed=(0, 8),
    size=(12, 28),
    size_over_life=[0.2, 0.8, 1, 1.15],
    color_over_life=fade(0.6, 1, 1, 1, 0),
)

particles(
    "particle/biting.plist",
    CRUMBS,
    bursts=[burst(16)],
    area=(50, 30),
    life=(0.5, 0.8),
    spread=150,
    speed=(120, 320),
    gravity=(0, -1100),
    size=(9, 19),
    rotation=(0, 360),
    spin=(-300, 300),
    color_over_life=fade(1, 1, 1, 0),
)
