/*
 * Hands the base scene this dish with its place and scale, and makes the table setting the way
 * back.
 */
#include "dishes/sweet_and_sour_chicken/SCEat.h"

#include "dishes/sweet_and_sour_chicken/SCDecoration.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<SCEat> SCEat::create()
{
    return make<SCEat>();
}

SCEat::SCEat() : MealScene({.dish = dishes::sweetAndSourChicken, .x = 320, .scale = {1.1, 0.6}})
{
    onPreviousScene = opener<SCDecoration>();
}

} // namespace lantern
