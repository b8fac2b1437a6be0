"""What sweet and sour chicken is made of: a piece of chicken at each stage of its cooking, and the cut vegetables."""

import random

import kit as k

FOLDER = "res/sweet and sour chicken_cut"

RAW, FLOURED, GOLDEN, SAUCE = "#FEC2B6", "#FDEBD0", "#F6B94A", "#F4661B"
RED_PEPPER, GREEN_PEPPER, PINEAPPLE = "#EE2F2B", "#4DB335", "#FFD93B"


def _lump(rng, radius):
    """A knobbly outline, longer one way than the other."""
    knobs = [k.polar(a + rng.uniform(-8, 8), radius * rng.uniform(0.84, 1.1)) for a in range(0, 360, 30)]
    return k.moved(k.smooth(knobs), turn=rng.uniform(0, 180), scale=(1.08, 0.88))


def _freckles(rng, radius, count, colour, size):
    return k.scatter(rng.random(), count, k.speck(colour, size), radius, jitter=0.8)


def _die(rng, radius):
    """The outline of something soft that was cut: four or five uneven sides. Answers its turn too."""
    turn, sides = rng.uniform(-60, 60), rng.choice((4, 5, 5))
    corners = [k.polar(360 * i / sides + rng.uniform(-15, 15), radius * rng.uniform(0.98, 1.22)) for i in range(sides)]
    return k.moved(k.polygon(corners, radius * 0.55), turn=turn, scale=(1.16, 0.88)), turn


def raw(radius):
    """Soft, wet and pink, with pale seams of fat that follow the grain."""

    def piece(rng):
        outline, turn = _die(rng, radius)
        tone = k.vary(RAW, rng, 0.05)
        seams = [
            k.stroke(
                f"M{-radius * 0.9} {y * radius}q{radius * 0.9} {-radius * 0.22} {radius * 1.8} 0", colour, width, 0.7
            )
            for y, colour, width in ((-0.3, "#FFE9E4", radius * 0.12),)
        ]
        flesh = [
            k.glow(radius * 0.3, radius * 0.42, radius * 0.8, radius * 0.5, "#F28F82", 0.6),
            k.glow(-radius * 0.25, -radius * 0.3, radius * 0.7, radius * 0.5, "#FFE1D6", 0.8),
            k.blurred(radius * 0.06, k.put(0, 0, seams, turn=turn)),
            k.gleam(k.arc(0, 0, radius * 0.62, radius * 0.5, 205, 250), radius * 0.12, 0.9),
            k.dot(radius * 0.25, -radius * 0.28, radius * 0.08, radius * 0.06, k.WHITE, 0.85),
        ]
        return k.solid(outline, tone, flesh, line=2.5, ink="#C9604F")

    return k.upright(piece)


def _clump(radius):
    """A little lump of flour that clings to a coated piece, lit from the top left."""

    def piece(rng):
        rx = radius * rng.uniform(0.8, 1.4)
        return k.dot(radius * 0.2, radius * 0.4, rx, radius * 0.75, "#E4C9A2", 0.7), k.dot(
            0, 0, rx, radius * 0.75, "#FFFCF5"
        )

    return k.upright(piece)


def floured(radius):
    """It uses its random numbers as raw() does, so that the one fades into the other in place."""

    def piece(rng):
        outline, turn = _die(rng, radius)
        tone, own = k.vary(FLOURED, rng, 0.06), random.Random(turn)
        dusting = [
            k.glow(radius * 0.45, radius * 0.5, radius * 0.6, radius * 0.4, RAW, 0.55),
            k.glow(-radius * 0.2, -radius * 0.25, radius * 0.8, radius * 0.7, k.WHITE, 1),
            _freckles(own, radius, 14, "#E9CFA8", radius / 22),
            k.scatter(own.random(), 9, _clump(radius * 0.1), radius * 0.85, radius * 0.65, jitter=0.8),
        ]
        # The coat is thickest at the rim, where it blurs the line into a powdery edge.
        fuzz = k.blurred(radius * 0.05, k.stroke(outline, "#FFF9EE", radius * 0.16, 0.9))
        return k.solid(outline, tone, dusting, line=2.5, ink="#CFA77C"), fuzz, k.stroke(outline, "#D7B28A", 1.2, 0.7)

    return k.upright(piece)


def _bumps(rng, radius, colour):
    """The knobbly crust of something fried."""
    for x, y in k.spots(rng.random(), 7, radius * 0.78, jitter=0.5):
        size = radius * rng.uniform(0.16, 0.27)
        yield k.glow(x - size * 0.2, y - size * 0.3, size * 1.3, size, k.light(colour, 0.5), 0.75)
        yield k.stroke(k.arc(x, y, size, size * 0.8, 10, 120), k.shade(colour, 0.36), radius * 0.06, 0.55)


