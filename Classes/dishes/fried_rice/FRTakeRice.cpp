/*
 * Plates the rice portion by portion on top of the shared plating scene, starting with portion 1
 * once that scene is set up.
 */
#include "dishes/fried_rice/FRTakeRice.h"

#include "dishes/fried_rice/FRDecoration.h"
#include "dishes/fried_rice/FRFryRiceEgg.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool FRTakeRice::init()
{
    if (!PlatingScene::init())
        return false;
    onPreviousScene = opener<FRFryRiceEgg>();
    onNextScene = opener<FRDecoration>();
    takeRice(1);
    return true;
}

void FRTakeRice::takeRice(int number)
{
    // takeNext starts the following portion; takeRice itself sets no last number.
    takePortion({.number = number,
                 .landingSound = "friedrice_spatula_spoonrice",
                 .praise = numbered("voice_friedrice_spatula_spoonrice%d", number),
                 .hintEnd = at(290, 510),
                 .takeNext = [this, number] { takeRice(number + 1); }});
}

} // namespace lantern
