"""The oven with its lit window, and the panel whose two knobs set it."""

import kit as k
from dishes.fortune_cookies.cookie import GOLDEN, PALE, cookie
from kit.layout import drawn, layout, node, sprite
from kit.motion import animation
from ui.hints import cut_out

FOLDER = "res/fortune cookie_cut/7-0/"
ENAMEL = "#52BFA0"
COOKIE_WIDTH, COOKIE_SIZE = 108, (120, 100)
WINDOW_X = -62
# In the window's drawing; the back row first.
COOKIES = [(x, 4) for x in (-112, 0, 112)] + [(x, 80) for x in (-122, 0, 122)]


def knob(radius, colour):
    """Its pointer is at the top."""
    unit = radius / 100
    grip = k.moved(k.polygon([(0, -92), (24, -50), (24, 76), (-24, 76), (-24, -50)], 18), scale=unit)
    line = min(radius / 13, 3.5)
    return [
        k.solid(k.scallop(radius * 0.96, count=20, bulge=0.8), k.CREAM, line=line, depth=0),
        k.oval(
            0,
            0,
            radius * 0.8,
            radius * 0.8,
            k.WHITE,
            finish=k.radial(k.WHITE, k.CREAM),
            line=line * 0.6,
            depth=0,
            ink="#D9B98A",
        ),
        k.solid(grip, colour, finish=k.cylinder, line=line, depth=0),
        k.dot(0, -52 * unit, 9 * unit, 9 * unit, k.WHITE),
    ]


def ticks(radius, colour, size):
    return k.around(12, radius, k.dot(0, 0, size, size, colour))


def cabinet():
    feet = k.both_sides(k.box(190, 190, 62, 40, 12, k.IRON, finish=k.cylinder))
    vents = k.stroke("".join(f"M196 {y}h56" for y in (128, 143, 158)), k.shade(k.CREAM, 0.35), 5)
    return [
        k.shadow(6, 222, 310, 30),
        feet,
        k.solid(
            k.polygon([(-262, -232), (262, -232), (296, -170), (-296, -170)], 26),
            k.light(ENAMEL, 0.3),
            finish=k.matte,
            ink=k.edge(ENAMEL),
        ),
        k.box(-298, -196, 596, 404, 40, ENAMEL, k.gleam("M-282-120v-30q0-30 30-30h60", 7), finish=k.matte),
        k.box(168, -172, 112, 356, 24, k.CREAM, vents, finish=k.matte, depth=0, ink=k.edge(ENAMEL)),
        k.put(224, -100, ticks(47, k.RED, 2.6)),
        k.put(224, 8, ticks(47, k.ORANGE, 2.6), k.put(0, 0, knob(39, k.ORANGE), turn=130)),
        k.glow(224, 88, 26, 26, k.ORANGE),
        k.ball(224, 88, 12, k.ORANGE, line=2.5),
        k.put(WINDOW_X, 6, k.box(-218, -178, 436, 356, 26, k.CREAM, finish=k.matte, ink=k.edge(ENAMEL), depth=4)),
        k.put(
            WINDOW_X, -142, k.both_sides(k.box(128, -12, 20, 26, 6, k.STEEL, line=3)), k.tube("M-160 0H160", k.RED, 18)
        ),
        k.put(WINDOW_X, 22, chamber()),
    ]


GLASS = k.rect(-200, -136, 400, 282, 22)


def chamber():
    """The raw cookies are painted on the tray too, so that it does not show through the ones that are browning."""
    warm = k.radial("#FFE9A3", (0.55, "#FFB347"), "#D9662B", centre=(0.5, 0.25), radius=0.8)
    corners = k.stroke("M-200-136L-150-84H150L200-136M-150-84V-20M150-84V-20", "#C9622B", 3, 0.45)
    coil = k.curve((x, -108 + 9 * (-1) ** i) for i, x in enumerate(k.spread(-156, 156, 13)))
    tray = [(-172, -34), (172, -34), (198, 132), (-198, 132)]
    return k.clipped(
        GLASS,
        k.flat(GLASS, warm),
        corners,
        k.blurred(6, k.stroke(coil, k.WHITE, 18, 0.8)),
        k.tube(coil, "#FF5A2B", 7, 1.5),
        k.put(0, 9, k.solid(k.polygon(tray, 18), k.IRON, depth=0)),
        k.solid(k.polygon(tray, 18), "#7A5A58", k.glow(0, 10, 200, 110, k.ORANGE, 0.45), finish=k.hollow),
        [k.put(x, y, cookie(COOKIE_WIDTH, PALE, resting=True)) for x, y in COOKIES],
    )


