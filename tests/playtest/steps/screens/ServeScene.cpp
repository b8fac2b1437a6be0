/*
 * Hands the plate over by a drag and taps the heart, on a sample dish. Each rule matches only a
 * picture that carries the component for its gesture. Serving.h shares both rules.
 */
#include "screens/ServeScene.h"

#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/steps/screens/Serving.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style /*style*/)
{
    player.follow({handOverPlate(), tapHeart()});
}

const StepScript<ServeScene> script(play, prepareSampleDish);

} // namespace

Rule handOverPlate()
{
    return when(picture("plate2_1.png").with<FDComponentTouchMoveToPosition>()).dragTo(at(320, 600));
}

Rule tapHeart()
{
    return when(picture("serving/heart.png").with<FDComponentTouchClick>()).tap();
}

} // namespace lantern
