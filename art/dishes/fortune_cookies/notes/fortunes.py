"""The five printed fortunes, each told by its picture, and the note that stands in until the child has drawn one."""

import kit as k
from customers.cast import MEI, THEO, portrait
from dishes.fortune_cookies.notes import stickers
from dishes.fortune_cookies.notes.desk import FOLDER, NOTE_SIZE
from dishes.fortune_cookies.notes.papers import paper, plain
from screens.street.residents import panda

WINDOW = 132
"""The radius of the round picture."""


def sparkles(*places):
    return [k.put(x, y, k.sparkle(radius)) for x, y, radius in places]


def sunny_day():
    hills = k.oval(70, 150, 130, 84, k.JADE, line=2.5), k.oval(-70, 156, 140, 80, k.LEAF, line=2.5)
    flowers = [k.put(x, y, k.blossom(13)) for x, y in ((-56, 98), (-10, 112), (62, 92))]
    return k.put(0, -24, stickers.sun(), scale=1.7), hills, flowers, k.put(-92, 40, k.cloud(96))


def new_friend():
    def friend(who, x, colour):
        shirt = k.oval(0, 96, 52, 58, colour, line=2.5)
        return k.put(x, 26, shirt, k.put(0, 0, portrait(who, "happy"), scale=0.47), turn=-x / 7)

    return friend(THEO, 56, k.COBALT), friend(MEI, -56, k.RED), k.put(0, -84, k.heart(29))


def wish():
    trail = [
        k.stroke(f"M{20 + 6 * i} {-42 + 9 * i}Q{-60 + 8 * i} {-20 + 9 * i} {-140 + 11 * i} {70 + 11 * i}", colour, 13)
        for i, colour in enumerate(stickers.RAINBOW)
    ]
    stars = sparkles((-72, -62, 15), (-22, -100, 10), (78, 66, 16), (26, 98, 11), (108, 20, 8))
    return stars, trail, k.put(36, -26, stickers.star(), turn=14, scale=1.35)


def hug():
    body = k.oval(0, 84, 72, 74, k.WHITE, line=3, ink=k.IRON)
    arms = k.both_sides(k.tube("M62 34Q84 62 48 70", k.IRON, 28, 2))
    head = k.clipped(k.rect(-99, -130, 198, 112) + k.ellipse(0, -34, 72, 60), k.put(0, 16, panda(), scale=1.75))
    return body, head, k.put(0, 66, k.heart(54)), arms, k.both_sides(k.put(100, -14, k.heart(13), turn=18))


def good_luck():
    coin = k.oval(0, 0, 19, 19, k.GOLD, k.box(-5, -5, 10, 10, 1, k.shade(k.GOLD, 0.5), line=0), line=2.5)
    coins = [k.put(x, y, coin, turn=x) for x, y in ((-92, -30), (-86, 56), (88, 58), (76, -76))]
    return coins, k.put(0, 0, stickers.lucky_cat(), scale=2.05)


FORTUNES = (
    ("A sunny\nday is on\nits way!", sunny_day, k.SKY, "#E8791A"),
    ("You will\nfind a new\nfriend!", new_friend, "#FFDF7E", "#1E9468"),
    ("Your wish\nwill come\ntrue!", wish, "#4A48A8", "#7B4BC4"),
    ("You are\nloved very\nmuch!", hug, "#FFB9CF", "#E0407B"),
    ("Good luck\nfollows\nyou!", good_luck, "#62C9A5", k.RED),
)


def fortune(words, scene, backdrop, trim):
    rays = k.sunburst(WINDOW * 1.5, opacity=0.22)
    window = k.oval(0, 0, WINDOW, WINDOW, backdrop, rays, scene(), finish=backdrop, line=6, depth=0, ink=k.GOLD)
    flourish = k.blossom(13), k.both_sides(k.stroke("M24 0h54", k.GOLD, 4))
    return [
        paper(plain, trim=trim),
        k.put(-122, 0, window),
        k.put(142, 0, k.text(words, 46, trim, weight=0.035)),
        [k.put(142, y, flourish) for y in (-112, 112)],
    ]


for number, entry in enumerate(FORTUNES):
    k.picture(f"{FOLDER}paper/{number}.png", NOTE_SIZE, fortune, *entry)


@k.picture("res/stock/FortuneCookieTip.png", NOTE_SIZE)
def stock_note():
    """As a child might have drawn it."""
    heart = "M2-52C30-124 128-96 112-20C102 30 44 70 4 104C-44 66-104 34-114-22C-122-100-30-118 6-44"
    face = k.stroke("M-40-26v12M40-28v12M-36 20Q2 58 38 16", k.COBALT, 13)
    return [
        paper(plain),
        k.stroke(heart, k.RED, 13),
        face,
        k.put(-190, -56, stickers.sticker(stickers.sun), turn=-8),
        k.put(192, 62, stickers.sticker(stickers.butterfly), turn=16),
    ]
