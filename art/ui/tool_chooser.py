"""The choice between the spoon and the mixer: two hanging banners, each with a tool that is its button."""

import kit as k
from dishes.fortune_cookies.tools import mixer, wooden_spoon

PANEL_SIZE, TOOL_SIZE = (304, 500), (270, 380)


def banner(colour):
    paper = k.light(colour, 0.78)
    rays = k.sunburst(260, k.WHITE, 14, 0.7), k.glow(0, 0, 120, 150)
    waves = k.flat(k.rect(-130, 140, 260, 60), k.wave_fill(k.light(colour, 0.45), paper, 40))
    rod = k.both_sides(k.ball(136, 0, 13, k.GOLD, line=3)), k.box(-130, -10, 260, 20, 6, k.DARK_WOOD, finish=k.roller)
    return [
        k.tube("M-70-196L0-234L70-196", k.GOLD, 5, 2),
        k.ball(0, -234, 10, k.RED, line=3),
        k.put(0, 196, k.tassel(48)),
        k.box(-128, -194, 256, 388, 4, colour, finish=k.matte, depth=0),
        k.box(-116, -176, 232, 352, 14, paper, rays, waves, finish=k.matte, depth=0, ink=k.GOLD),
        [k.put(0, y, rod) for y in (-194, 194)],
    ]


k.picture("ui/tools/tools_icon_bg1.png", PANEL_SIZE, banner, k.COBALT)
k.picture("ui/tools/tools_icon_bg2.png", PANEL_SIZE, banner, k.RED)


@k.picture("ui/tools/tools_icon_stirrer1.png", TOOL_SIZE)
def spoon_icon():
    return k.with_shadow(k.put(-34, -90, wooden_spoon(), turn=-22, scale=0.86))


@k.picture("ui/tools/tools_icon_stirrer2.png", TOOL_SIZE)
def mixer_icon():
    return k.with_shadow(k.put(-42, 132, mixer(0), turn=6, scale=0.96))
