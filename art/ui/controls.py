"""The buttons, the progress bar and the banner that many screens share."""

import kit as k

CORNER_BUTTONS = {"home": k.ORANGE, "next": k.JADE, "back": k.COBALT, "skip": k.PLUM}
BAR_WIDTH, BAR_HEIGHT = 420, 32

for name, colour in CORNER_BUTTONS.items():
    k.picture(f"ui/public/public_btn_{name}.png", (104, 104), k.button, colour, name, 48)

k.picture("ui/public/tips_ok.png", (124, 124), k.button, "#5DBB33", "yes", 56)


@k.picture("ui/public/eat_again.png", (280, 280))
def eat_again():
    bowl = k.Bowl(124)
    meal = bowl.whole(bowl.heap(1, 240, k.grain(), k.RICE, 0.7), k.put(0, -10, k.smile(56)))
    loop = k.arrow([k.polar(angle, 86) for angle in k.spread(-20, 280, 16)], k.WHITE, 13)
    return k.button(k.ORANGE, "", 128), loop, k.put(0, -10, meal, scale=0.98)


@k.picture("ui/public/progress_bar1_bg.png", (BAR_WIDTH + 60, 84))
def progress_track():
    left, top = -BAR_WIDTH / 2, -BAR_HEIGHT / 2
    frame = [
        k.box(left - 20, top - 16, BAR_WIDTH + 40, BAR_HEIGHT + 32, 40, k.RED, finish=k.roller, depth=0),
        k.box(left - 8, top - 7, BAR_WIDTH + 16, BAR_HEIGHT + 14, 40, k.GOLD, finish=k.roller, line=2, depth=0),
        k.box(
            left - 1,
            top - 1,
            BAR_WIDTH + 2,
            BAR_HEIGHT + 2,
            40,
            k.CREAM,
            finish=k.gradient("#EBCB9A", k.CREAM, k.WHITE),
            line=2,
            depth=0,
        ),
    ]
    awaited_stars = [
        k.put(left + BAR_WIDTH * share, 1, k.flat(k.star_outline(13), "#E6C08A")) for share in (0.35, 0.6, 0.85)
    ]
    return k.with_shadow(frame, offset=(1, 3), blur=2.5), awaited_stars


@k.picture("ui/public/progress_bar2.png", (BAR_WIDTH, BAR_HEIGHT))
def progress_fill():
    left, top = -BAR_WIDTH / 2, -BAR_HEIGHT / 2
    stripes = [k.stroke(f"M{x} 24l30-48", k.WHITE, 12, 0.22) for x in range(-240, 240, 34)]
    return k.box(
        left + 1,
        top + 1,
        BAR_WIDTH - 2,
        BAR_HEIGHT - 2,
        20,
        "#6FCB3A",
        stripes,
        k.gleam(f"M{left + 16} -8H{-left - 16}", 4),
        finish=k.roller,
        line=2,
        depth=0,
    )


@k.picture("ui/public/star.png", (80, 80))
def earned_star():
    return k.put(0, 2, k.with_border(k.star(37), width=3), k.put(0, 5, k.smile(28)))


@k.picture("ui/public/text1.png", (540, 140))
def time_to_eat():
    tail = k.solid(
        k.polygon([(190, -22), (264, -22), (242, 18), (264, 58), (190, 58)], 5),
        k.shade(k.RED, 0.2),
        finish=k.matte,
        depth=0,
    )
    cloth = "M-218-46Q0-78 218-46V42Q0 10-218 42z"
    hems = k.stroke("M-218-37Q0-69 218-37M-218 33Q0 1 218 33", k.GOLD, 4)
    return k.with_shadow(
        k.both_sides(tail),
        k.solid(cloth, k.RED, hems, finish=k.roller, depth=0),
        k.put(0, -20, k.title("Time to eat!", 50, k.CREAM, k.edge(k.RED), arch=1400)),
        k.both_sides(k.put(188, -6, k.blossom(18))),
        offset=(0, 3),
        blur=2.5,
    )
