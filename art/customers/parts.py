"""What all customers are made of. Each part is drawn about its joint, and the figure looks a little to the left."""

from dataclasses import dataclass
from typing import Callable

import kit as k

# Joints, in a drawing whose origin is the waist.
NECK_Y, SHOULDER_Y, HIP_Y, SOLE_Y = -168, -131, 40, 196
# From the neck to the middle of the head, about which faces and hair are drawn.
HEAD_Y = -98
GLANCE = -11
LIPS, TONGUE, BLUSH = "#8E2433", "#FF8C98", "#FF6F7D"

ROUND_FACE = k.smooth(k.mirrored([(0, -100), (66, -86), (104, -38), (114, 20), (98, 68), (54, 96), (0, 103)]))
WIDE_FACE = k.smooth(k.mirrored([(0, -112), (62, -98), (100, -48), (119, 22), (108, 72), (60, 100), (0, 106)]))
OVAL_FACE = k.smooth(k.mirrored([(0, -102), (64, -88), (100, -40), (107, 16), (90, 66), (46, 97), (0, 106)]))


@dataclass(frozen=True)
class Customer:
    skin: str
    iris: str
    brows: str
    face: str
    hair: Callable
    back_hair: Callable
    clothes: Callable
    sleeve: str
    cuff: str
    trousers: str
    shoes: str
    # How far sleeves reach from the shoulder and trousers from the hip.
    sleeve_length: int = 104
    trouser_length: int = 130
    leg_width: int = 42
    shoulder_x: int = 56
    eye_size: float = 1
    lashes: bool = False
    # Drawn over the eyes and the mouth: glasses, a moustache.
    extras: Callable = None
    # What swings on either side of the head, and where on the right it is tied.
    dangle: Callable = None
    dangle_at: tuple = (0, 0)

    def flesh(self, outline, *decoration, **style):
        return k.solid(outline, self.skin, *decoration, ink=k.shade(self.skin, 0.56), **style)


def hair_solid(outline, colour, *decoration):
    sheen = k.radial(k.light(colour, 0.2), (0.55, colour), k.shade(colour, 0.16), centre=(0.34, 0.2), radius=0.85)
    return k.solid(outline, colour, *decoration, finish=sheen, depth=0)


def head(who):
    """Without eyes and mouth, about its middle."""
    crease = k.shade(who.skin, 0.4)
    ear = who.flesh(k.ellipse(112, 26, 19, 24), k.stroke("M114 15q10 6 3 21", crease, 3), depth=0)
    cheeks = k.both_sides(k.glow(68, 52, 32, 22, BLUSH, 0.62), k.dot(60, 46, 4, 2.6, k.WHITE, 0.55))
    nose = k.glow(-2, 41, 13, 9, crease, 0.4), k.stroke("M-8 43q6 6 13 0", crease, 3.2)
    fringe_shade = k.put(2, 8, k.tinted(k.shade(who.skin, 0.45), 1, who.hair()), opacity=0.3)
    return k.both_sides(ear), who.flesh(who.face, k.put(GLANCE, 0, cheeks, nose), fringe_shade, depth=7), who.hair()


def _open_eye(who, side):
    iris = k.gradient((0, "#2A140C"), (0.42, k.shade(who.iris, 0.4)), (1, k.light(who.iris, 0.25)))
    ball = k.ellipse(0, 0, 22, 25)
    inside = k.dot(-2, 1, 17.5, 22, iris), k.dot(-2, -1, 9.5, 12, "#24110A")
    lights = k.dot(-9, -9, 7, 7.5, k.WHITE), k.dot(6, 10, 3.4, 3.4, k.WHITE, 0.9)
    lid = k.flat("M-24 3C-26-36 26-36 24 3C21-29-21-29-24 3z", "#2E170E"), k.stroke(
        "M-23 0C-22-32 22-32 23 0", "#2E170E", 3
    )
    lashes = who.lashes and k.put(0, 0, k.stroke("M21-10l10-4M16-19l9-7", "#2E170E", 3.6), scale=(side, 1))
    return (
        k.flat(ball, k.WHITE),
        k.clipped(ball, inside),
        k.stroke(ball, k.shade(who.skin, 0.5), 1.5),
        lights,
        lid,
        lashes,
    )


def _closed_eye(who, side, bend):
    lashes = who.lashes and k.stroke("M20 5l9-5", "#2E170E", 3.6)
    return k.put(0, 0, k.stroke(f"M-20 6Q0 {6 + bend} 20 6", "#2E170E", 6), lashes, scale=(side, 1))


