/*
 * Sets up the shared meal scene for the fried rice and leads back to the table setting.
 */
#include "dishes/fried_rice/FREat.h"

#include "dishes/fried_rice/FRDecoration.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<FREat> FREat::create()
{
    return make<FREat>();
}

FREat::FREat() : MealScene({.dish = dishes::friedRice, .x = 350, .scale = {1, 0.5}})
{
    onPreviousScene = opener<FRDecoration>();
}

} // namespace lantern
