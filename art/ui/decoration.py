"""The decoration bar with its tabs and buttons, and the shape of a bite."""

import kit as k

BAR_SIZE, TAB_SIZE, ICON_SIZE = (888, 282), (100, 116), (112, 112)
LACQUER = "#D8402F"


def tab(face, selected):
    """A category button, whose foot stands behind the bar. The face is about 70 across."""
    colour, top = (k.GOLD, -55) if selected else ("#F2B37A", -48)
    inlay = k.CREAM if selected else "#FFE9CC"
    return [
        k.box(-47, top, 94, 150, 34, colour, finish=k.matte, depth=0, line=3),
        k.box(-40, top + 7, 80, 150, 28, inlay, finish=k.matte, depth=0, line=0),
        k.put(0, top + 48, face, scale=1 if selected else 0.92),
    ]


def tile(face, colour=k.CREAM):
    """An item of the strip. The face is about 90 across."""
    card = k.box(-52, -53, 104, 104, 24, colour, finish=k.matte, depth=3, line=2.5, ink="#C08A4E")
    return k.flat(k.rect(-51, -49, 104, 104, 24), k.INK, 0.2), card, face


@k.picture("ui/dec/dec_bar.png", BAR_SIZE, anchor=k.TOP)
def bar():
    """A lacquered tray. Its top 20 points are clear, to hide less of the dish; the strip runs along y = 91."""
    left, width = -BAR_SIZE[0] / 2, BAR_SIZE[0]

    def band(top, height, fill, opacity=1):
        return k.flat(k.rect(left, top, width, height), fill, opacity)

    def rail(top, height):
        return k.box(left - 9, top, width + 18, height, 0, k.GOLD, finish=k.roller, line=2.5, depth=0)

    clouds = [k.put(x, 226, k.cloud(104, "#FFD98A", "#D08A24")) for x in (110, 330)]
    return [
        band(6, 14, k.gradient((0, k.INK, 0), (1, k.INK, 0.22))),
        band(160, 122, k.wave_fill(LACQUER, k.light(LACQUER, 0.14), 48)),
        band(160, 122, k.gradient((0, k.INK, 0.3), (0.2, k.INK, 0), (1, k.INK, 0.16))),
        band(24, 136, k.gradient(k.shade(LACQUER, 0.5), (0.18, k.shade(LACQUER, 0.25)), k.shade(LACQUER, 0.1))),
        rail(17, 11),
        rail(156, 13),
        k.put(0, 227, k.blossom(24)),
        k.both_sides(clouds, k.put(220, 227, k.blossom(18))),
    ]


@k.picture("ui/dec/dec_icon_bg.png", (132, 132))
def picked_item():
    halo = k.blurred(2.5, k.flat(k.rect(-62, -62, 124, 124, 32), "#FFF7B0"))
    return halo, k.box(-60, -61, 120, 120, 31, "#5BD65A", finish=k.matte, line=2.5, depth=0, ink=k.WHITE)


@k.picture("ui/dec/dec_btn_zoom.png", (96, 96))
def zoom_button():
    head = k.polygon([(30, 0), (12, -15), (12, 15)], 3)
    arrows = k.stroke("M-14 0h28", k.WHITE, 10), k.both_sides(k.flat(head, k.WHITE))
    return k.button(k.COBALT, k.put(0, 0, arrows, turn=45), 34)


k.picture("ui/dec/dec_btn_close.png", (96, 96), k.button, k.RED, "no", 34)
k.picture("ui/dec/dec_btn_reset.png", (104, 104), k.button, k.PLUM, "again", 48)


@k.picture("ui/dec/zoom_bg.png", (160, 160))
def sticker_frame():
    frame = k.rect(-76, -76, 152, 152, 14)
    return k.flat(frame, k.WHITE, 0.14), k.stroke(frame, k.WHITE, 6), k.stroke(frame, k.COBALT, 3, dash=(9, 9))


@k.picture("ui/dec/eatshape_mask.png", (104, 88))
def bite():
    return k.flat(k.scallop(42, 33, count=12, bulge=0.53), k.WHITE)


@k.picture("ui/solid_brush100.png", (100, 100))
def solid_brush():
    return k.flat(k.circle(0, 0, 49), k.WHITE)
