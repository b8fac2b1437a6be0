"""The logo screen: a steamer opens, and a bun pops out and waggles its eyebrows."""

import kit as k
from kit.motion import pop
from kit.skeleton import animation, bone, drawn, skeleton

FOLDER = "res/loading"
STEAMER = k.Cup(480, k.BAMBOO, k.shade(k.BAMBOO, 0.4), "stripes", depth=0.5, slant=0.32)
BUN = "#FFF9EC"


@k.picture(f"{FOLDER}/bg.png", k.FULL_SCREEN)
def backdrop():
    waves = k.flat("M-384 330Q-192 270 0 320T384 300V640H-384z", k.wave_fill("#FFD9A0", "#FFE9C4", 96))
    clouds = [
        k.put(x, y, k.cloud(width, ink="#F5CF9A"))
        for x, y, width in ((-250, -400, 190), (260, -330, 150), (-270, 210, 150), (240, 250, 200), (120, -560, 170))
    ]
    sky = k.flat(
        k.rect(-384, -640, 768, 1280), k.radial("#FFFDF4", "#FFF1D2", "#FFDFA8", centre=(0.5, 0.38), radius=0.8)
    )
    return sky, k.put(0, -150, k.sunburst(720, opacity=0.55)), waves, clouds


def bun():
    body = k.smooth(k.mirrored([(0, -290), (36, -262), (130, -222), (190, -120), (164, -16), (0, 16)]))
    pleats = k.stroke("M-14-262q-40 24-66 62M2-258q-4 30-8 54M18-262q34 22 56 60", k.shade(BUN, 0.25), 6)
    eye = k.dot(68, -112, 18, 23, k.INK), k.dot(120, -78, 28, 17, "#FF8F96", 0.6)
    mouth = k.solid(
        "M-30-88Q0-78 30-88Q26-46 0-46T-30-88z", "#C23B44", k.dot(0, -48, 19, 14, "#FF8F96"), line=5, depth=0
    )
    return (
        k.solid(body, BUN, pleats, line=7, depth=20),
        k.both_sides(eye),
        [k.dot(x - 6, -121, 7, 7, k.WHITE) for x in (-68, 68)],
        mouth,
    )


def lid():
    dome = "M-244 0C-220-170 220-170 244 0A244 76 0 0 1-244 0z"
    weave = [k.stroke(f"M0-122Q{x * 0.7} -100 {x} 70", k.shade(k.BAMBOO, 0.3), 4) for x in k.spread(-330, 330, 11)]
    hoop = k.tube(k.arc(0, 0, 240, 74, 0, 180), k.BAMBOO, 24, 5)
    return k.solid(dome, k.BAMBOO, weave, line=6), hoop, k.tube(k.arc(0, -112, 38, 50, 180, 360), k.RED, 16, 5)


def part(name, size, draw, *args, **options):
    return drawn(f"{FOLDER}/{name}.png", size, draw, *args, **options)


BROW = part("brow", (80, 44), k.stroke, "M-20 6Q0-12 20 6", k.shade(k.DARK_WOOD), 11)
STAR = part("star", (110, 110), k.star, 52)
STARS = [(-370, 130), (360, 190), (-220, 300), (430, -40), (-430, -90)]
WAGGLE = {1.5: 0, 1.65: 26, 1.8: 0, 1.95: 26, 2.1: 0}

# The screen shows the skeleton at half its size, above the middle.
skeleton(
    f"{FOLDER}/qbrow.ExportJson",
    bone(
        "steamer",
        part("steamer_back", STEAMER.size, STEAMER.back, True, anchor=STEAMER.anchor),
        at=(0, -90),
        children=[
            bone(
                "bun",
                part("bun", (410, 330), bun, anchor=(0.5, 0.08)),
                at=(0, -66),
                children=[bone("left brow", BROW, at=(-70, 168)), bone("right brow", BROW, at=(70, 168))],
            ),
            bone("front", part("steamer_front", STEAMER.size, STEAMER.front, anchor=STEAMER.anchor)),
            bone("lid", part("lid", (530, 290), lid, anchor=(0.5, 0.35))),
        ],
    ),
    *(bone(f"star {i}", STAR, at=at, scale=1 - 0.12 * i) for i, at in enumerate(STARS)),
    bone("street", part("street", (1100, 220), k.title, "Lantern Street", 140, k.RED, None, k.WHITE), at=(0, -490)),
    bone("kitchen", part("kitchen", (760, 240), k.title, "Kitchen", 170, k.GOLD, None, k.WHITE), at=(0, -690)),
    animations={
        "1": animation(
            3,
            {
                "steamer": dict(scale=pop(0), rotation={0.4: 0, 0.5: -5, 0.6: 5, 0.7: -5, 0.8: 0}),
                "lid": dict(
                    y={0.8: 0, 1.3: (520, "sineOut")},
                    x={0.8: 0, 1.3: 160},
                    rotation={0.8: 0, 1.3: 35},
                    opacity={1.05: 1, 1.3: 0},
                ),
                "bun": dict(scale=pop(0.85), y={2.3: 0, 2.5: 30, 2.7: 0}),
                "left brow": dict(y=WAGGLE),
                "right brow": dict(y={**WAGGLE, 2.3: 0, 2.5: 22}, rotation={2.3: 0, 2.5: 12}),
                "street": dict(scale=pop(1.2)),
                "kitchen": dict(scale=pop(1.45)),
                **{
                    f"star {i}": dict(scale=pop(1 + 0.15 * i), rotation={1: -90, 2.4: 12 * (-1) ** i})
                    for i in range(len(STARS))
                },
            },
            loop=False,
        )
    },
)
