"""A string of lanterns for a skeleton, each of which swings by itself."""

from dataclasses import dataclass

import kit as k
from kit.skeleton import bone, drawn, wave

FOLDER = "res/lanterns"
RADIUS, CORD = 30, 14
# From a lantern's hook to its middle.
DROP = CORD + RADIUS * 0.9
WIDTH, SAG = 780, 60


def hanging_lantern(colour):
    return k.put(0, DROP, k.lantern(RADIUS, colour, CORD))


def _sag_at(x):
    return SAG * (1 - (2 * x / WIDTH) ** 2)


def _rope():
    return k.tube(k.curve((x, _sag_at(x) + 4) for x in k.spread(-WIDTH / 2, WIDTH / 2, 9)), k.GOLD, 3, 1.3)


ROPE = drawn(f"{FOLDER}/rope.png", (WIDTH, SAG + 10), _rope, anchor=k.TOP)
RED, GOLD, PINK, JADE = (
    drawn(f"{FOLDER}/lantern{index}.png", (68, 104), hanging_lantern, colour, anchor=k.TOP)
    for index, colour in enumerate((k.RED, k.GOLD, "#FF7FA6", k.JADE))
)


@dataclass(frozen=True)
class LanternString:
    name: str
    # A picture for each hook, from left to right.
    pictures: tuple
    gap: int = 96

    @property
    def hooks(self):
        return [f"{self.name} {index}" for index in range(len(self.pictures))]

    def bone(self, y, on_hook=lambda hook: ()):
        """Its ends are at this height. `on_hook` gives further parts for a lantern, from its name."""
        reach = self.gap * (len(self.pictures) - 1) / 2
        lanterns = [
            bone(hook, picture, at=(x, -_sag_at(x) - 3), children=on_hook(hook))
            for hook, picture, x in zip(self.hooks, self.pictures, k.spread(-reach, reach, len(self.pictures)))
        ]
        return bone(self.name, ROPE, at=(0, y), children=lanterns)

    def swaying(self, cycles):
        return {hook: dict(rotation=wave(7, cycles, index * 0.16)) for index, hook in enumerate(self.hooks)}
