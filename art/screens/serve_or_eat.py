"""The veranda on which a finished dish waits, and the two signs that hang from its beam: eat it, or serve it."""

import kit as k
from customers import cast, parts
from dishes import showcase
from kitchen import room
from screens.street import architecture, panorama

TABLE_TOP = 410
# Where the game hangs the signs, from the top left of the design area. A tall screen shows what they hang from.
EAT_HOOK, SERVE_HOOK = (180, 3), (467, 75)
BOARD_WIDTH, BOARD_HEIGHT = 252, 286


def _garden():
    trees = (10, panorama.BLOSSOM), (330, "#BDE6AE"), (630, panorama.BLOSSOM)
    return (
        k.flat(room.band(-160, TABLE_TOP), k.gradient("#8FD2F5", (0.8, panorama.HAZE))),
        k.put(-900, TABLE_TOP - 790, panorama.hills()),
        k.put(330, 90, k.cloud(130)),
        [k.put(x, TABLE_TOP + 70, panorama.tree(x, colour, k.WHITE)) for x, colour in trees],
        k.flat(room.band(-160, TABLE_TOP), k.WHITE, 0.35),
    )


def _railing():
    colour, top = "#F29580", TABLE_TOP - 76
    bars = [
        k.box(x, top + 22, 36, 38, 5, colour, finish="none", line=6, depth=0, ink=colour) for x in range(-50, 704, 54)
    ]
    return (
        bars,
        k.stroke(f"M-64 {top + 41}H704", colour, 3),
        k.box(-70, top, 780, 16, 4, colour, finish=k.roller, line=2),
    )


def _lucky_knot(x, y):
    loops = k.around(4, 17, k.tube(k.circle(0, 0, 6), k.RED, 4, 1.5), start=45)
    knot = k.solid(k.polygon([(0, -19), (19, 0), (0, 19), (-19, 0)], 4), k.RED, k.blossom(9, k.GOLD), line=2.5)
    return k.tube(f"M{x} 0V{y}", k.RED, 5, 1.8), k.put(x, y - 32, loops, knot)


def _eaves():
    fret = k.put(320, -66, architecture.frieze(790, "#7FCDB0", k.CREAM))
    tiles = k.flat(room.band(-160, -80), k.wave_fill("#F2A48C", "#FBD3BE", 64))
    return tiles, fret, k.box(-70, -52, 780, 58, 4, "#DD7358", finish=k.roller, line=3)


def _hook(x, y):
    return k.ball(x, y, 9, k.GOLD, line=2.5)


@k.picture("ui/choose/bg.jpg", k.FULL_SCREEN)
def veranda():
    cloth = k.rect(-70, 520, 780, 330)
    hems = [k.put(320, y, architecture.frieze(790, "#F2A48C", k.CREAM, "clouds")) for y in (520, 850)]
    return k.on_screen(
        _garden(),
        _railing(),
        [k.put(x, TABLE_TOP + 20, architecture.pillar(460, "#E98268")) for x in (-32, 672)],
        _lucky_knot(*SERVE_HOOK),
        _eaves(),
        [_hook(*hook) for hook in (EAT_HOOK, SERVE_HOOK)],
        k.planks(-64, TABLE_TOP, 768, 720, "#EDB97A"),
        k.stroke(f"M-64 {TABLE_TOP}H704", k.shade(k.WOOD, 0.4), 4),
        k.flat(cloth, k.wave_fill("#FFEEDA", "#FBDCC0", 64)),
        hems,
    )


def _sign(drop, colour, word, scene):
    """A board whose top is this far below its hook."""
    half = BOARD_WIDTH / 2
    face = k.rect(10 - half, drop + 10, BOARD_WIDTH - 20, BOARD_HEIGHT - 20, 34)
    backdrop = k.put(0, drop + 130, k.sunburst(220, rays=16, opacity=0.55), k.glow(0, 0, 130, 130))
    return (
        k.tube(f"M-84 {drop + 6}L0 14L84 {drop + 6}", k.RED, 5, 2),
        k.tube(k.circle(0, 13, 8), k.GOLD, 5, 2),
        k.box(-half, drop, BOARD_WIDTH, BOARD_HEIGHT, 44, k.GOLD, finish=k.matte, depth=5),
        k.solid(face, k.light(colour, 0.4), backdrop, k.put(0, drop, scene), depth=0, line=3, ink=k.edge(k.GOLD)),
        k.both_sides(k.ball(84, drop + 4, 7, k.RED, line=2)),
        k.put(0, drop + BOARD_HEIGHT + 2, k.pill(168, 62, colour, k.title(word, 38, ink=k.edge(colour)))),
    )


def _hand(skin, *thumb_at):
    ink = k.shade(skin, 0.56)
    return k.merged(
        [k.circle(0, 0, 15), k.ellipse(*thumb_at, 9, 6)],
        skin,
        k.stroke("M-14-2h11M-13 6h10", ink, 1.8),
        line=2.2,
        ink=ink,
    )


@k.picture("ui/choose/eat_it.png", (260, 426), anchor=k.TOP)
def eat_sign():
    """A child lifts a shrimp from her bowl to her wide-open mouth."""
    who = cast.MEI
    child = parts.torso(who), k.put(0, parts.NECK_Y + parts.HEAD_Y, cast.portrait(who, "happy", "laugh"), turn=-5)
    chopsticks = k.put(20, 170, showcase.chopsticks(k.DARK_WOOD), turn=14, scale=0.62)
    bite = k.put(20, 170, k.shrimp(0.6)(None), turn=30)
    arm = k.tube("M36 200L74 244L88 206", who.sleeve, 27), k.put(84, 188, _hand(who.skin, -10, -11))
    scene = k.put(-2, 280, child, scale=0.64), k.put(-34, 226, showcase.fried_rice(), scale=0.5), chopsticks, bite, arm
    return _sign(102, k.ORANGE, "Eat", scene)


@k.picture("ui/choose/serve_it.png", (260, 364), anchor=k.TOP)
def serve_sign():
    """A hand brings a steaming plate to a delighted guest."""
    guest = k.put(48, 212, cast.figure(cast.GRANDPA, (74, 20), "happy", "laugh", 5, legs=False), scale=0.46)
    counter = k.box(-130, 226, 260, 70, 0, k.WOOD, finish=k.matte, line=2.5)
    sleeve = k.tube("M-140 262L-96 240", k.WHITE, 34), k.put(
        -92, 238, k.box(-6, -21, 13, 42, 6, k.RED, line=2.2), turn=-27
    )
    hand = k.tube("M-90 236L-62 226H-22", k.SKIN, 21, 2.4)
    dish = k.put(-40, 172, showcase.sweet_and_sour_chicken(), showcase.steam(-70, 90), scale=0.52)
    hearts = [
        k.put(x, y, k.heart(radius), turn=turn)
        for x, y, radius, turn in ((-58, 76, 25, -14), (-90, 44, 14, -22), (-34, 36, 11, 10))
    ]
    return _sign(40, k.JADE, "Serve", (guest, counter, hand, sleeve, dish, hearts))
