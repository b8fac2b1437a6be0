/*
 * Drags the vegetables to (210, 420) and taps the knife when it takes taps. The first style begins
 * with the vegetable nearest the left edge, the second with the one nearest the right.
 */
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    const Query vegetable = picture("vegetable*_2.png").with<FDComponentTouchMoveToPosition>();
    player.follow({
        when(vegetable.closestTo(pick(style, at(0, 776), at(640, 776)))).dragTo(at(210, 420)),
        when(picture("knife.png").with<FDComponentTouchClick>()).tap(),
    });
}

const StepScript<SCCutVeg> script(play);

} // namespace
} // namespace lantern
