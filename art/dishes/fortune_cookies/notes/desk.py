"""The desk on which the note is drawn, and the size that all notes share."""

import kit as k
from dishes.fortune_cookies.cookie import cookie
from kitchen import room

FOLDER = "res/fortune cookie_cut/7-1/"
NOTE_SIZE = 580, 340
"""As large as fits between the tabs of the bar and the reset button."""
NOTE_CENTRE = 320, 423
"""From the top left of the design area."""
FELT = "#8FD3BC"


def ink_stone():
    well = k.box(-40, -24, 80, 48, 20, "#2E3140", k.gleam("M-26-10q8-7 22-6", 4, 0.45), line=0, depth=0)
    brush = [
        k.box(-30, -6, 170, 12, 6, k.BAMBOO, k.stroke("M30-6v12M90-6v12", k.DARK_WOOD, 2), finish=k.roller, line=2.5),
        k.solid("M-30-7C-50-16-64-6-84 0C-64 6-50 16-30 7z", k.CREAM, k.dot(-80, 0, 26, 20, k.IRON), line=2.5),
        k.box(-34, -8, 16, 16, 3, k.RED, finish=k.roller, line=2.5),
    ]
    return k.box(-54, -38, 108, 76, 22, "#7C8496", well), k.put(62, 6, brush, turn=-14)


def mat():
    """The note lies on it, and its shadow with it: a shadow on the paper's own picture would be saved."""
    width, height = NOTE_SIZE
    stitches = k.stroke(k.rect(-338, -190, 676, 380, 22), k.WHITE, 3, 0.8, dash=(10, 9))
    felt = k.box(-350, -202, 700, 404, 32, FELT, stitches, finish=k.wave_fill(FELT, k.light(FELT, 0.22)), depth=0)
    shadow = k.blurred(4, k.flat(k.rect(3 - width / 2, 7 - height / 2, width, height, 10), k.INK, 0.35))
    return k.with_shadow(felt, opacity=0.2), shadow


@k.picture(FOLDER + "bg.png", k.FULL_SCREEN)
def desk():
    wood = "#F6D7A8"
    petals = [
        (440, 176, 16),
        (330, 44, 12),
        (380, -70, 18),
        (286, -104, 13),
        (30, 650, 16),
        (600, 664, 19),
        (556, 690, 12),
    ]
    things = [
        k.put(286, 146, ink_stone(), turn=-6),
        k.put(96, 168, cookie(84, note=True), turn=-8),
        [k.put(x, y, k.blossom(radius), turn=x) for x, y, radius in petals],
    ]
    return k.on_screen(
        k.planks(room.LEFT, room.TOP, room.WIDTH, room.BOTTOM - room.TOP, wood, 128, seed=7),
        room.on_wall(wood, things),
        k.put(*NOTE_CENTRE, mat()),
    )
