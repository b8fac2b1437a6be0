#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"

#include "dishes/common/Dish.h"
#include "dishes/sweet_and_sour_chicken/SCDecoration.h"
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool SCTakeChicken::init()
{
    onPreviousScene = opener<SCFryChicken>();
    onNextScene = opener<SCDecoration>();
    return initPlating(dishes::sweetAndSourChicken, {.portionSound = "sweetandsourchicken_spatula_spoon",
                                                     .praiseFormat = "voice_sweetandsourchicken_spatula_spoonnoodles%d",
                                                     .hintOffset = {},
                                                     .hintEnd = at(153, 600)});
}

} // namespace lantern
