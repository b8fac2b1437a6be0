"""The story's second page: a hanging scroll on which the pictures land in numbered frames, between two lanterns."""

from dataclasses import dataclass
from typing import Callable

import kit as k
from kit.layout import drawn, emitter, layout, sprite
from kit.particles import particles
from kitchen.particles import SPARKLE
from screens.story import cooking

FOLDER = "res/open_cut/open1"
PAPER, PENCIL, SILK = "#FFF1D2", "#EDBF7E", "#D8402F"
WIDE, SQUARE, LARGE = (302, 204), (198, 204), (612, 296)
# Around a picture, for its shadow and its number.
MARGIN = 12
BORDER, CORNER = 6, 22


@dataclass(frozen=True)
class Panel:
    draw: Callable
    at: tuple
    size: tuple
    colour: str

    def outline(self, inset=0):
        width, height = self.size
        return k.rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, CORNER - inset)


PANELS = (
    Panel(cooking.washing_rice, (-155, 365), WIDE, "#9ADCF7"),
    Panel(cooking.cracking_eggs, (155, 365), WIDE, "#FFC9D9"),
    Panel(cooking.chopping_vegetables, (-207, 153), SQUARE, "#FFE488"),
    Panel(cooking.boiling_noodles, (0, 153), SQUARE, "#C9AAF0"),
    Panel(cooking.sizzling_chicken, (207, 153), SQUARE, "#8FE0C4"),
    Panel(cooking.rolling_dough, (-155, -59), WIDE, "#FFC58F"),
    Panel(cooking.folding_cookies, (155, -59), WIDE, "#A9D4FA"),
    Panel(cooking.feast, (0, -317), LARGE, "#FFCB4D"),
)


def scroll():
    def empty_frame(number, panel):
        x, y = panel.at
        numeral = k.text(str(number), 84, PENCIL, 0.05)
        return k.put(
            x, -y, k.flat(panel.outline(8), k.WHITE, 0.5), k.stroke(panel.outline(8), PENCIL, 3, 1, (10, 10)), numeral
        )

    rod = k.box(-352, -15, 704, 30, 10, k.DARK_WOOD, finish=k.roller), k.both_sides(k.ball(356, 0, 21, k.GOLD))
    return (
        k.flat(k.rect(-384, -640, 768, 1280), k.wave_fill(SILK, k.light(SILK, 0.16), 80)),
        k.tube("M-200-500L0-612L200-500", k.GOLD, 6, 2),
        k.put(0, -606, k.blossom(24)),
        [k.put(x, 510, k.tassel(96)) for x in (-240, 0, 240)],
        k.with_shadow(k.box(-330, -500, 660, 1000, 0, PAPER, finish=k.matte, depth=0, ink=k.GOLD)),
        [k.put(0, y, rod) for y in (-500, 500)],
        [empty_frame(number, panel) for number, panel in enumerate(PANELS, 1)],
    )


def picture(number, panel):
    width, height = panel.size
    light = k.sunburst(width * 0.8, opacity=0.4), k.glow(0, 0, width / 2, height / 2, k.WHITE, 0.5)
    badge = k.oval(0, 0, 15, 15, k.RED, line=3, ink=k.WHITE, depth=0), k.text(str(number), 22, k.WHITE, 0.05)
    return (
        k.with_shadow(
            k.solid(panel.outline(), k.WHITE, line=2, depth=0, finish=k.WHITE, ink=PENCIL), offset=(1, 3), blur=3
        ),
        k.solid(panel.outline(BORDER), panel.colour, light, panel.draw(), line=2.5, depth=0),
        k.put(14 - width / 2, 14 - height / 2, badge),
    )


def landed(number, panel):
    size = tuple(side + 2 * MARGIN for side in panel.size)
    glitter = [emitter("glitter", GLITTER)] if panel.size == LARGE else []
    return sprite(
        f"pic{number}", drawn(f"{FOLDER}/pic{number}.png", size, picture, number, panel), panel.at, children=glitter
    )


def hanging_lantern():
    """It swings about the blossom that pins it to the page."""
    return k.with_shadow(k.put(0, 50, k.lantern(29, cord=24)), k.blossom(15))


GLITTER = f"{FOLDER}/glitter.plist"
LANTERN = drawn(f"{FOLDER}/lantern.png", (90, 160), hanging_lantern, anchor=(0.5, 0.86))
particles(GLITTER, SPARKLE, rate=7, area=LARGE, life=(0.8, 1.3), size=(18, 36), size_over_life=[0, 1, 0])
layout(
    "ui/studio/story_node2.csb",
    sprite("scroll", drawn(f"{FOLDER}/scroll.png", k.FULL_SCREEN, scroll)),
    *(landed(number, panel) for number, panel in enumerate(PANELS, 1)),
    sprite("Sprite1", LANTERN, at=(-278, -172)),
    sprite("Sprite2", LANTERN, at=(278, -172)),
)
