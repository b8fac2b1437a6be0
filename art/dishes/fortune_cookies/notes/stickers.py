"""The twelve stickers. Each is drawn about the origin, some 100 across."""

import kit as k
from dishes.fortune_cookies.cookie import cookie
from dishes.fortune_cookies.notes.desk import FOLDER
from screens.street import residents
from ui.decoration import ICON_SIZE, TAB_SIZE, tab, tile

RAINBOW = k.RED, k.ORANGE, "#FFDC3A", k.LEAF, "#3FA9F0", k.PLUM


def star():
    return k.put(0, 4, k.star(56), k.put(0, 4, k.smile(44)))


def heart():
    return k.heart(48), k.put(0, 0, k.smile(48))


def sun():
    ray = k.solid(k.polygon([(0, -15), (11, 7), (-11, 7)], 4), k.ORANGE, line=2.2, depth=0)
    return k.around(10, 39, ray), k.ball(0, 0, 33, "#FFDC3A", line=2.5), k.put(0, 3, k.smile(46))


def rainbow():
    bands = [k.stroke(k.arc(0, 20, 46 - 6 * i, 52 - 6 * i, 180, 360), c, 6.6) for i, c in enumerate(RAINBOW)]
    return bands, k.both_sides(k.put(29, 23, k.cloud(50, ink="#7FA9D6")))


def panda():
    return k.put(0, 32, residents.panda(), scale=1.14)


def lucky_cat():
    return k.put(-7, 49, residents.lucky_cat(), scale=0.96)


def lantern():
    return k.put(0, -16, k.lantern(35, cord=3), k.put(0, 2, k.smile(36)))


def flower():
    leaves = [k.put(0, 4, k.leaf(58), turn=turn) for turn in (128, 232)]
    return leaves, k.put(0, -4, k.blossom(46))


def goldfish():
    fin = "#FFC04D"
    tail = k.solid("M18 0C28-20 40-32 52-30C52-16 48-6 42 0C48 6 52 16 52 30C40 32 28 20 18 0z", fin, line=2.5)
    fins = k.solid("M-24-24Q-10-48 12-38Q10-26 14-18zM-12 26Q-6 44 10 38Q6 30 8 22z", fin, line=2.5, depth=0)
    scales = k.stroke("M-6-18q8 6 0 12q8 6 0 12q8 6 0 12M7-12q8 6 0 12q8 6 0 12", k.light(k.ORANGE, 0.6), 2.4)
    eye = k.dot(-29, -7, 8, 8, k.WHITE), k.dot(-30, -7, 4.6, 5, k.INK), k.dot(-31.5, -9, 1.6, 1.6, k.WHITE)
    mouth = k.stroke("M-45 8q6 6 12 2", k.edge(k.ORANGE), 2.4)
    return tail, fins, k.oval(-11, 0, 39, 30, "#FF7F24", scales, eye, mouth, line=2.8)


def butterfly():
    upper = k.solid("M2-2C8-40 44-52 50-30C54-12 34 4 2 2z", "#4DB4F5", k.dot(32, -23, 9, 9, k.WHITE), line=2.5)
    lower = k.solid("M2 0C30-4 48 12 40 32C30 50 6 34 2 6z", k.PLUM, k.dot(25, 21, 7, 7, k.GOLD), line=2.5)
    feeler = k.stroke("M2-26q2-12 10-16", k.INK, 2.2), k.dot(12, -42, 3, 3, k.INK)
    body = k.oval(0, 8, 6.5, 23, k.GOLD, line=2.2), k.oval(0, -18, 11, 10, k.GOLD, k.put(0, -18, k.smile(17)), line=2.2)
    return k.both_sides(lower, upper, feeler), body


def frog():
    head = [k.ellipse(0, 10, 50, 34), k.circle(-25, -22, 18), k.circle(25, -22, 18)]
    eye = k.dot(25, -22, 12, 12, k.WHITE), k.dot(24, -21, 6.5, 7.5, k.INK), k.dot(22, -24, 2.4, 2.4, k.WHITE)
    mouth = k.solid("M-22 10Q0 16 22 10C18 36-18 36-22 10z", "#B5302A", k.dot(0, 30, 12, 9, k.PINK), line=2, depth=0)
    return k.merged(head, k.LEAF, k.both_sides(eye, k.dot(36, 10, 7, 5, k.PINK, 0.85)), mouth, line=2.8)


def happy_cookie():
    return cookie(104), k.put(-22, -4, k.smile(34), turn=-18)


STICKERS = star, heart, panda, rainbow, goldfish, flower, lucky_cat, butterfly, sun, lantern, frog, happy_cookie


def sticker(motif):
    return k.with_shadow(k.with_border(motif(), width=5), offset=(1, 2), blur=1.5, opacity=0.4)


def icon(motif):
    return tile(k.put(0, -1, sticker(motif), scale=0.8), "#D9F0FB")


for number, motif in enumerate(STICKERS):
    k.picture(f"{FOLDER}sticker/{number}.png", (128, 128), sticker, motif)
    k.picture(f"{FOLDER}icon_sticker/{number}.png", ICON_SIZE, icon, motif)


def category(word, face):
    """Registers both pictures of a tab of the bar."""
    for ending, selected in (("d", False), ("u", True)):
        k.picture(f"ui/color/color_icon_{word}_{ending}.png", TAB_SIZE, lambda on=selected: tab(face(), on))


category("sticker", lambda: [k.put(11, 6, sticker(heart), scale=0.42), k.put(-10, -9, sticker(star), scale=0.46)])
