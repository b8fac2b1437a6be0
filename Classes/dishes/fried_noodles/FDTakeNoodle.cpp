/*
 * Plates the noodles as a chain: every portion hands the base scene a callback that takes the next
 * number, beginning with 1.
 */
#include "dishes/fried_noodles/FDTakeNoodle.h"

#include "dishes/fried_noodles/FDDecoration.h"
#include "dishes/fried_noodles/FDFryNoodle.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool FDTakeNoodle::init()
{
    if (!PlatingScene::init())
        return false;
    onPreviousScene = opener<FDFryNoodle>();
    onNextScene = opener<FDDecoration>();
    takeNoodle(1);
    return true;
}

void FDTakeNoodle::takeNoodle(int number)
{
    // The number also picks the praise: portion 2 plays voice_friednoodles_spatula_spoonnoodles2.
    takePortion({.number = number,
                 .landingSound = "friednoodles_spatula_spoonnoodles",
                 .praise = numbered("voice_friednoodles_spatula_spoonnoodles%d", number),
                 .hintOffset = {-40, -40},
                 .hintEnd = at(153, 600),
                 .takeNext = [this, number] { takeNoodle(number + 1); }});
}

} // namespace lantern