def eyes(who, mood="open"):
    """With the brows. The mood is "open", "shut" or "happy"."""

    def eye(side):
        return _open_eye(who, side) if mood == "open" else _closed_eye(who, side, 18 if mood == "shut" else -32)

    brow = k.stroke(f"M31 {-26 if mood == 'happy' else -23}q15-9 31 0", who.brows, 5)
    pair = [k.put(46 * side, 15, eye(side), scale=who.eye_size) for side in (-1, 1)]
    return k.put(GLANCE, 0, k.both_sides(brow), pair)


def mouth(mood="smile"):
    """The mood is "smile", "grin" or "laugh"."""
    if mood == "smile":
        return k.put(GLANCE, 61, k.stroke("M-21 0Q0 22 21 0", LIPS, 4.5), k.both_sides(k.stroke("M18-3l6 4", LIPS, 3)))
    wide, deep = (22, 34) if mood == "grin" else (29, 46)
    outline = f"M{-wide} 0Q0 5 {wide} 0C{wide} {deep} {-wide} {deep} {-wide} 0z"
    inside = k.dot(2, deep * 0.72, wide * 0.66, deep * 0.3, TONGUE), k.flat(k.rect(-16, -4, 32, 13, 4), k.WHITE)
    return k.put(GLANCE, 58, k.solid(outline, LIPS, inside, finish=LIPS, line=3, depth=0, ink="#6B1A24"))


def torso(who):
    neck = who.flesh(
        k.rect(-24, NECK_Y - 14, 48, 50, 14), k.glow(0, NECK_Y + 4, 46, 26, k.shade(who.skin, 0.4)), depth=0
    )
    return neck, who.clothes()


def _hand(who):
    """Open, with the wrist at the origin and the fingers pointing down."""
    fingers = [k.moved(k.rect(-6, 8, 12, 39 - abs(turn) / 6, 6), 0, 6, turn) for turn in (-39, -13, 13, 39)]
    thumb = k.moved(k.rect(-7, 0, 14, 30, 7), -4, 10, 84)
    return k.merged([k.circle(0, 14, 20), thumb, *fingers], who.skin, line=2.6, ink=k.shade(who.skin, 0.56))


def _sleeve(who, length):
    body = f"M-21 0A21 21 0 0 1 21 0Q27 {length / 2} 25 {length}H-25Q-27 {length / 2} -21 0z"
    return k.solid(body, who.sleeve, depth=6), k.box(-27, length - 10, 54, 17, 8, who.cuff, line=3)


def arm(who):
    """The arm on the right of the picture, hanging from its shoulder."""
    return who.flesh(k.rect(-16, 0, 32, 122, 16)), k.put(0, 108, _hand(who)), _sleeve(who, who.sleeve_length)


def carrying_arm(who):
    """The arm on the left of the picture, bent at the elbow, with its palm up at PALM."""
    bend, ink = "M0 0L-44 62L-116 34", k.shade(who.skin, 0.56)
    palm = k.merged(
        [k.moved(k.rect(-46, -11, 60, 26, 13), -120, 24, 4), k.moved(k.rect(-7, -26, 14, 30, 7), -118, 26, 38)],
        who.skin,
        k.stroke("M-164 23h18", ink, 2),
        line=2.6,
        ink=ink,
    )
    if who.sleeve_length < 80:
        return k.tube(bend, who.skin, 29, ink=ink), palm, k.put(0, 0, _sleeve(who, who.sleeve_length), turn=35)
    sleeve = "M-17-12A21 21 0 0 1 18 11L-20 72Q-34 92-58 84L-110 62L-92 16L-54 32z"
    cuff = k.put(-104, 39, k.box(-27, -9, 54, 18, 8, who.cuff, line=3), turn=111)
    return palm, k.solid(sleeve, who.sleeve, depth=6), cuff


PALM = (-146, 12)


def leg(who):
    """It hangs from the hip, with its toes to the left."""
    sole, half = SOLE_Y - HIP_Y, who.leg_width / 2
    sock = k.box(-19, sole - 58, 38, 40, 8, k.WHITE, k.stroke(f"M-19 {sole - 47}h38", who.cuff, 5), line=3)
    shoe = k.solid(
        k.moved("M20-36Q0-28-16-36C-42-34-50-18-48-4Q-46 0-40 0H18Q26 0 25-10z", 0, sole),
        who.shoes,
        k.flat(k.rect(-52, sole - 9, 80, 10), k.CREAM),
        k.gleam(f"M-36 {sole - 19}q4-8 13-10", 4),
    )
    trousers = k.box(-half, -20, 2 * half, who.trouser_length + 20, 14, who.trousers, depth=6)
    return who.flesh(k.rect(-17, 0, 34, sole - 24, 14)), sock, shoe, trousers
