#!/usr/bin/python3
"""Draws one of everything in the kit, each under the call that drew it."""

import argparse
from pathlib import Path

import kit as k

COLUMNS, CELL = 8, 196


def samples():
    bowl, glass, pot = k.Bowl(170), k.GlassBowl(170), k.Pot(140)
    red_bowl = k.Bowl(170, k.RED, k.GOLD, "key", lining=k.CREAM)
    rice = "#F7D27E"
    return {
        "Bowl.heap, grain": k.put(0, -16, bowl.whole(bowl.heap(1, 330, k.grain(), k.RICE, 0.8), shadow=True)),
        "Bowl.powder": k.put(0, -16, red_bowl.whole(red_bowl.powder(k.FLOUR))),
        "Bowl.liquid": k.put(0, -16, k.Bowl(170, trim=k.PINK, pattern="blossoms").whole(bowl.liquid(k.YOLK, 0.6))),
        "Bowl.heap, cube": k.put(
            0, -16, k.Bowl(170, k.JADE, k.CREAM, "clouds").whole(bowl.heap(1, 60, k.cube(), k.CARROT))
        ),
        "GlassBowl": k.put(0, -16, glass.whole(glass.liquid(k.WATER, 0.6))),
        "Pot": k.put(0, -26, pot.whole(pot.liquid(k.WATER), shadow=True)),
        "Pot.lid": k.put(0, -26, k.Pot(140, k.STEEL, pattern=None).whole(), pot.lid()),
        "Cup": k.put(
            0, -44, k.Cup(110, trim=k.JADE, pattern="bamboo").whole(k.Cup(110).liquid(k.TEA, 0.9), shadow=True)
        ),
        "plate": k.plate(90, pattern="petals"),
        "heap, scatter, any_of": [
            k.heap(1, 480, k.grain(rice), rice, 78, scale=0.8),
            k.scatter(2, 20, k.any_of(k.pea(), k.cube(), k.chunk(k.YOLK), k.ring()), 70, scale=0.8),
        ],
        "noodles": k.noodles(1, 84, width=6, count=45),
        "noodles, wave": k.noodles(2, 88, 54, width=6, count=45, wave=2),
        "shrimp, herb": k.scatter(1, 7, k.any_of(k.shrimp(), k.shrimp(), k.herb()), 66),
        "round_slice, strip": k.scatter(
            1, 12, k.any_of(k.round_slice("#3E9B3A", "#DDF2B0", seeds=k.WHITE), k.strip(k.RED)), 68
        ),
        "stream, splash": [k.stream(k.WATER, (-60, -76), (20, 60)), k.put(20, 60, k.splash(k.WATER))],
        "falling": k.falling(1, 60, k.grain(), (-50, -76), (20, 70), 50),
        "puddle, drop": [k.put(0, 30, k.puddle(1, k.OIL, 76, 40)), k.put(0, -40, k.drop(k.OIL, 16))],
        "bubble, steam, flame": [k.put(-58, 0, k.bubble(28)), k.put(0, 60, k.steam(120)), k.put(56, 40, k.flame(84))],
        "bottle": k.bottle(84, 170, k.OIL, emblem=k.drop(k.OIL, 10)),
        "jar": k.jar(120, 150, k.KETCHUP, k.JADE, k.heart(18)),
        "shaker": k.shaker(94, 160, "#9A8570", texture=k.scatter(1, 300, k.speck(k.INK), 80)),
        "spoon, handle": [k.put(-36, -46, k.spoon(54, 166)), k.put(44, -70, k.handle(150))],
        "lantern": k.put(0, -18, k.lantern(cord=20)),
        "cloud": k.cloud(),
        "star, heart": [k.put(-44, 0, k.star(46)), k.put(48, 0, k.heart(40))],
        "blossom, leaf, sparkle": [
            k.put(-20, 0, k.leaf(70), turn=50),
            k.put(-36, 10, k.blossom(42)),
            k.put(54, 30, k.sparkle(32)),
        ],
        "planks": k.planks(-90, -80, 180, 160, board=54),
        "wave_fill, plaque, text": [
            k.flat(k.rect(-90, -80, 180, 160), k.wave_fill(k.SKY, k.WHITE)),
            k.plaque(140, 76),
            k.text("美味", 40, k.GOLD),
        ],
        "button": [k.put(-46, 0, k.button(k.ORANGE, "home", 44)), k.put(46, 0, k.button(k.JADE, "again", 44))],
        "pill, title": k.pill(180, 80, k.PLUM, k.title("Yum!", 42, ink=k.edge(k.PLUM))),
        "title, arch": k.title("Tasty", 58, k.GOLD, border=k.WHITE, arch=170),
        "pointing_hand": k.put(-20, -82, k.pointing_hand()),
        "open_hand": k.put(0, -8, k.open_hand()),
        "holding_hand": k.put(0, -20, k.holding_hand()),
        "arrow, sunburst": [k.sunburst(90, opacity=0.8), k.arrow([(-64, 30), (-10, -20), (50, -10)])],
        "solid, blob, smile": k.solid(k.blob(3, 76, 62), k.DOUGH, k.smile(70)),
        "ball, tube": [
            k.ball(-44, 0, 40, k.RED),
            k.tube(k.curve([(20, -56), (66, -20), (26, 20), (66, 56)]), k.JADE, 20),
        ],
        "cylinder, metal": [
            k.box(-84, -60, 78, 120, 14, k.COBALT, finish=k.cylinder),
            k.box(6, -60, 78, 120, 14, k.STEEL, finish=k.metal),
        ],
        "with_border, with_shadow": k.with_shadow(k.with_border(k.star(64, k.PINK), width=8)),
        "without, tinted": k.without(
            k.moved(k.scallop(30), 50, -36), k.tinted(k.DARK_WOOD, 0.4, k.ball(0, 0, 64, k.DOUGH))
        ),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG file to write")
    out = parser.parse_args().out
    cells = [
        k.put(
            CELL * (i % COLUMNS + 0.5), CELL * (i // COLUMNS + 0.45), drawing, k.put(0, CELL * 0.48, k.text(label, 15))
        )
        for i, (label, drawing) in enumerate(samples().items())
    ]
    size = CELL * COLUMNS, CELL * -(-len(cells) // COLUMNS)
    out.write_bytes(k.render([k.flat(k.rect(0, 0, *size), "#EBC590"), cells], size, k.TOP_LEFT))


if __name__ == "__main__":
    main()