def glass():
    streaks = k.flat(
        k.polygon([(-150, -136), (-96, -136), (-200, 10), (-200, -66)])
        + k.polygon([(-78, -136), (-62, -136), (-200, 58), (-200, 36)]),
        k.WHITE,
        0.2,
    )
    return k.clipped(GLASS, streaks, k.blurred(6, k.stroke(GLASS, k.INK, 12, 0.35))), k.stroke(GLASS, k.edge(ENAMEL), 5)


RAW = drawn(FOLDER + "cookie1.png", COOKIE_SIZE, cookie, COOKIE_WIDTH, PALE)
k.picture(FOLDER + "cookie2.png", COOKIE_SIZE, cookie, COOKIE_WIDTH, GOLDEN)
PARTS = [
    sprite("oven1_0", drawn(FOLDER + "oven1_0.png", (640, 510), cabinet)),
    sprite("rotater1", drawn(FOLDER + "timer.png", (86, 86), knob, 39, k.RED), (224, 100)),
    *(sprite(f"cookie{number}", RAW, (WINDOW_X + x, -22 - y)) for number, (x, y) in enumerate(COOKIES, 1)),
    sprite("oven1_1", drawn(FOLDER + "oven1_1.png", (410, 300), glass), (WINDOW_X, -22)),
]
# The oven stands well back and the panel opens below it, so that the cookies stay in sight while the knobs are set.
layout("ui/studio/cookie_toaster.csb", node("oven", (0, 104), children=PARTS))


# The panel
KNOB_RADIUS, KNOB_X, KNOB_Y = 88, 138, 50
TRACK = KNOB_RADIUS + 20


def clock():
    face = k.oval(0, 0, 27, 27, k.WHITE, ticks(21, k.IRON, 1.5), k.stroke("M0-16V0L11 7", k.IRON, 4), line=2, depth=0)
    return k.both_sides(k.ball(23, -28, 12, k.GOLD, line=2.5)), k.oval(0, 0, 35, 35, k.RED), face


def dial(colour, emblem):
    """A track from where the pointer starts to the star at which it must end."""
    track = k.arc(0, 0, TRACK, TRACK, -90, 89.9)
    return [
        k.shadow(3, 7, KNOB_RADIUS + 12, KNOB_RADIUS + 12, 0.4),
        ticks(TRACK, k.shade(k.CREAM, 0.25), 4),
        k.tube(track, k.light(colour, 0.25), 11, 2),
        k.put(0, TRACK + 2, k.star(22)),
        k.put(0, -TRACK - 52, emblem),
    ]


def panel():
    return [
        k.with_shadow(k.plaque(590, 410, k.CREAM, k.RED), offset=(2, 8)),
        k.put(-KNOB_X, KNOB_Y, dial(k.ORANGE, k.put(0, 34, k.flame(70)))),
        k.put(KNOB_X - 8, KNOB_Y, dial(k.RED, k.put(0, 4, clock(), scale=0.88))),
    ]


def hand():
    return cut_out(k.put(0, 0, k.pointing_hand(), turn=-11, scale=0.7))


HAND = drawn(FOLDER + "hand.png", (110, 150), hand, anchor=(0.28, 0.93))


def control(number, x, colour):
    """A knob, and the hint that the game hides once the knob is set."""
    file = drawn(f"{FOLDER}knob{number}.png", (2 * KNOB_RADIUS + 16,) * 2, knob, KNOB_RADIUS, colour)
    hint = node(f"hint{number}", (x, -KNOB_Y), children=[sprite(f"hand{number}", HAND, opacity=0)])
    return sprite(f"rotater{number}", file, (x, -KNOB_Y)), hint


def half_turn(start, seconds=1.2):
    """Keys for a hand that shows up at the top of a knob and takes it round to the bottom."""
    way = {start + 0.2 + seconds * t: k.polar(90 - 180 * t, KNOB_RADIUS * 0.7) for t in k.spread(0, 1, 17)}
    return dict(
        x={time: (x, "linear") for time, (x, _) in way.items()},
        y={time: (y, "linear") for time, (_, y) in way.items()},
        opacity={start: 0, start + 0.2: 1, start + seconds + 0.3: 1, start + seconds + 0.5: 0},
    )


layout(
    "ui/studio/cookie_rotater.csb",
    node(
        "window",
        (0, -226),
        children=[
            sprite("panel", drawn(FOLDER + "panel.png", (616, 450), panel)),
            *control(1, -KNOB_X, k.ORANGE),
            *control(2, KNOB_X - 8, k.RED),
        ],
    ),
    animations={"guide": animation(3.4, {"hand1": half_turn(0), "hand2": half_turn(1.7)})},
)
