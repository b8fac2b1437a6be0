"""Hints, which must be understood without words: tap, drag, stir, tilt and shake."""

import kit as k

# The tap hint holds the hand's picture at (0.46, 0.6) and the drag hint at (0, 0.6). The picture is narrow and the
# fingertip lies between the two, so that both point well inside anything a child can hit.
HAND_SIZE, FINGERTIP = (124, 264), (31, 160)
RIPPLE_CENTRE = (70, 75)  # Where the tap hint centres the ripples, from the hand picture's bottom left.
STIR_FRAMES = 5


def cut_out(*parts):
    """A white border and a shadow lift a hint off whatever lies under it."""
    return k.with_shadow(k.with_border(parts, width=4), offset=(1, 2), blur=2)


@k.picture("ui/public/finger_0.png", HAND_SIZE, anchor=(FINGERTIP[0] / HAND_SIZE[0], FINGERTIP[1] / HAND_SIZE[1]))
def hand():
    return cut_out(k.put(-1, -8, k.pointing_hand(), turn=-11, scale=0.85))


def ripples(count):
    rings = [k.circle(0, 0, 20 + 14 * i) for i in range(count)]
    drawing = [[k.stroke(ring, k.WHITE, 11 - i), k.stroke(ring, "#FF6A2E", 6 - i)] for i, ring in enumerate(rings)]
    return k.put(
        FINGERTIP[0] - RIPPLE_CENTRE[0], RIPPLE_CENTRE[1] - FINGERTIP[1], k.glow(0, 0, 30, 30, k.GOLD), drawing
    )


for count in (1, 2, 3):
    k.picture(f"ui/public/finger_{count}.png", (190, 280), ripples, count)


def stir_arrows(rx, ry, turn=0):
    """Two arrows that chase each other."""
    halves = ([k.polar(turn + start + angle, rx, ry) for angle in k.spread(0, 128, 12)] for start in (20, 200))
    return cut_out(k.arrow(points, k.GOLD, 17) for points in halves)


k.picture("ui/public/mix_tips2.png", (240, 240), stir_arrows, 86, 86)
k.picture("ui/mix_tips2.png", (240, 240), stir_arrows, 86, 86)
for frame in range(STIR_FRAMES):
    k.picture(f"ui/mix_tips1_{frame + 1}.png", (280, 180), stir_arrows, 104, 56, 180 * frame / STIR_FRAMES)


def phone(*screen):
    """It is held by a hand from below."""
    fingers = [k.box(24, y, 26, 17, 9, k.SKIN, line=2.5) for y in (0, 16, 32)]
    palm = k.solid("M-22 90C-26 76-52 66-52 40V20H40V50C40 70 26 76 24 90z", k.SKIN, line=3)
    thumb = k.solid("M-52 44C-54 30-52 18-44 6C-36-4-24 4-29 15C-32 24-32 34-34 48", k.SKIN, line=2.5, depth=0)
    return [
        palm,
        k.box(-26, 84, 54, 18, 7, k.RED, finish=k.cylinder, line=3),
        k.box(-40, -68, 80, 132, 14, k.COBALT, finish=k.matte, line=3, depth=3),
        k.box(-33, -56, 66, 102, 6, "#DDF4FF", screen, finish=k.matte, line=2, depth=0),
        k.stroke("M-7-62h14", k.light(k.COBALT, 0.6), 3),
        k.dot(0, 55, 4.5, 4.5, k.light(k.COBALT, 0.6)),
        thumb,
        fingers,
    ]


def tilt(side):
    """The device leans to the left (-1) or the right (1), away from a ghost of itself; the water in it stays level."""
    water = k.put(0, 2, k.flat(k.rect(-90, 0, 180, 90), k.WATER), k.gleam("M-90 0h180", 3, 0.9), turn=-28)
    ghost = k.rect(-66, -52, 80, 132, 14)
    sweep = k.arrow([k.polar(angle, 168) for angle in k.spread(-98, -62, 6)], k.GOLD, 14)
    leaning = k.put(14, 14, phone(water, k.put(0, -26, k.smile(44))), turn=28)
    drawing = (
        k.flat(ghost, k.WHITE, 0.4),
        k.stroke(ghost, k.WHITE, 4, dash=(9, 9)),
        cut_out(k.put(-22, 76, sweep), leaning),
    )
    return k.put(0, 0, drawing, scale=(side * 0.88, 0.88))


k.picture("ui/public/tips_fall.png", (200, 230), tilt, -1)
k.picture("ui/public/tips_fall0.png", (200, 230), tilt, 1)


@k.picture("ui/public/tips_shake.png", (210, 200), anchor=k.BOTTOM)
def shake():
    jolts = [k.tube(k.arc(0, -128, r, r, -spread, spread), k.GOLD, 7, 2.5) for r, spread in ((66, 22), (88, 26))]
    return cut_out(k.both_sides(jolts), k.put(0, -114, phone(k.put(0, -12, k.star(26), k.put(0, 4, k.smile(22))))))
