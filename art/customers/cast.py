"""The four customers: their hair, their clothes, and how to draw one standing still in another picture."""

import kit as k
from customers import parts
from customers.parts import Customer, hair_solid

BLACK_HAIR, CURLS, SILVER, GINGER = "#43282B", "#3A231C", "#EEF0F5", "#E9772B"
DENIM = "#3F86DB"


def _strands(outline, colour):
    return k.stroke(outline, k.shade(colour, 0.45), 2.5, 0.55)


def _shine(colour):
    tone = k.light(colour, 0.5)
    return k.stroke(k.arc(0, -6, 92, 86, 212, 246), tone, 9, 0.7), k.stroke(
        k.arc(0, -6, 92, 86, 254, 260), tone, 9, 0.7
    )


def _bow(colour):
    loop = k.solid(
        "M0 0C10-22 34-22 32 0C34 20 10 20 0 0z", colour, k.stroke("M6 0h12", k.shade(colour, 0.4), 2), line=2.5
    )
    return k.both_sides(loop), k.ball(0, 0, 8, colour, line=2.5)


def _mei_hair():
    cap = (
        "M-112 40C-146-50-92-116 0-116S146-50 112 40Q100 10 94-30Q70-34 50-42L44-62L36-42Q4-36-22-40L-30-64L-38-41"
        "Q-72-36-98-28Q-102 10-112 40z"
    )
    partings = _strands("M-30-64Q-26-92-8-112M44-62Q38-92 14-112M94-30Q92-70 66-96M-98-28Q-94-70-66-96", BLACK_HAIR)
    flowers = k.put(88, -66, k.blossom(22)), k.put(106, -42, k.blossom(14, k.WHITE))
    return hair_solid(cap, BLACK_HAIR, partings, _shine(BLACK_HAIR)), flowers


def _mei_buns():
    coil = _strands("M74-104Q84-136 116-126M92-96Q102-120 128-108", BLACK_HAIR)
    bun = hair_solid(
        k.circle(96, -102, 43), BLACK_HAIR, coil, k.stroke("M74-122q10-14 26-14", k.light(BLACK_HAIR), 6, 0.7)
    )
    return k.both_sides(bun, k.tube("M54-112Q92-104 112-62", k.RED, 13))


def _mei_ribbon():
    return k.tassel(70, k.RED)


def _mei_dress():
    dress = "M-24-168Q-60-164-66-130Q-58-70-58-30Q-80 30-92 84Q0 108 92 84Q80 30 58-30Q58-70 66-130Q60-164 24-168z"
    print_at = (-34, -84, 15), (34, -58, 12), (-44, 26, 17), (8, 52, 13), (52, 30, 16), (-2, 8, 9)
    hem = k.stroke("M-94 78Q0 102 94 78", k.GOLD, 16), k.stroke("M-90 62Q0 86 90 62", k.GOLD, 3)
    placket = k.stroke("M-6-146Q4-116 56-112", k.GOLD, 6)
    sash = k.flat("M-62-38Q0-26 62-38V-16Q0-4-62-16z", k.GOLD)
    collar = k.solid("M0-146Q30-144 34-160L28-178Q10-166 0-162z", k.RED, line=5, ink=k.GOLD)
    return (
        k.solid(dress, k.RED, [k.put(x, y, k.blossom(r, "#FFD9A0")) for x, y, r in print_at], hem, placket, sash),
        k.put(-6, 0, k.both_sides(collar)),
        [k.ball(x, y, 6.5, k.GOLD, line=2) for x, y in ((10, -125), (34, -115))],
    )


def _curls(points):
    tone = k.light(CURLS, 0.22)
    return [k.put(x, y, k.stroke("M-8 3A8 8 0 1 1 4 8", tone, 3.2, 0.8), turn=x * 5 + y) for x, y in points]


