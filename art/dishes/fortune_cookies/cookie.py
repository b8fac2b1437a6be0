"""The fortune cookie: a disc folded in half, then bent over the rim of a cup so that its two ends point down."""

import random

import kit as k

PALE, GOLDEN = "#FCE6B4", "#F5B44C"
SIZE = 212, 170
"""A canvas for a cookie 200 wide."""
MOUTH = 78, 8
"""Where a note sticks out of a cookie 200 wide."""

_SILHOUETTE = (
    "M0-74C40-76 68-56 85-26C97-4 103 24 99 46C97 57 88 60 78 57C48 48 20 30 0 6"
    "C-10 30-26 54-46 71C-54 78-64 77-71 70C-92 50-104 18-96-8C-84-48-42-72 0-74z"
)
_CREASE = "M0 6C5-6 9-20 11-36"
_LIP = "M-62-50C-22-72 30-68 56-40C74-18 79 20 77 58"
_OPENING = "M66-34C86-14 96 20 92 44C91 51 83 52 82 45C83 20 79-12 66-34z"


def _freckles(colour):
    rng = random.Random(4)
    return [k.dot(x, y, 1.5, 1.2, k.shade(colour, 0.4), rng.uniform(0.2, 0.5)) for x, y in k.spots(4, 46, 96, 72, 0.5)]


def note_end(length=70):
    """The end of a paper strip, pointing right from the origin."""
    paper = k.moved("M0-13Q50-22 100-15V15Q50 8 0 15z", scale=(length / 100, 1))
    marks = k.stroke(f"M{length * 0.2}-1l{length * 0.36}-3", k.RED, 3, dash=(7, 6))
    return k.solid(paper, k.WHITE, marks, k.put(length * 0.78, -3, k.heart(7)), line=2.5, depth=0, ink="#A98A78")


def tucked_note(width=200):
    """The note in the mouth of a cookie this wide, as a layer of its own."""
    strip = k.put(*MOUTH, k.put(-8, 0, note_end(78)), turn=-14)
    return k.put(0, 0, k.without(_LIP + "H-99z", strip), scale=width / 200)


def cookie(width=200, colour=GOLDEN, note=False, resting=False):
    """Centred on the origin and 0.75 as high as it is wide. A note sticks out 0.25 widths to the right."""
    line = min(max(width / 45, 2.6), 4.5) * 200 / width
    ink, toasted = k.edge(colour), k.shade(colour, 0.3)
    modelling = [
        k.glow(-46, -16, 50, 52, k.light(colour, 0.7), 0.75),
        k.glow(42, -22, 30, 36, k.light(colour, 0.6), 0.6),
        k.clipped(_CREASE + "L20-80H99V80H0z", k.glow(8, 12, 42, 58, toasted, 0.95)),
        k.glow(-56, 74, 46, 30, toasted, 0.55),
        k.blurred(4, k.stroke(_SILHOUETTE, toasted, 13, 0.45)),
        _freckles(colour),
        k.flat(_LIP + "H120V-90H-62z", k.shade(colour, 0.1)),
        k.put(1.5, -2.5, k.stroke(_LIP, k.light(colour, 0.55), 4)),
        k.stroke(_LIP, k.shade(colour, 0.48), line * 0.7),
        k.solid(_OPENING, k.shade(colour, 0.7), line=line * 0.5, depth=0, ink=ink),
    ]
    drawing = [
        resting and k.blurred(4, k.put(4, 9, k.flat(_SILHOUETTE, k.INK, 0.28))),
        k.solid(_SILHOUETTE, colour, modelling, line=line, depth=9),
        k.stroke(_CREASE, ink, line),
        k.gleam("M-77-6Q-68-28-48-41", 7, 0.7),
        k.gleam("M-81 10v1", 7, 0.7),
        note and tucked_note(),
    ]
    return k.put(0, 0, drawing, scale=width / 200)
