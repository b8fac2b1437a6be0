"""The measuring cup of water and its stream. The game hangs the stream from the top left corner of the cup's canvas,
so that is where the spout is."""

import kit as k
from dishes.fried_noodles.noodles import FOLDER

SIZE = 216, 216
FRAMES = 3
RIM = "M-103-101Q-84-100-66-101C-30-110 58-106 58-86C58-66-40-62-68-78Q-86-86-103-101z"
WALL = "M-103-101Q-86-86-68-78C-40-62 58-66 58-86L50 82C48 108-64 108-66 82L-73-52Q-84-76-103-101z"


def back():
    return [
        k.tube("M56-56C112-70 108 46 52 50", k.RED, 15),
        k.flat(WALL, k.GLASS, 0.6),
        k.solid(RIM, k.GLASS, finish=k.hollow, depth=0),
    ]


def water():
    body = k.flat("M-69-36H53L47 80C44 101-60 101-63 80z", k.cylinder(k.shade(k.WATER, 0.06)))
    bubbles = [k.put(x, y, k.bubble(r)) for x, y, r in ((-34, 60, 7), (-22, 30, 5), (-38, 6, 4))]
    return body, k.put(-8, -36, k.surface(k.light(k.WATER, 0.2), 61, 15)), bubbles


def front():
    marks = [
        k.stroke(f"M{12 + 12 * (i % 2)} {y}Q30 {y} 40 {y - 4}", k.RED, 4) for i, y in enumerate(range(-24, 80, 24))
    ]
    return k.solid(WALL, k.GLASS, marks, k.gleam("M-56-44L-51 70", 9, 0.75), finish=k.glass, depth=0)


def stream(phase):
    landing = 24, 186
    return k.stream(k.WATER, (20, 1), landing, 28, phase), k.put(*landing, k.splash(k.WATER, 24, phase))


k.picture(FOLDER + "1/water_cup2.png", SIZE, back)
k.picture(FOLDER + "1/water.png", SIZE, water)
k.picture(FOLDER + "1/water_cup1.png", SIZE, front)
for frame in range(FRAMES):
    k.picture(FOLDER + f"1/water{frame + 1}.png", (56, 202), stream, frame / FRAMES, anchor=k.TOP_LEFT)