def _theo_hair():
    angles = k.spread(186, 354, 10)
    puffs = [k.circle(x, y - 6, 23) for x, y in (k.polar(angle, 100, 72) for angle in angles)]
    crown = [k.circle(x, y - 14, 34) for x, y in (k.polar(angle, 104, 98) for angle in k.spread(198, 342, 8))]
    curls = _curls(
        [k.polar(a, 104, 112) for a in k.spread(200, 340, 9)] + [k.polar(a, 82, 84) for a in k.spread(225, 315, 5)]
    )
    sheen = k.radial(k.light(CURLS, 0.14), CURLS, centre=(0.3, 0.15), radius=0.7)
    return k.merged([*puffs, *crown, k.ellipse(0, -96, 70, 26)], CURLS, curls, finish=sheen, line=3)


def _theo_dungarees():
    shirt = "M-26-166Q0-140 22-166Q64-162 70-130L66 0H-66L-70-130Q-64-162-26-166z"
    stripes = [k.stroke(f"M-80 {y}Q0 {y + 12} 80 {y}", k.WHITE, 9, 0.85) for y in range(-134, 0, 24)]
    bib = "M-46-108H38Q40-52 68-36Q76 6 69 44Q40 56 0 72Q-40 56-69 44Q-76 6-68-36Q-48-52-46-108z"
    seams = k.stroke(
        "M-66-24Q0-14 66-24M-68 14Q-44 12-42-16M68 14Q44 12 42-16M-4-16V50", k.light(DENIM, 0.6), 2, 0.9, (5, 5)
    )
    straps = [k.tube(f"M{x * 1.25 - 4} -158L{x - 4} -104", DENIM, 14) for x in (-31, 31)]
    pocket = k.solid("M-28-88H20V-58Q-4-36-28-58z", k.light(DENIM, 0.2), line=2.5, depth=0), k.put(-4, -68, k.star(15))
    buttons = [k.ball(x, -100, 7.5, k.GOLD, line=2) for x in (-35, 27)]
    neckband = k.tube("M-28-165Q-2-138 24-165", k.ORANGE, 8, 2)
    return k.solid(shirt, k.GOLD, stripes), neckband, straps, k.solid(bib, DENIM, seams), pocket, buttons


def _grandpa_hair():
    tuft = k.merged([k.circle(108, -14, 20), k.circle(104, -40, 22), k.circle(90, -62, 18)], SILVER, line=2.5)
    tweed = "#B9713C"
    check = [k.stroke(f"M{x} -150l30 110M{x} -150l-30 110", k.light(tweed), 2.5, 0.5) for x in range(-120, 121, 30)]
    crown = k.solid("M-102-70C-122-124-50-146 10-144C84-142 126-110 102-64Q0-98-102-70z", tweed, check)
    peak = k.solid("M-116-60Q-96-102-18-100Q46-98 72-74Q-24-80-116-60z", k.shade(tweed, 0.2), depth=4)
    return k.both_sides(tuft), k.ball(6, -144, 9, tweed, line=2.5), crown, peak


def _grandpa_extras():
    lens = k.circle(46, 15, 35)
    glasses = k.flat(lens, k.WHITE, 0.16), k.tube(lens, "#D9962B", 3.5, 1.3), k.tube("M81 10l18-6", "#D9962B", 3.5, 1.3)
    brow = k.solid("M24-34Q40-54 64-44Q78-38 80-26Q54-34 30-26z", SILVER, line=2.5, depth=0)
    whisker = k.solid(
        "M0 50C16 38 36 50 56 54C48 74 14 72 0 60z", SILVER, _strands("M12 56q14 8 28 4", SILVER), line=2.5
    )
    nose = k.oval(-1, 40, 16, 13, "#F2AE84", k.glint(-5, 35, 4), line=2.5, depth=0)
    return k.put(
        parts.GLANCE, 0, k.both_sides(brow, glasses, whisker), k.tube("M-11 10q11-8 22 0", "#D9962B", 3.5, 1.3), nose
    )


