"""The festival's dragon, which flies to the left in a wave. The origin is its head."""

import kit as k
from kit.skeleton import bone, drawn, wave

FOLDER = "res/open_cut/open0"
SEGMENTS, GAP = 13, 36
LENGTH = SEGMENTS * GAP + 90


def _mane(x, y, length, turns):
    return [
        k.solid(k.moved(k.leaf_outline(length, length * 0.5), x, y, turn), colour, line=2.5, depth=0)
        for turn, colour in zip(turns, (k.JADE, k.GOLD) * 4)
    ]


def head():
    antler = k.tube("M0 0Q6-30 30-44M10-24q-10-10-8-24", k.GOLD, 9, 2.5)
    mouth = k.solid("M-78 8L0 0Q0 44-62 40z", "#8E2433", k.dot(-36, 36, 26, 14, "#FF8C98"), line=2.5, depth=0)
    teeth = [k.solid(k.polygon([(x, 10), (x + 14, 10), (x + 7, 25)], 3), k.WHITE, line=1.5) for x in (-72, -54)]
    jaw = k.solid("M24 20Q16 58-50 56Q-74 54-68 38Q-20 46-6 10z", k.GOLD)
    skull = "M-92-8C-96-36-66-42-52-26C-44-66 30-70 44-22C52 10 30 34 4 28Q-6 12-30 14H-70Q-90 12-92-8z"
    eye = k.oval(
        -12, -24, 17, 19, k.WHITE, k.dot(-16, -22, 11, 13, k.INK), k.dot(-20, -28, 4.5, 4.5, k.WHITE), line=2.5
    )
    return (
        _mane(14, 0, 82, (20, 45, 70, 95, 120, 145)),
        k.put(-22, -48, antler, turn=-16),
        mouth,
        teeth,
        jaw,
        k.solid(skull, k.RED, k.glow(16, 6, 20, 14, "#FFB3A0", 0.9), k.dot(-76, -16, 5, 4, k.edge(k.RED))),
        k.put(8, -48, antler),
        eye,
        k.tube("M-32-48q18-14 40 0", k.GOLD, 7, 2),
        k.tube("M-62-2q-20 26-44 16q-12-10 0-16", k.GOLD, 3.5, 1.5),
    )


def segment(colour):
    scales = k.flat(k.rect(-40, -40, 80, 80), k.wave_fill(colour, k.light(k.GOLD, 0.2), 26), 0.6)
    belly = k.oval(0, 34, 44, 20, k.light(k.GOLD, 0.3), line=2)
    return k.solid("M-16-26Q-4-56 20-54Q12-40 18-24z", k.JADE, line=2.5), k.oval(
        0, 0, 33, 33, colour, scales, belly, line=3
    )


def tail():
    return _mane(0, 0, 62, (40, 65, 140, 115, 90))


HEAD = drawn(f"{FOLDER}/dragon_head.png", (240, 210), head)
BODY = [drawn(f"{FOLDER}/dragon{i}.png", (76, 120), segment, colour) for i, colour in enumerate((k.RED, "#F5702C"))]
TAIL = drawn(f"{FOLDER}/dragon_tail.png", (132, 110), tail)


def bones():
    """From the tail, which lies at the back, to the head."""
    body = [
        bone(f"dragon {index}", BODY[index % 2], at=(GAP * index + 16, 0), scale=1 - 0.4 * (index / SEGMENTS) ** 2)
        for index in range(SEGMENTS, 0, -1)
    ]
    return [bone(f"dragon {SEGMENTS + 1}", TAIL, at=(GAP * SEGMENTS + 26, 0)), *body, bone("dragon 0", HEAD)]


def undulating(cycles):
    def link(index):
        lag = -min(index, SEGMENTS + 0.3) * 0.085
        return dict(y=wave(40, cycles, lag), rotation=wave(30 if index else 12, cycles, lag + 0.25))

    return {f"dragon {index}": link(index) for index in range(SEGMENTS + 2)}
