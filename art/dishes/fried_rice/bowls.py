"""The two bowls that go from step to step: a jade one for raw rice, a porcelain one for cooked rice and eggs."""

import kit as k
from dishes.fried_rice.rices import RICES

SHAPE = dict(width=320, depth=0.48, slant=0.53)
WASHING_BOWL = k.Bowl(**SHAPE, colour=k.JADE, trim=k.CREAM, pattern="clouds", lining="#DDF5EA")
MIXING_BOWL = k.Bowl(**SHAPE, pattern="waves", lining="#E4EFFB")
SIZE = (330, 308)
# The rim's centre lies this far above the canvas's, so that the middle of the canvas is in sight inside the bowl.
RIM = -22
# The game grows the rice from a point low on its canvas and pours it out towards one on the left. On a short, wide
# canvas a third of it shows over the rim, and the last of it lies at the lip.
RICE_SIZE = (370, 216)


def in_bowl(*parts):
    """Drawings about the centre of the rim, on a canvas that is centred like the bowl's."""
    return k.put(0, RIM, parts)


def raw_rice(rice):
    return in_bowl(WASHING_BOWL.inside(k.put(0, 20, rice.raw_heap(126, 58, 72))))


def cooked_rice(rice):
    return in_bowl(MIXING_BOWL.inside(k.put(0, 16, rice.cooked_heap(138, 66, 90))))


for folder, name, bowl in (("1-2", "bowl1", WASHING_BOWL), ("6-12", "bowl2", MIXING_BOWL)):
    k.picture(f"res/fry rice/{folder}/{name}_0.png", SIZE, lambda layer: in_bowl(layer()), bowl.back)
    k.picture(f"res/fry rice/{folder}/{name}_1.png", SIZE, lambda layer: in_bowl(layer()), bowl.front)

for number, rice in RICES.items():
    k.picture(f"res/fry rice/1-2/bowl1_rice{number}.png", RICE_SIZE, raw_rice, rice)
    k.picture(f"res/fry rice/6-12/bowl2_rice{number}.png", RICE_SIZE, cooked_rice, rice)