def _grandpa_jacket():
    jacket = "M-28-168Q-72-164-82-126Q-108-40-96 62Q0 86 96 62Q108-40 82-126Q72-164 28-168z"
    tone = k.light(k.JADE, 0.35)
    medallions = [
        k.put(x, y, k.stroke(k.circle(0, 0, 17), tone, 2.5), k.stroke(k.spiral(11), tone, 2.5))
        for x, y in ((-60, -82), (52, -92), (66, -30), (-72, -22))
    ]
    front = k.stroke("M-10-150Q-16-40-12 76", k.shade(k.JADE, 0.5), 3), k.stroke("M-98 58Q0 82 98 58", k.CREAM, 12)
    pockets = [k.box(x, 6, 42, 36, 10, k.shade(k.JADE, 0.1), line=2.5, depth=0) for x in (-80, 30)]
    frogs = [
        (k.tube(f"M-34 {y}h42", k.CREAM, 5, 1.8), k.ball(-13, y, 6.5, k.GOLD, line=2)) for y in range(-124, 20, 34)
    ]
    collar = k.solid("M0-144Q34-142 40-160L32-180Q10-166 0-162z", k.CREAM, line=3)
    return k.solid(jacket, k.JADE, medallions, front, pockets), frogs, k.put(-8, 0, k.both_sides(collar))


def _poppy_hair():
    cap = (
        "M-106 46C-142-50-90-120 0-120S142-50 106 46Q100 0 84-26Q52-40 34-76Q14-44-22-38Q-14-48-12-58Q-48-32-92-26"
        "Q-102 4-106 46z"
    )
    partings = _strands("M34-76Q34-100 26-118M-12-58Q6-76 12-100M-92-26Q-60-50-40-84M84-26Q84-60 62-92", GINGER)
    band = k.tube("M-112-40C-98-134 98-134 112-40", "#37C2C9", 12)
    freckle_at = (58, 50), (70, 46), (68, 58), (80, 53), (10, 32)
    freckles = k.put(parts.GLANCE, 0, k.both_sides(k.dot(x, y, 2.4, 2.4, "#C9733F", 0.8) for x, y in freckle_at))
    return (
        freckles,
        hair_solid(cap, GINGER, partings, _shine(GINGER)),
        band,
        k.put(-58, -104, _bow("#37C2C9"), turn=-28, scale=1.25),
    )


def _poppy_back_hair():
    return hair_solid(k.ellipse(0, 6, 116, 88), k.shade(GINGER, 0.2))


def _poppy_braid():
    plaits = [
        hair_solid(
            k.moved(k.ellipse(0, 0, 22 - step, 15), 8 + step * 5 + 3 * (-1) ** step, 6 + step * 19, 28 * (-1) ** step),
            GINGER,
        )
        for step in range(5)
    ]
    tip = hair_solid("M30 92Q8 116 34 138Q36 126 42 122Q46 128 52 130Q58 106 30 92z", GINGER)
    return tip, plaits[::-1], k.put(32, 96, _bow("#37C2C9"), turn=-14, scale=0.66)


def _panda():
    patch = k.put(11, -1, k.dot(0, 0, 6, 8, k.IRON), k.dot(-1, -1, 2, 2, k.WHITE), turn=-24)
    return (
        k.both_sides(k.dot(20, -19, 10, 10, k.IRON)),
        k.oval(0, 0, 27, 23, k.WHITE, line=2.5, depth=0, ink=k.IRON),
        k.both_sides(patch),
        k.dot(0, 8, 4, 3, k.IRON),
        k.stroke("M-5 14q5 4 10 0", k.IRON, 1.8),
    )


def _poppy_jumper():
    dots = [k.dot(x + (y - 6) % 44, y, 5, 5, k.WHITE, 0.9) for x in range(-110, 100, 36) for y in (6, 28, 50)]
    frill = [k.circle(x, 70 - x * x / 620, 13) for x in k.spread(-78, 78, 8)]
    skirt = k.solid("M-50-24H50Q76 14 88 56Q0 86-88 56Q-76 14-50-24z", k.PINK, dots)
    jumper = k.solid("M-22-168Q-54-164-60-132Q-54-70-58-16H58Q54-70 60-132Q54-164 22-168z", k.PLUM)
    ribbing = k.box(-60, -26, 120, 20, 9, k.light(k.PLUM, 0.4), line=3)
    collar = k.solid("M0-158Q6-128 32-136Q48-146 30-170z", k.WHITE, line=2.5, depth=0)
    return (
        k.merged(frill, k.WHITE, line=2.5),
        skirt,
        jumper,
        ribbing,
        k.put(-6, 0, k.both_sides(collar), k.put(0, -84, _panda(), scale=1.15)),
    )


