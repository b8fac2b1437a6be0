"""The house colours, as "#RRGGBB", and their lights and shades."""

import colorsys

WHITE, CREAM, INK = "#FFFFFF", "#FFF4DC", "#4A2511"
RED, ORANGE, GOLD, JADE = "#E8452F", "#FF9A2E", "#FFC533", "#3FB68B"
COBALT, SKY, PINK, PLUM, LEAF = "#3D74C9", "#7CCBF2", "#FF8FB0", "#9B62C9", "#72C23A"
WOOD, DARK_WOOD, BAMBOO = "#E3A35C", "#B5652F", "#E9C879"
STEEL, IRON, PORCELAIN, GLASS = "#C9D6DF", "#4A4F5C", "#F7FAFF", "#CDEBF7"
SKIN = "#FFD6B0"
WATER, OIL, SOY, TEA, KETCHUP = "#7FD0F5", "#FFCF3F", "#6B3418", "#D58F2C", "#DE2F22"
RICE, NOODLE, YOLK, FLOUR, DOUGH, CARROT = "#FFF8E6", "#FBDD8A", "#FFBE1F", "#FFFBF2", "#FBE3B0", "#FF8125"


def channels(colour):
    """Red, green and blue, from 0 to 1."""
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]


def _colour(values):
    return "#" + "".join(f"{round(min(max(value, 0), 1) * 255):02X}" for value in values)


def mix(first, second, amount=0.5):
    return _colour(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def light(colour, amount=0.35):
    return mix(colour, "#FFFFF6", amount)


def shade(colour, amount=0.25):
    """Darker and richer, never greyer: yellows turn towards amber, greens towards teal, whites towards blue."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    if saturation < 0.01:
        hue = 0.6
    if hue < 0.19:
        hue -= amount * (0.02 + hue * 0.5)
    else:
        hue += amount * 0.04
    saturation += (1 - saturation) * amount * (0.9 if hue < 0.19 else 0.55)
    return _colour(colorsys.hsv_to_rgb(hue % 1, saturation, value * (1 - 0.5 * amount - 0.35 * amount**2)))


def edge(colour):
    """The colour of the outline around a shape of this colour."""
    return shade(colour, 0.62)


def vary(colour, rng, amount=0.15):
    """A little lighter or darker at random, in a few steps so that pieces share their gradients."""
    step = rng.randint(-2, 3) / 3 * amount
    return light(colour, step * 1.5) if step > 0 else shade(colour, -step * 0.6)
