"""What the street's houses are built of. Things stand on their origin unless they say otherwise."""

import kit as k

STONE, LAMPLIGHT, TIMBER = "#DCD3C8", "#FFE596", "#9C5630"


def roof(width, height, top, colour, trim=k.GOLD):
    """A tiled roof with upturned corners. Its eave is at the origin, and its ridge is `top` wide."""
    half, ridge, lift = width / 2, top / 2, 38

    def eave(share):
        return share * half, -lift * abs(share) ** 5

    def rib(share):
        x, y = eave(share)
        return f"M{share * ridge} {-height}Q{share * (ridge + (half - ridge) * 0.25)} {-height * 0.3} {x} {y}"

    hip = f"{ridge + (half - ridge) * 0.25} {-height * 0.3}"
    edge = k.polyline(eave(share) for share in k.spread(1, -1, 41))
    outline = f"M{-ridge} {-height}H{ridge}Q{hip} {half} {-lift}L{edge[1:]}Q-{hip} {-ridge} {-height}z"
    shares = k.spread(-0.9, 0.9, int(width / 31))
    courses = [k.stroke(f"M{-half} {y}H{half}", k.shade(colour, 0.4), 2, 0.45) for y in range(-14, -height, -17)]
    ribs = [k.tube(rib(share), k.light(colour, 0.12), 11, 1.4, k.shade(colour, 0.42)) for share in shares]
    ends = [k.oval(*eave(share), 9.5, 9.5, colour, k.dot(*eave(share), 4, 4, trim), line=2.2) for share in shares]
    corner = k.tube(rib(1) + "q12-6 8-20", trim, 10, 2.6)
    curl = k.tube(f"M{ridge} {-height}q22 0 20-18q-3-12-14-7", trim, 9, 2.6)
    return (
        k.tube(edge, TIMBER, 16),
        k.solid(outline, k.shade(colour, 0.12), courses, ribs, finish=k.matte, depth=0),
        ends,
        k.both_sides(corner, curl),
        k.box(-ridge - 8, -height - 10, top + 16, 20, 9, trim, finish=k.roller, line=3),
    )


def wall(width, height, colour, *decoration):
    """With the shade of the roof that will lie on it."""
    dusk = k.flat(k.rect(-width / 2, -height, width, 80), k.gradient((0, k.INK, 0.4), (1, k.INK, 0)))
    return k.box(-width / 2, -height, width, height, 4, colour, decoration, dusk, finish=k.matte, depth=0)


def bricks(width, height, colour):
    joints = k.stroke("M0 0H48M0 20H48M12 0v20M36 20v20M0 40H48", k.shade(colour, 0.3), 2, 0.6)
    outline = k.rect(-width / 2, -height, width, height, 3)
    return k.solid(outline, colour, k.flat(outline, k.tiled(48, 40, joints)), finish=k.matte, line=3, depth=3)


def frieze(width, colour, ink=k.GOLD, pattern="key"):
    """A painted beam, about the origin."""
    repeats = [
        k.put(x, 0, k.PATTERNS[pattern](ink), scale=0.8)
        for x in k.spread(22 - width / 2, width / 2 - 22, int(width / 26))
    ]
    return k.box(-width / 2, -15, width, 30, 4, colour, repeats, finish=k.matte, line=3, depth=0)


def pillar(height, colour=k.RED):
    bands = [k.box(-18, y, 36, 11, 4, k.GOLD, finish=k.metal, line=2.2) for y in (48 - height, -30)]
    return (
        k.box(-15, -height, 30, height, 4, colour, finish=k.cylinder, depth=0),
        bands,
        k.box(-23, -20, 46, 20, 8, STONE, line=3),
    )


def steps(width, count, carpet=None):
    def step(level):
        half, y = width / 2 + (count - level - 1) * 16, -20 * (level + 1)
        runner = carpet and k.box(-half * 0.62, y, half * 1.24, 20, 2, carpet, finish=k.roller, line=2)
        return k.box(-half, y, 2 * half, 20, 5, STONE, finish=k.roller, line=2.5), runner

    return [step(level) for level in range(count)]


def lit_opening(outline, frame, *inside):
    lamplight = k.flat(outline, k.radial("#FFFBE0", LAMPLIGHT, "#FFC55C", radius=0.7))
    return lamplight, k.clipped(outline, inside), k.tube(outline, frame, 10, 2.6)


