"""The more-games buttons and the card that they open. The card sells nothing: it only says thank you."""

import kit as k

CARD = (500, 520)


def parcel():
    """A wrapped present that fits a button of radius 50."""
    loop = k.solid(k.smooth([(0, -15), (0, -15), (-8, -27), (-17, -24), (-13, -16)]), k.GOLD, line=2)
    return [
        k.both_sides(loop),
        k.box(-19, -6, 38, 29, 4, k.WHITE, line=2.5),
        k.box(-23, -15, 46, 12, 4, k.WHITE, line=2.5),
        k.box(-5, -15, 10, 38, 2, k.GOLD, line=2),
    ]


def button(radius):
    return k.button(k.PLUM, parcel(), radius)


k.picture("ui/more_games/button.png", (114, 114), button, 50)
k.picture("ui/more_games/button_compact.png", (86, 86), button, 38)


@k.picture("ui/more_games/card.png", CARD)
def card():
    present = [k.sunburst(130, k.GOLD, opacity=0.5), k.put(0, 6, parcel(), scale=3), k.put(0, 42, k.smile(84))]
    sparkles = [
        k.put(x, y, k.star(size), turn=x / 8) for x, y, size in ((-140, -90, 22), (138, -20, 18), (-122, 10, 13))
    ]
    return [
        k.with_shadow(k.plaque(440, 450, k.CREAM)),
        k.put(0, -66, present),
        sparkles,
        k.put(0, 92, k.title("Thank you", 58, k.RED)),
        k.put(0, 152, k.text("for cooking with us!", 36)),
        k.put(196, -204, k.button(k.RED, "no", 42)),
    ]
