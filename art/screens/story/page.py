"""The story's second page."""

import kit as k
from dishes import showcase
from kit.layout import drawn, layout, sprite

DISHES = showcase.fried_rice, showcase.fried_noodles, showcase.sweet_and_sour_chicken, showcase.fortune_cookies
LANTERN = drawn("res/open_cut/open1/lantern.png", (110, 210), k.lantern)
layout(
    "ui/studio/story_node2.csb",
    sprite("paper", "res/loading/bg.png"),
    *(
        sprite(
            f"pic{i + 1}",
            drawn(f"res/open_cut/open1/pic{i + 1}.png", (280, 220), DISHES[i // 2]),
            at=(i % 2 * 280 - 140, 330 - i // 2 * 220),
        )
        for i in range(8)
    ),
    *(sprite(f"Sprite{i}", LANTERN, at=(x, 420)) for i, x in ((1, -290), (2, 290))),
)