def round_window(radius, frame=TIMBER):
    """About its middle."""
    spokes = k.around(8, 0, k.stroke(f"M0 {-radius * 0.42}V{-radius}", frame, 4))
    rings = [k.stroke(k.circle(0, 0, radius * share), frame, 4) for share in (0.42, 0.72)]
    return lit_opening(k.circle(0, 0, radius), frame, spokes, rings)


def lattice_window(width, height, frame=TIMBER):
    """About its middle."""
    outline = k.rect(-width / 2, -height / 2, width, height, 10)
    return lit_opening(
        outline, frame, k.flat(outline, k.tiled(24, 24, k.stroke("M0 12L12 0L24 12L12 24z", frame, 2.6)))
    )


def arch(width, height):
    return f"M{-width / 2} 0V{width / 2 - height}A{width / 2} {width / 2} 0 0 1 {width / 2} {width / 2 - height}V0z"


def double_door(outline, height, colour, frame=k.GOLD):
    studs = [k.ball(x, -y, 4.5, k.GOLD, line=1.5) for x in (20, 42, 64) for y in (22, 46)]
    knocker = k.tube(k.circle(20, -height * 0.42, 10), k.GOLD, 4, 1.6), k.ball(
        20, -height * 0.42 - 11, 7, k.GOLD, line=2
    )
    pane = k.put(0, -height * 0.74, round_window(height * 0.15, frame))
    leaves = k.solid(
        outline, colour, k.stroke(f"M0 0V{-height}", k.edge(colour), 3), k.both_sides(studs, knocker), pane
    )
    return leaves, k.tube(outline, frame, 10, 2.6)


def awning(width, colour, stripes=7):
    """It hangs from the origin."""

    def stripe(index):
        left, right = (width * ((index + side) / stripes - 0.5) for side in (0, 1))
        outline = f"M{left * 0.88} 0H{right * 0.88}L{right} 40v8A{width / stripes / 2} 16 0 0 1 {left} 48v-8z"
        fold = k.flat(k.rect(left, 40, right - left, 30), k.INK, 0.1)
        return k.solid(
            outline, k.WHITE if index % 2 else colour, fold, finish=k.matte, line=2.5, depth=0, ink=k.edge(colour)
        )

    return k.shadow(0, 58, width * 0.52, 24), [stripe(index) for index in range(stripes)]


def signboard(outline, colour, dish, bulbs=(), scale=1):
    """A dish on a shining board, about its middle."""
    face = k.solid(
        outline, colour, k.sunburst(190, rays=16, opacity=0.4), k.glow(0, 0, 130, 110, k.WHITE, 0.55), depth=0
    )
    lights = [(k.glow(x, y, 13, 13, k.WHITE, 0.9), k.dot(x, y, 4.5, 4.5, "#FFFDEB")) for x, y in bulbs]
    return (
        k.put(4, 9, k.stroke(outline, k.INK, 24, 0.2)),
        face,
        k.tube(outline, k.GOLD, 17),
        lights,
        k.put(0, 0, dish, scale=scale),
    )


def name_plate(words, colour):
    """About its middle."""
    return k.put(0, 0, k.plaque(50 + 42 * len(words), 76, colour), k.text(words, 38, k.CREAM, weight=0.04), scale=0.66)


def planter(colour, plant):
    pot = k.solid("M-26-44Q-40-16-20 0H20Q40-16 26-44z", colour, k.put(0, -21, k.blossom(12, k.WHITE)), line=3)
    return k.put(0, -44, plant), pot, k.box(-31, -50, 62, 12, 6, colour, line=2.6)


def bush(fruit, green="#58B848"):
    """A little tree that carries these drawings."""
    crown = k.solid(k.scallop(38, 35, 10), green, k.scatter(2, 16, k.herb(k.light(green, 0.15), 16), 32), line=2.6)
    places = (-20, -10), (8, -22), (24, 2), (-2, 4), (-20, 20), (12, 24)
    return k.tube("M0 0V-30", TIMBER, 7, 2), k.put(0, -54, crown, [k.put(x, y, fruit) for x, y in places])


def bamboo(height, green="#6CBF4E"):
    def cane(x, tall):
        joints = [k.box(x - 5, -y - 30, 10, 31, 4, green, finish=k.cylinder, line=1.8) for y in range(0, int(tall), 30)]
        sprays = [
            k.put(x, -y, k.leaf(36, green, 0.3), turn=(55 + spread) * (-1) ** (y // 30))
            for y in range(60, int(tall) + 31, 30)
            for spread in (-20, 22)
        ]
        return joints, sprays

    return cane(-13, height * 0.75), cane(13, height * 0.6), cane(0, height)