MEI = Customer(
    skin=k.SKIN,
    iris="#9A5226",
    brows=BLACK_HAIR,
    face=parts.ROUND_FACE,
    hair=_mei_hair,
    back_hair=_mei_buns,
    clothes=_mei_dress,
    sleeve=k.RED,
    cuff=k.GOLD,
    trousers="#FFF8F0",
    shoes=k.RED,
    leg_width=38,
    lashes=True,
    dangle=_mei_ribbon,
    dangle_at=(134, -78),
)
THEO = Customer(
    skin="#B4744A",
    iris="#7A4420",
    brows=CURLS,
    face=parts.ROUND_FACE,
    hair=_theo_hair,
    back_hair=None,
    clothes=_theo_dungarees,
    sleeve=k.GOLD,
    cuff=k.ORANGE,
    trousers=DENIM,
    shoes=k.RED,
    sleeve_length=50,
    trouser_length=66,
    leg_width=62,
    shoulder_x=62,
)
GRANDPA = Customer(
    skin="#F3C296",
    iris="#6E4526",
    brows="none",
    face=parts.WIDE_FACE,
    hair=_grandpa_hair,
    back_hair=None,
    clothes=_grandpa_jacket,
    sleeve=k.JADE,
    cuff=k.CREAM,
    trousers="#6C7591",
    shoes="#5B4034",
    trouser_length=122,
    leg_width=60,
    shoulder_x=76,
    eye_size=0.78,
    extras=_grandpa_extras,
)
POPPY = Customer(
    skin="#FFE2CC",
    iris="#3FA860",
    brows=k.shade(GINGER, 0.3),
    face=parts.OVAL_FACE,
    hair=_poppy_hair,
    back_hair=_poppy_back_hair,
    clothes=_poppy_jumper,
    sleeve=k.PLUM,
    cuff=k.light(k.PLUM, 0.4),
    trousers="#FFE2CC",
    shoes="#37C2C9",
    trouser_length=30,
    leg_width=36,
    shoulder_x=52,
    lashes=True,
    dangle=_poppy_braid,
    dangle_at=(100, 50),
)
# In the order of their turns.
CUSTOMERS = MEI, THEO, GRANDPA, POPPY


def hip_x(who):
    return who.leg_width / 2 + 7


def portrait(who, eyes="open", mouth="grin"):
    """The head alone, about its middle: some 290 wide and 150 up to the top of the hair."""
    return (
        who.back_hair and who.back_hair(),
        who.dangle and k.both_sides(k.put(*who.dangle_at, who.dangle())),
        parts.head(who),
        parts.eyes(who, eyes),
        parts.mouth(mouth),
        who.extras and who.extras(),
    )


def figure(who, arms=(16, 16), eyes="open", mouth="grin", tilt=0, legs=True):
    """The whole customer about the waist, from y = -420 to the soles at 196.

    The arms, left then right in the picture, are lifted by these degrees: 130 waves, below 0 folds them in.
    """

    def arm(side, lift):
        return k.put(0, 0, k.put(who.shoulder_x, parts.SHOULDER_Y, parts.arm(who), turn=-lift), scale=(side, 1))

    both_arms = [(lift < 0, arm(side, lift)) for side, lift in zip((-1, 1), arms)]
    return (
        legs and [k.put(side * hip_x(who), parts.HIP_Y, parts.leg(who)) for side in (-1, 1)],
        [drawing for in_front, drawing in both_arms if not in_front],
        parts.torso(who),
        k.put(0, parts.NECK_Y, k.put(0, parts.HEAD_Y, portrait(who, eyes, mouth)), turn=tilt),
        [drawing for in_front, drawing in both_arms if in_front],
    )
