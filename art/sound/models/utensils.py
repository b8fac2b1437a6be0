"""Work at the table: things sliding in, chopping, cracking, rolling, folding and, at last, biting."""

from sound.dsp import (
    burst,
    contour,
    crackle,
    decay,
    flutter,
    hollow,
    noise,
    strokes,
    swell,
    swept_noise,
    together,
    unit,
)
from sound.models.materials import bubble, clang, clink, knock, thud

# A prop slides for 0.8 s and is heard to settle just before it stops.
SETTLES_AT = 0.62


def whoosh(rng, seconds=0.55):
    return swept_noise(rng, contour(seconds, 350, 900, 1700, 800)) * swell(seconds, peak=0.55)


def _slide_in(rng, arrival):
    return together((0, 0.22 * whoosh(rng)), (SETTLES_AT, arrival))


def bowl_in(rng):
    return _slide_in(rng, together((0, 0.6 * clink(rng, 1180)), (0, 0.5 * knock(rng, 300))))


def bottle_in(rng):
    return _slide_in(
        rng, together((0, 0.5 * clink(rng, 1900, 0.2)), (0.05, 0.6 * bubble(420)), (0.13, bubble(560) / 2))
    )


def jars_in(rng):
    jars = [(0.09 * index, 0.5 * clink(rng, pitch, 0.22)) for index, pitch in enumerate((1760, 2350, 2090))]
    return _slide_in(rng, together(*jars))


def wooden_tool_in(rng):
    return _slide_in(rng, 0.7 * knock(rng, 520))


def steel_tool_in(rng):
    return _slide_in(rng, 0.6 * clang(rng, 880, 0.35))


def knife_in(rng):
    """The ring of a blade drawn from its block."""
    blade = unit(hollow(noise(rng, 0.5, 2000, 9000), 3150, 4700, 6900, sharpness=70))
    return together((0, 0.5 * whoosh(rng, 0.35)), (0.12, 0.4 * blade * swell(0.5, peak=0.2)))


def set_down(rng):
    """A strainer settling on the rim of a bowl."""
    return together((0, knock(rng, 380)), (0, 0.4 * clink(rng, 1250)), (0.09, 0.4 * knock(rng, 410)))


def _squelch(rng, seconds):
    return unit(hollow(crackle(rng, seconds, 500, 400, 4000), 750, 1700, sharpness=3)) * decay(seconds, attack=0.004)


def splat(rng):
    """Something soft and moist dropped into a bowl."""
    return together((0, thud(rng, 200)), (0.005, 0.7 * _squelch(rng, 0.3)))


def pound_meat(rng):
    """Four blows, in step with the hammer's four swings."""

    def blow():
        return together((0, thud(rng, rng.uniform(130, 150))), (0, 0.5 * knock(rng, 260)), (0, _squelch(rng, 0.12) / 2))

    return together(*[(0.03 + 0.14 * swing, blow()) for swing in range(4)])


def slice_meat(rng):
    """A blade drawn through chicken until it meets the board."""
    draw = swept_noise(rng, contour(0.36, 1400, 2600, 3800)) + 0.7 * crackle(rng, 0.36, 300, 600, 3000)
    return together((0, 0.25 * draw * swell(0.36, peak=0.4)), (0.33, knock(rng, 310)))


def chop(rng):
    crunch = crackle(rng, 0.11, 1100, 1200, 7500) * swell(0.11, peak=0.3)
    return together((0, 0.4 * crunch), (0.08, 1.2 * knock(rng, 290)))


def crack_egg(rng):
    """A tap, the shell giving way, and half a second later the yolk landing."""
    shell = crackle(rng, 0.3, 220, 1800, 8000) * decay(0.3)
    return together(
        (0, knock(rng, 1050, 0.05)), (0.01, 0.7 * shell), (0.5, 0.6 * splat(rng)), (0.52, 0.6 * bubble(340, rise=0.2))
    )


def serve_portion(rng):
    """Food sliding off the spatula, which touches the plate."""
    slide = unit(hollow(noise(rng, 0.22, 600, 5000), 1370, 2140, 3050, sharpness=12)) * swell(0.22)
    return together((0, 0.2 * slide), (0.04, 0.3 * clink(rng, 1650)), (0.17, 0.8 * splat(rng)))


def roll_dough(rng):
    """Loop: a wooden pin rumbling to and fro over a floured board."""
    seconds = 1.6
    wood = unit(hollow(noise(rng, seconds, 100, 1200), 190, 340, 610, sharpness=5)) * flutter(rng, seconds, 22, 0.3)
    return (wood + 0.12 * crackle(rng, seconds, 700, 1500, 5000)) * strokes(seconds, 2, floor=0.2)


def press_cutter(rng):
    """The cutter goes through the dough, is wiggled three times and lifts with a pop."""
    wiggles = unit(hollow(noise(rng, 0.8, 300, 3000), 620, 1500)) * strokes(0.8, 3)
    return together((0, thud(rng, 170)), (0.02, 0.4 * knock(rng, 340)), (0.08, 0.1 * wiggles), (0.9, bubble(520, 0.25)))


def pat_dough(rng):
    return together((0, thud(rng, 250, 0.13)), (0, 0.15 * burst(rng, 0.15, 900, 3500)))


def fold_dough(rng):
    fold = swept_noise(rng, contour(0.25, 500, 900, 1900)) * swell(0.25, peak=0.7)
    return together((0, 0.25 * fold), (0.2, pat_dough(rng)), (0.34, 0.7 * bubble(600, rise=0.2)))


def slip_paper(rng):
    rustle = crackle(rng, 0.35, 350, 1500, 8000) + swept_noise(rng, contour(0.35, 2000, 3500, 6000))
    return rustle * swell(0.35, peak=0.4)


def bite(rng):
    """A crunch, and two smaller ones with the mouth closed."""

    def crunch(seconds, brightest):
        return crackle(rng, seconds, 700, 500, brightest, tick=0.006) * swell(seconds, peak=0.12)

    return together(
        (0, thud(rng, 170, 0.08)),
        (0, crunch(0.16, 7000)),
        (0.21, 0.5 * crunch(0.12, 2800)),
        (0.38, crunch(0.1, 2000) / 3),
    )