def golden(radius):
    def piece(rng):
        outline, tone, own = _lump(rng, radius), k.vary(GOLDEN, rng), random.Random(rng.random())
        browned = k.glow(radius * 0.4, radius * 0.45, radius * 0.8, radius * 0.6, "#D9822B", 0.7)
        crust = browned, _bumps(own, radius, tone), _freckles(own, radius, 12, "#C9772A", radius / 26)
        return k.solid(outline, tone, crust, line=2.5, ink="#A85E1C")

    return k.upright(piece)


def glazed(radius):
    """It uses its random numbers as golden() does."""

    def piece(rng):
        outline, tone, own = _lump(rng, radius), k.vary(SAUCE, rng, 0.1), random.Random(rng.random())
        glaze = [
            k.glow(-radius * 0.15, -radius * 0.2, radius * 0.95, radius * 0.8, "#FFC043", 1),
            _bumps(own, radius, "#FB9A26"),
            k.blurred(radius * 0.08, k.put(-2, -3, k.stroke(outline, "#D3290F", radius * 0.3, 0.75))),
            k.stroke(k.arc(0, 0, radius * 0.7, radius * 0.62, 30, 80), "#FFC47A", radius * 0.07, 0.85),
            k.gleam(k.arc(0, 0, radius * 0.58, radius * 0.52, 200, own.uniform(235, 255)), radius * 0.15, 0.95),
            k.dot(radius * 0.08, -radius * 0.52, radius * 0.08, radius * 0.07, k.WHITE, 0.95),
            k.dot(radius * own.uniform(0.2, 0.45), -radius * 0.05, radius * 0.11, radius * 0.055, k.WHITE, 0.75),
        ]
        return k.solid(outline, tone, glaze, line=2.8, depth=0, ink="#8C1C08")

    return k.upright(piece)


def pepper(colour, size):
    """A square of bell pepper, skin up, with its pale flesh showing along the near side."""

    def piece(rng):
        square = "M-56-28Q-4-56 50-40Q60-36 57-26L40 30Q37 37 28 34Q-4 24-36 38Q-45 41-48 32L-61-16Q-63-24-56-28z"
        outline = k.moved(square, turn=rng.uniform(-80, 80), scale=(size / rng.uniform(95, 112), size / 108))
        flesh = k.moved(outline, size * 0.04, size * 0.14)
        shine = k.gleam(k.arc(0, size * 0.06, size * 0.28, size * 0.26, 205, 275), size * 0.1, 0.85)
        return [
            k.solid(flesh, k.light(colour, 0.5), line=2, depth=0, ink=k.edge(colour)),
            k.solid(outline, k.vary(colour, rng, 0.06), shine, line=2, ink=k.edge(colour)),
        ]

    return k.upright(piece)


def pineapple(size):
    """A wedge of a pineapple ring."""

    def piece(rng):
        turn, unit = rng.uniform(0, 360), size / 100
        outline = k.moved("M-50-32Q0-58 50-32Q57-27 53-19L26 40Q0 32-26 40L-53-19Q-57-27-50-32z", turn=turn, scale=unit)
        fibres = k.moved("M-30-28L-14 22M0-34V20M30-28L14 22", turn=turn, scale=unit)
        marks = k.stroke(fibres, "#F2AE1C", size * 0.045, 0.8), k.glint(-size * 0.08, -size * 0.16, size * 0.13, 0.9)
        return [
            k.solid(k.moved(outline, size * 0.04, size * 0.15), "#F5B921", line=2, depth=0, ink="#B9770E"),
            k.solid(outline, k.vary(PINEAPPLE, rng, 0.1), marks, line=2, depth=0, ink="#B9770E"),
        ]

    return k.upright(piece)


def bowlful(bowl, seed, piece):
    """The content layer of a glass bowl: pieces a sixth of its width, in rows from its bottom up to a low dome that
    rises a little over the rim, the far rows first so that the near ones lie over them."""
    rng, unit = random.Random(seed), bowl.width / 100
    rows = (36, 14, 3), (28, 25, 4), (-9, 16, 3), (-3, 30, 5), (5, 35, 6), (14, 33, 6), (22, 24, 4), (0, 8, 2)
    return bowl.inside(
        k.place(x * unit, (y + rng.uniform(-2, 2)) * unit, piece, rng)
        for y, reach, count in rows
        for x in k.spread(-reach, reach, count)
    )
