"""The sieve, the wooden spoon and the electric mixer."""

import kit as k
from dishes.fortune_cookies.mixing_bowl import FOLDER

MIXER_FRAMES = 3


def mesh(colour):
    return k.tiled(9, 9, k.stroke("M0 0L9 9M9 0L0 9", colour, 1.3))


# The flour shrinks towards the centre of the picture, so that is where the opening is.
@k.picture(FOLDER + "griddle_down.png", (440, 210))
def sieve():
    basket, opening = "M-118 4C-112 132 112 132 118 4z", k.ellipse(0, 0, 120, 46)
    wire = k.shade(k.STEEL, 0.4)
    return [
        k.put(-118, 0, k.handle(98, 34, k.RED), turn=92),
        k.tube("M118-12C158-16 158 16 118 12", k.STEEL, 6),
        k.solid(basket, k.light(k.STEEL, 0.3), k.flat(basket, mesh(wire)), ink=k.edge(k.STEEL)),
        k.solid(opening, k.STEEL, k.flat(opening, mesh(wire)), finish=k.hollow, line=0),
        k.tube(opening, k.RED, 12),
    ]


k.picture(FOLDER + "flour_content.png", (210, 150), lambda: k.put(0, 4, k.powder(3, k.FLOUR, 98, 32, 72)))


def wooden_spoon():
    """The middle of its bowl is at the origin and its handle points down."""
    band = k.box(-15, 205, 30, 44, 6, k.RED, k.stroke("M-15 214h30M-15 240h30", k.GOLD, 3), finish=k.cylinder, line=3)
    return k.spoon(84, 360, k.WOOD), band


k.picture(FOLDER + "stirrer00.png", (290, 290), lambda: k.put(30, 0, wooden_spoon(), turn=-134), anchor=(0.08, 0.2))


def beater(phase):
    """It hangs from the origin; its hoops turn with the phase."""
    hoops = [abs(k.polar(90 * (phase + i) + 15, 25)[0]) for i in range(2)]
    wires = [k.tube(f"M0 62C{w * 1.3} 72 {w * 1.5} 142 0 142S{-w * 1.3} 72 0 62", k.STEEL, 4, 2) for w in hoops]
    return k.tube("M0 0V140", k.STEEL, 6, 2), wires


def mixer(phase):
    """The tips of its beaters are at the origin."""
    shell = "M-52-150C-70-150-72-226-20-230H92C130-230 138-150 110-150z"
    vents = k.stroke("".join(f"M{x}-204v26" for x in (78, 90, 102)), k.shade(k.JADE, 0.45), 4)
    return [
        [k.put(x, -142, beater(phase + x / 90)) for x in (-22, 22)],
        k.tube("M-14-224C-14-286 104-286 102-222", k.CREAM, 20),
        k.box(8, -290, 30, 18, 7, k.RED, line=3),
        k.box(-44, -156, 88, 22, 8, k.STEEL, finish=k.metal, line=3),
        k.solid(
            shell, k.JADE, k.flat(k.rect(-80, -166, 220, 20), k.CREAM), vents, k.gleam("M-46-196Q-40-216-14-218H30")
        ),
        k.put(18, -192, k.smile(44)),
    ]


def leaning_mixer(phase):
    return k.put(34 + 2 * k.polar(360 * phase, 1)[0], -10, mixer(phase), turn=20)


for frame in range(MIXER_FRAMES):
    k.picture(f"{FOLDER}stirrer{frame}.png", (260, 320), leaning_mixer, frame / MIXER_FRAMES, anchor=(0.05, 0.05))
