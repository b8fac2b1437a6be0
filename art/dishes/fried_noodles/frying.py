"""The noodles in the wok, seen from above: as they come from the strainer, glossy with sauce, and browned."""

import kit as k
from dishes.fried_noodles.noodles import FOLDER, NOODLES

STAGES = 3


def in_wok(noodle, stage):
    garnish = [
        k.scatter(2, 60, k.grain(k.CREAM, 7, 3.6), 112, jitter=0.8),
        k.scatter(3, 11, k.ring("#4FAE35", 6.5), 122, jitter=0.3),
    ]
    return noodle.tangle(155, stage=stage), stage == STAGES - 1 and garnish


for kind, noodle in enumerate(NOODLES):
    for stage in range(STAGES):
        k.picture(FOLDER + f"7_1/fry_noodle{kind}_{stage}.png", (330, 330), in_wok, noodle, stage)
