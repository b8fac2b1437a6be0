/*
 * Hands the dish with its placement to the shared meal scene and leads back to the table setting.
 */
#include "dishes/fried_noodles/FDEat.h"

#include "dishes/fried_noodles/FDDecoration.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<FDEat> FDEat::create()
{
    return make<FDEat>();
}

FDEat::FDEat() : MealScene({.dish = dishes::friedNoodles, .x = 350, .scale = {1.1, 0.6}})
{
    onPreviousScene = opener<FDDecoration>();
}

} // namespace lantern
