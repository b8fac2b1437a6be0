"""Every sound that is not a spoken line: its file, its model, its place in the mix and the keys that play it.

A sound without keys is played by the name of its file. The game remembers a running loop by its file, so two loops
that can run at once (the seasonings, the sauces) never share one.
"""

import zlib
from typing import Callable, NamedTuple

import numpy as np

from pipeline import asset
from sound import music
from sound.dsp import faded, from_rest, trimmed
from sound.mix import ACTION, BACKGROUND, CUE, FANFARE, MUSIC, STEADY, mp3
from sound.models import dry_goods, liquids, outdoors, signals, stove, utensils


class Effect(NamedTuple):
    name: str
    model: Callable
    level: float
    keys: list[str]
    loops: bool


def once(name, model, level, keys=""):
    return Effect(name, model, level, keys.split(), loops=False)


def loop(name, model, level, keys=""):
    return Effect(name, model, level, keys.split(), loops=True)


TUNES = [
    loop("Lantern Street", music.tune, MUSIC, "bgm"),
    once("loading", music.jingle, FANFARE),
]

SIGNALS = [
    once("Click button", signals.click, CUE, "common_button_click friedrice_rice_click"),
    once("Next", signals.next_step, ACTION, "common_button_next"),
    once("Play", signals.play, ACTION, "common_play"),
    once(
        "Window",
        signals.window_pop,
        CUE,
        """common_window_pop friednoodles_window_popup
        fourtunecookie_iapwindow_popup fourtunecookie_timewindow_popup""",
    ),
    once(
        "Strip in",
        signals.strip_in,
        CUE,
        """friedrice_rice_in friedrice_foodoptions_in
        friednoodles_noodles_in friednoodles_ingredientsselectionbar_popup""",
    ),
    once("Star", signals.star, ACTION, "friedrice_loadingbar_starpopup"),
    once("Sparkle", signals.sparkle, ACTION, "sweetandsourchicken_welldone fourtunecookie_notes_popup"),
    once("Ding", stove.ding, ACTION, "ding"),
]

ARRIVALS = [
    once(
        "Bowl in",
        utensils.bowl_in,
        CUE,
        """friedrice_riceoven_in friedrice_cookedrice_in friedrice_eggs_in friedrice_stirredegg_in
        sweetandsourchicken_bigbowl_in sweetandsourchicken_flour_in sweetandsourchicken_ingredients_in2
        fourtunecookie_flour_in""",
    ),
    once(
        "Bottle in",
        utensils.bottle_in,
        CUE,
        "friedrice_water_in friedrice_oil_in friednoodles_water_in sweetandsourchicken_oil_in",
    ),
    once(
        "Jars in",
        utensils.jars_in,
        CUE,
        "friedrice_seasoning_in friednoodles_seasoning_in sweetandsourchicken_seasoning_in",
    ),
    once(
        "Wooden tool in",
        utensils.wooden_tool_in,
        CUE,
        "friedrice_spoon_in friedrice_spoon2_in friedrice_ricecleaner_in sweetandsourchicken_meathammer_in",
    ),
    once(
        "Steel tool in",
        utensils.steel_tool_in,
        CUE,
        """friedrice_spatula_in friednoodles_spatula_in friednoodles_thermometer_in
        sweetandsourchicken_spatula_in""",
    ),
    once("Knife in", utensils.knife_in, CUE, "sweetandsourchicken_knife_in sweetandsourchicken_knife_in2"),
    # Each of these two keys brings in several different things.
    once("Whoosh", utensils.whoosh, BACKGROUND, "friednoodles_sieve_in fourtunecookie_water_in"),
]

COOKING = [
    loop(
        "Pour water",
        liquids.pour_water,
        STEADY,
        "friedrice_water_pour friednoodles_water_pour fourtunecookie_water_pour",
    ),
    loop("Pour oil", liquids.pour_oil, STEADY, "friedrice_oil_pour friednoodles_oil_pour sweetandsourchicken_oil_pour"),
    loop("Drain", liquids.drain_water, STEADY, "friedrice_ricecleaner_pourwater friednoodles_cookednoodles_pour"),
    loop("Pour soy sauce", liquids.pour_soy_sauce, STEADY),
    loop("Liquid mixing", liquids.stir_liquid, STEADY, "common_spoon_stir"),
    loop("Frying food", stove.stir_fry, STEADY),
    loop("Pour flour", dry_goods.pour_flour, STEADY),
    loop("Shake salt", dry_goods.shake_salt, CUE, "common_add_salt"),
    loop("Grind pepper", dry_goods.grind_pepper, STEADY, "friedrice_blackpepper_shake"),
    loop("Tumble soft food", dry_goods.tumble_soft_food, ACTION, "friedrice_cookedrice_pour"),
    loop(
        "Tumble pieces",
        dry_goods.tumble_pieces,
        STEADY,
        "friedrice_foodoptions_shake friednoodles_cuttedfood_pour sweetandsourchicken_ingredients_pour",
    ),
    once("Bread fall", dry_goods.drop_food, ACTION),
    once("Shake sprinkles", dry_goods.sprinkle, CUE, "common_add_sprinkle"),
    once(
        "Serve portion",
        utensils.serve_portion,
        ACTION,
        "friedrice_spatula_spoonrice friednoodles_spatula_spoonnoodles sweetandsourchicken_spatula_spoon",
    ),
]

