"""A child's hand in a sleeve, seen from the back with the fingers up. Each is about 110 wide and 170 long."""

from kit.canvas import join
from kit.effects import put
from kit.fills import cylinder
from kit.outlines import rect
from kit.paint import box, flat, gleam, glow, solid, stroke
from kit.palette import GOLD, RED, SKIN, edge, light, shade

_POINTING = (
    "M-13 12C-13-5 13-5 13 12V46C18 35 35 38 36 51C43 42 57 47 57 60C65 54 76 60 76 72V92C76 112 66 122 62 136H4"
    "C-2 122-20 112-28 98L-38 80C-44 66-26 58-19 70L-13 79z"
)
_OPEN = (
    "M-30 62C-36 48-50 40-58 26L-68 8C-74-6-56-14-48-2L-37 12L-42-44C-43-60-22-62-20-46L-16-18L-16-58C-16-74 7-74 7-58"
    "L7-18L13-50C16-65 37-61 34-45L29-10L39-30C45-43 63-35 57-21L44 18C42 38 32 48 28 62z"
)
_HOLDING = (
    "M-30 58C-36 44-54 34-54 12C-54 0-46-4-40-2V-14C-40-30-20-32-17-20C-15-35 5-35 7-21C11-33 29-31 29-16"
    "C35-24 48-20 48-6V14C48 36 34 44 28 58z"
)


def _hand(outline, creases, wrist, skin, sleeve, *details):
    blush = glow(wrist[0], wrist[1] - 38, 34, 26, light(skin, 0.6), 0.6)
    cuff = sleeve and put(
        *wrist, box(-36, 2, 72, 28, 8, sleeve, finish=cylinder, depth=0), box(-38, -6, 76, 15, 7, GOLD, line=3)
    )
    return join(solid(outline, skin, blush, details, depth=5), stroke(creases, edge(skin), 2.6), cuff)


def pointing_hand(skin=SKIN, sleeve=RED):
    """The tip of its finger is at the origin."""
    nail = (
        flat(rect(-6.5, 5, 13, 14, 6), light(skin, 0.7)),
        stroke("M-4 36h8", shade(skin, 0.25), 2),
        gleam("M-7 26v30", 3, 0.5),
    )
    return _hand(_POINTING, "M13 46v18M36 51v16M57 60v13M-13 79q2 8 6 12", (33, 134), skin, sleeve, nail)


def open_hand(skin=SKIN, sleeve=RED):
    """The middle of its palm is near the origin."""
    return _hand(_OPEN, "M-37 12q3 6 8 10", (-1, 62), skin, sleeve)


def holding_hand(skin=SKIN, sleeve=RED):
    """A fist about the origin: draw it over what it holds."""
    return _hand(_HOLDING, "M-17-20v18M7-21v18M29-16v15M-40-2q0 12 5 18", (-1, 58), skin, sleeve)
