"""The street's animals. Each sits on its origin."""

import kit as k

FUR = "#FFFDF6"


def _eye(x, y, radius=3.5):
    return k.dot(x, y, radius, radius * 1.2, k.INK), k.dot(x - 1, y - 1.4, radius * 0.35, radius * 0.35, k.WHITE)


def hen():
    comb = k.merged([k.circle(-27, -70, 7), k.circle(-18, -74, 8), k.circle(-9, -70, 7)], k.RED, line=2)
    tail = [k.solid(k.moved(k.leaf_outline(40, 22), 20, -24, turn), k.ORANGE, line=2.2) for turn in (70, 42, 14)]
    body = k.merged([k.ellipse(0, -24, 34, 25), k.circle(-18, -50, 19)], FUR, line=2.4, ink=k.shade(k.DOUGH, 0.5))
    beak = k.solid("M-35-55l-13 6l13 5z", k.GOLD, line=2), k.oval(-33, -38, 4, 6, k.RED, line=1.6)
    wing = k.solid("M-8-30Q12-38 24-28Q16-8-2-14Q-10-20-8-30z", k.DOUGH, line=2, depth=0)
    return comb, tail, body, beak, wing, _eye(-24, -53), k.dot(-16, -44, 5, 3.5, k.PINK, 0.7)


def chick():
    return (
        k.oval(0, -14, 15, 14, "#FFDC4A", line=2),
        k.solid("M-13-19l-9 4l9 3z", k.ORANGE, line=1.5),
        _eye(-6, -18, 2.4),
        k.stroke("M2-13q5 6 10-1", k.ORANGE, 2),
    )


def lucky_cat():
    ink = k.shade(k.DOUGH, 0.55)
    ear = k.solid("M10-88L30-104Q36-88 32-74z", FUR, k.flat("M19-86l9-9q3 8 1 14z", k.PINK), line=2.5, ink=ink)
    face = k.both_sides(k.stroke("M8-68q6-8 13 0M0-60q4 7 9 1", k.INK, 2.4), k.dot(23, -59, 6, 4, k.PINK, 0.8))
    return (
        k.tube("M24-34Q44-44 44-68", FUR, 17, 2.5, ink),
        k.solid("M-22-50Q-40-16-28 0H28Q40-16 22-50z", FUR, line=2.5, ink=ink),
        k.both_sides(ear, k.oval(17, -4, 12, 7, FUR, line=2.2, ink=ink)),
        k.tube("M-22-44Q0-32 22-44", k.RED, 7, 2),
        k.oval(
            0,
            -68,
            36,
            28,
            FUR,
            k.dot(-24, -88, 17, 14, k.ORANGE),
            face,
            k.dot(0, -62, 3, 2.2, k.RED),
            line=2.5,
            ink=ink,
        ),
        k.ball(0, -31, 7, k.GOLD, line=2),
    )


def panda():
    """Only its head and paws: it peeps over something."""
    patch = k.put(
        15, -30, k.dot(0, 0, 9, 11.5, k.IRON), k.dot(-1, -1, 4, 4.4, k.WHITE), k.dot(-1, -1, 2.4, 2.8, k.INK), turn=-24
    )
    face = k.both_sides(patch, k.dot(27, -16, 6, 4, k.PINK, 0.8), k.stroke("M0-16q3 6 8 2", k.IRON, 2)), k.dot(
        0, -19, 5, 3.6, k.IRON
    )
    return (
        k.both_sides(k.oval(29, -55, 13, 13, k.IRON, line=2)),
        k.oval(0, -29, 40, 33, FUR, face, line=2.5, depth=3, ink=k.IRON),
        k.both_sides(k.oval(32, 1, 13, 10, k.IRON, line=2)),
    )


def bird(colour):
    tail = k.solid("M8-12L30-20L26-6z", k.shade(colour, 0.15), line=1.8)
    body = k.oval(0, -14, 16, 14, colour, k.dot(-6, -4, 12, 9, k.CREAM), line=2)
    return (
        tail,
        k.solid("M-14-20l-9 4l9 3z", k.GOLD, line=1.5),
        body,
        _eye(-7, -19, 2.4),
        k.stroke("M2-15q5 7 11 0", k.edge(colour), 1.8),
    )


def koi(colour):
    """From above, about its middle, swimming to the left."""
    fins = [
        k.flat(k.moved(k.leaf_outline(length, 13), x, 0, turn), k.light(colour, 0.4))
        for x, length, turn in ((28, 26, 60), (28, 26, 120), (-14, 24, 30), (-14, 24, 150))
    ]
    patches = k.dot(-16, -3, 11, 9, colour), k.dot(12, 3, 10, 7, colour)
    return (
        fins,
        k.solid("M-36 0C-30-18 10-14 34 0C10 14-30 18-36 0z", FUR, patches, line=1.6, depth=0),
        _eye(-27, -4, 1.6),
        _eye(-27, 5, 1.6),
    )
