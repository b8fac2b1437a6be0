/*
 * Names the neighbouring scenes and starts the first portion; the plating itself is left to the
 * base class.
 */
#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"

#include "dishes/sweet_and_sour_chicken/SCDecoration.h"
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool SCTakeChicken::init()
{
    if (!PlatingScene::init())
        return false;
    onPreviousScene = opener<SCFryChicken>();
    onNextScene = opener<SCDecoration>();
    takeChicken(1);
    return true;
}

// Each portion carries the callback for the next, so the number goes 1, 2, 3 and picks the
// matching praise.
void SCTakeChicken::takeChicken(int number)
{
    takePortion({.number = number,
                 .landingSound = "sweetandsourchicken_spatula_spoon",
                 .praise = numbered("voice_sweetandsourchicken_spatula_spoonnoodles%d", number),
                 .hintEnd = at(153, 600),
                 .takeNext = [this, number] { takeChicken(number + 1); }});
}

} // namespace lantern
