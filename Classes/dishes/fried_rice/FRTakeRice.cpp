#include "dishes/fried_rice/FRTakeRice.h"

#include "dishes/common/Dish.h"
#include "dishes/fried_rice/FRDecoration.h"
#include "dishes/fried_rice/FRFryRiceEgg.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool FRTakeRice::init()
{
    onPreviousScene = opener<FRFryRiceEgg>();
    onNextScene = opener<FRDecoration>();
    return initPlating(dishes::friedRice, {.portionSound = "friedrice_spatula_spoonrice",
                                           .praiseFormat = "voice_friedrice_spatula_spoonrice%d",
                                           .hintOffset = {},
                                           .hintEnd = at(290, 510)});
}

} // namespace lantern
