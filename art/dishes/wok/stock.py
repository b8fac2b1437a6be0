"""The dishes that stand in when a screen is opened before its dish was ever cooked."""

import kit as k
from dishes.fried_noodles import frying
from dishes.fried_noodles.noodles import NOODLES
from dishes.wok import rice, vegetables
from dishes.wok.cookware import HEAP_SIZE


def topped_with(*toppings):
    return [topping.layer(seed) for seed, topping in enumerate(toppings)]


@k.picture("res/stock/fryRiceTmp.png", HEAP_SIZE)
def fried_rice():
    toppings = topped_with(vegetables.PEAS, vegetables.CARROTS, vegetables.SHRIMPS)
    return rice.rice_heap(1, rice.FRIED), rice.scrambled_egg(), toppings


@k.picture("res/stock/fryNoodleTmp.png", HEAP_SIZE)
def fried_noodles():
    toppings = topped_with(vegetables.BOK_CHOY, vegetables.PEPPERS, vegetables.MUSHROOMS)
    return frying.in_wok(NOODLES[1], frying.STAGES - 1), toppings