FRIED_RICE = [
    once("Scoop rice", dry_goods.scoop_rice, STEADY, "friedrice_spoon_spoon"),
    once("Tip rice", dry_goods.tip_rice, STEADY, "friedrice_spoon_pour"),
    once("Open tap", stove.open_tap, CUE, "friedrice_tap_click"),
    loop("Running tap", liquids.running_tap, STEADY, "friedrice_tap_water"),
    once("Close tap", stove.close_tap, CUE, "friedrice_tap_close"),
    once("Set down", utensils.set_down, CUE, "friedrice_ricecleaner_movetobowl"),
    once("Cooker lid", stove.cooker_lid, CUE, "friedrice_riceoven_openandclose"),
    loop("Pour rice", dry_goods.pour_rice, STEADY, "friedrice_cleanedrice_pour"),
    once("Cooker select", stove.cooker_select, CUE, "friedrice_function_pressfunctionbutton"),
    once("Cooker start", stove.cooker_start, CUE, "friedrice_function_pressstartbutton"),
    loop("Rice cooker", stove.rice_cooker, CUE, "friedrice_riceoven_runing"),
    once("Cooker finished", stove.cooker_finished, CUE, "friedrice_riceoven_stop"),
    once("Scoop cooked rice", dry_goods.scoop_cooked_rice, STEADY, "friedrice_spoon2_spoonrice"),
    once("Crack egg", utensils.crack_egg, ACTION, "friedrice_eggs_break"),
    loop("Pour egg", liquids.pour_beaten_egg, STEADY, "friedrice_stirredegg_pour"),
]

FRIED_NOODLES = [
    loop("Stove knob", stove.stove_knob, BACKGROUND, "friednoodles_switch_open"),
    loop("Boil", stove.boil, CUE, "friednoodles_water_boiled"),
]

SWEET_AND_SOUR_CHICKEN = [
    once("Pound", utensils.pound_meat, ACTION, "sweetandsourchicken_meathammer_hit"),
    once("Slice", utensils.slice_meat, ACTION, "sweetandsourchicken_knife_cut"),
    once("Chop", utensils.chop, ACTION, "sweetandsourchicken_knife_cut2"),
    once("Splat", utensils.splat, ACTION, "sweetandsourchicken_bigbowl_chickenin fourtunecookie_butter_click"),
    loop("Toss in flour", dry_goods.toss_in_flour, STEADY, "sweetandsourchicken_bigbowl_shake"),
    loop("Pour sugar", dry_goods.pour_sugar, CUE),
    loop("Squeeze ketchup", liquids.squeeze_ketchup, STEADY),
    loop("Pour vinegar", liquids.pour_vinegar, STEADY),
]

FORTUNE_COOKIES = [
    loop("Shake sieve", dry_goods.shake_sieve, CUE, "fourtunecookie_sieve_shake"),
    loop("Rolling pin", utensils.roll_dough, STEADY),
    once("Press cutter", utensils.press_cutter, STEADY, "fourtunecookie_cookiecutter_cut"),
    once("Pat dough", utensils.pat_dough, CUE, "fourtunecookie_cookie_movetoplate"),
    once("Fold dough", utensils.fold_dough, ACTION, "fourtunecookie_cookie_fold"),
    loop("Wind timer", stove.wind_timer, CUE, "fourtunecookie_settime_welldone"),
    loop("Oven", stove.oven, BACKGROUND, "fourtunecookie_oven_running"),
    once("Slip paper", utensils.slip_paper, CUE, "fourtunecookie_notes_dragintocookie"),
]

STREET = [
    loop("Street", outdoors.street, BACKGROUND, "option_streetbackgroundsounds"),
    once("Shop door", signals.shop_door, CUE, "option_friedrice"),
    once("Lift customer", signals.lift_customer, CUE, "oprion_drag_npc"),
    *[once(f"Firework {number}", outdoors.firework, ACTION) for number in (1, 2, 3)],
]

AT_THE_TABLE = [
    once("Bite", utensils.bite, ACTION, "common_bite"),
    loop("Slurps Thru Straw", liquids.slurp, STEADY),
    once("Children laugh yeah", outdoors.children_cheer, FANFARE),
    once("Hearts", signals.hearts, CUE, "serve_diamond_hearts"),
    once("Coin toss into piggy bank", signals.coin, STEADY),
]

FOLDERS = {
    "BG Music": TUNES,
    "common": SIGNALS + ARRIVALS + COOKING,
    "Fried Rice": FRIED_RICE,
    "Fried Noodles": FRIED_NOODLES,
    "Sweet and Sour Chicken": SWEET_AND_SOUR_CHICKEN,
    "Fortune Cookies": FORTUNE_COOKIES,
    "Option Page": STREET,
    "Serving Page": AT_THE_TABLE,
}
FILES = {f"sound/Sounds/{folder}/{effect.name}.mp3": effect for folder in FOLDERS for effect in FOLDERS[folder]}


def record(effect):
    signal = effect.model(np.random.default_rng(zlib.crc32(effect.name.encode())))
    return mp3(from_rest(signal) if effect.loops else faded(trimmed(signal)), effect.level)


for file, effect in FILES.items():
    asset(file, record, effect)
