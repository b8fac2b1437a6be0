"""The dishes that stand in when a screen is opened before its dish was ever cooked."""

import kit as k
from dishes.wok import rice, vegetables
from dishes.wok.cookware import HEAP_SIZE


def topped_with(*toppings):
    return [topping.layer(seed) for seed, topping in enumerate(toppings)]


@k.picture("res/stock/fryRiceTmp.png", HEAP_SIZE)
def fried_rice():
    toppings = topped_with(vegetables.PEAS, vegetables.CARROTS, vegetables.SHRIMPS)
    return rice.rice_heap(1, rice.FRIED), rice.scrambled_egg(), toppings
