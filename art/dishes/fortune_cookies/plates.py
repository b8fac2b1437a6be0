"""The baked cookies: on the tray where they get their notes, and on the plate from which one is eaten."""

import kit as k
from dishes.fortune_cookies.cookie import cookie, tucked_note
from kit.layout import drawn, layout, sprite

FILLING, EATING = "res/fortune cookie_cut/8/", "res/fortune cookie_cut/9/"
WIDTH = 132
CELL = 184, 124
"""A cookie's canvas is what takes a dropped note, so the six of them cover the whole tray."""
TRAY_X, TRAY_Y = -50, -36
PLACES = [(TRAY_X - 12 + x, TRAY_Y + y) for y in (-116, 2, 120) for x in (-88, 88)]


def tray(width, height, colour, lining):
    """Lacquered, with a gold line round its rim."""

    def outline(margin):
        return k.rect(margin - width / 2, margin - height / 2, width - 2 * margin, height - 2 * margin, 58 - margin)

    well = k.wave_fill(lining, k.light(lining, 0.16), 44)
    return [
        k.blurred(3, k.put(3, 11, k.flat(outline(0), k.INK, 0.28))),
        k.put(0, 7, k.solid(outline(0), k.shade(colour, 0.3), depth=0, ink=k.edge(colour))),
        k.solid(outline(0), colour, k.stroke(outline(9), k.GOLD, 3), finish=k.matte, depth=0),
        k.solid(outline(18), lining, k.stroke(outline(18), k.INK, 12, 0.12), finish=well, line=2.5, depth=0),
    ]


BAKED = drawn(FILLING + "cookie.png", CELL, cookie, WIDTH, resting=True)
NOTE_END = drawn(FILLING + "tip.png", (210, 60), tucked_note, WIDTH)
layout(
    "ui/studio/cookie_plate2.csb",
    sprite("tray", drawn(FILLING + "tray.png", (436, 450), tray, 412, 410, k.JADE, "#2E9478"), (TRAY_X, TRAY_Y)),
    *(sprite(f"cookie{number}", BAKED, at) for number, at in enumerate(PLACES, 1)),
    *(sprite(f"tip{number}", NOTE_END, at, opacity=0) for number, at in enumerate(PLACES, 1)),
)


@k.picture(FILLING + "plat.png", (300, 250))
def note_tray():
    """The notes lie 15 to the right of its middle and 22 above it."""
    return k.put(15, -22, tray(232, 164, k.RED, "#D9503A"), k.cloud(112, "#FFD98A", "#D08A24"))


@k.picture(EATING + "plat.png", (470, 360))
def eating_plate():
    """It lies high on its canvas, because the cookie is put 34 above the middle."""
    return k.put(-6, -16, k.plate(212, 136, trim=k.PINK, pattern="blossoms"))


@k.picture(EATING + "cookie.png", (330, 224))
def cookie_to_eat():
    """The cookie and its note are centred together."""
    return k.put(-29, 4, cookie(250, note=True, resting=True))
