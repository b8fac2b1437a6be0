"""The home screen's title and buttons, and the game's icon."""

import kit as k
from customers import cast
from dishes import showcase
from screens.street import architecture

FOLDER = "ui/home"
LACQUER = "#D8322A"


def signboard():
    """An arched board of red lacquer under a jade roof."""
    outline = "M-262-66Q0-178 262-66Q296-50 282-18Q270 8 240 0Q0-84-240 0Q-270 8-282-18Q-296-50-262-66z"
    waves = k.flat(k.rect(-300, -150, 600, 170), k.wave_fill(LACQUER, k.light(LACQUER, 0.14), 36))
    return (
        k.put(0, -128, architecture.roof(440, 62, 250, k.JADE), scale=0.76),
        k.put(0, 0, k.solid(outline, LACQUER, waves, depth=6), k.tube(outline, k.GOLD, 9), scale=(1, 1.12)),
    )


# On a short screen the privacy button stands beside its roof and the cook's cap reaches up to its foot, so the drawing
# keeps to the upper part of its canvas, whose centre the game fixes.
@k.picture(f"{FOLDER}/home_logo.png", (620, 400))
def logo():
    lanterns = [k.put(x, 42, k.lantern(27, cord=24)) for x in (-258, 258)]
    blossoms = [
        k.put(side * x, y, k.blossom(radius, colour))
        for side in (-1, 1)
        for x, y, radius, colour in ((286, -16, 13, k.WHITE), (266, 0, 17, k.PINK))
    ]
    sparkles = [k.put(x, y, k.sparkle(radius)) for x, y, radius in ((46, -20, 15), (-128, 48, 11))]
    return (
        k.with_shadow(
            k.with_border(
                lanterns,
                k.stroke("M-130-22Q0-62 130-22", k.WHITE, 40),
                signboard(),
                blossoms,
                k.put(0, -96, k.title("Lantern Street", 66, k.CREAM, "#7E1712", arch=690)),
                k.put(0, 2, k.title("Kitchen", 106, k.GOLD, "#8A3410", k.WHITE, arch=640)),
            ),
            offset=(2, 5),
        ),
        sparkles,
    )


@k.picture(f"{FOLDER}/home_btn_play.png", (196, 196))
def play_button():
    petals = k.solid(k.scallop(76, count=16, bulge=0.56), k.RED, k.around(16, 78, k.dot(0, 0, 3, 3, k.CREAM), start=11))
    return k.with_shadow(k.with_border(petals, width=4), blur=3, offset=(1, 3)), k.button("#4CBF3A", "play", 72)


def padlock():
    ink = k.shade(k.COBALT, 0.45)
    keyhole = k.dot(0, 5, 4.5, 4.5, ink), k.stroke("M0 6v8", ink, 4)
    return k.tube("M-11-4v-9a11 11 0 0 1 22 0v9", k.WHITE, 6, 2, ink), k.box(
        -19, -7, 38, 30, 7, k.WHITE, keyhole, line=2.2, depth=0, ink=ink
    )


def smiling_star():
    return k.put(0, 2, k.star(33), k.put(0, 2, k.smile(25)))


k.picture(f"{FOLDER}/home_btn_rate.png", (106, 106), lambda: k.button("#FF6F9C", smiling_star()))
k.picture(f"{FOLDER}/home_btn_privacy.png", (96, 96), lambda: k.button(k.COBALT, padlock(), 42))


@k.picture("icon.png", (256, 256))
def icon():
    tile = k.rect(-122, -122, 244, 244, 54)
    scene = (
        k.sunburst(210, opacity=0.55),
        k.glow(0, -20, 120, 120, k.WHITE, 0.6),
        k.put(4, -26, cast.portrait(cast.MEI, mouth="laugh"), scale=0.62, turn=-4),
        k.put(0, 100, showcase.fried_rice(), scale=0.72),
    )
    return k.solid(tile, k.GOLD, scene, depth=0, line=0), k.tube(tile, k.RED, 7, 2)
