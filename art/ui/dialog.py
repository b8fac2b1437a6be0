"""The yes-or-no dialog: a little pavilion with a paper wall for the question."""

import kit as k

k.picture("ui/popup1/popup_btn_yes.png", (140, 140), k.button, "#5DBB33", "yes", 63)
k.picture("ui/popup1/popup_btn_no.png", (140, 140), k.button, k.RED, "no", 63)


def roof():
    eaves = "M-186-66H186Q206-24 256-40Q250-2 216 0H-216Q-250-2-256-40Q-206-24-186-66z"
    tiles = [
        k.tube(f"M{t * 178} -66Q{t * 190} -24 {t * 226} 0", k.light(k.JADE, 0.12), 9, 1.5) for t in k.spread(-1, 1, 15)
    ]
    return [
        k.solid(eaves, k.JADE, tiles, finish=k.roller),
        k.box(-198, -78, 396, 20, 10, k.GOLD, finish=k.roller, line=3),
        k.box(-230, -7, 460, 18, 9, k.GOLD, finish=k.roller, line=3),
        k.put(0, -48, k.oval(0, 0, 34, 34, k.GOLD), k.oval(0, 0, 26, 26, k.RED, line=2), k.blossom(20, k.CREAM)),
    ]


# The dialog puts its buttons 120 above the bottom and its message 60 above the centre, both from this size.
@k.picture("ui/popup1/popup1_bg.png", (520, 480))
def pavilion():
    dado = k.flat(k.rect(-220, 120, 440, 110), k.wave_fill("#FFE9BE", "#F9D9A0", 44))
    paper = k.box(
        -216, -150, 432, 372, 8, k.CREAM, dado, k.glow(0, -150, 300, 46, k.DARK_WOOD, 0.3), finish=k.matte, depth=0
    )
    pillar = k.box(204, -150, 28, 372, 6, k.RED, finish=k.cylinder, depth=0)
    return [
        paper,
        pillar,
        k.put(-436, 0, pillar),
        k.box(-246, 208, 492, 28, 12, k.DARK_WOOD, finish=k.roller),
        [k.put(x, -98, k.lantern(28, cord=24)) for x in (-226, 226)],
        k.put(0, -154, roof()),
    ]


@k.picture("ui/popup1/popup1_text3.png", (340, 150))
def go_home_question():
    house = k.put(-34, -24, k.sign("home", k.ORANGE), scale=1.9)
    return (
        k.tinted(k.ORANGE, 0.55, house),
        k.put(48, -22, k.title("?", 84, k.GOLD)),
        k.put(0, 50, k.text("Back to the main menu?", 29, "#724504")),
    )
