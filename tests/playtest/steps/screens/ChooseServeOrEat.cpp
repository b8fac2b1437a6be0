/*
 * Taps the sign for eating in the first style and the one for serving in the second, on a sample
 * dish.
 */
#include "screens/ChooseServeOrEat.h"

#include "dishes/common/Dish.h"
#include "playtest/steps/screens/Serving.h"
#include "screens/ServeScene.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    player.follow({when(picture(pick(style, "eat_it.png", "serve_it.png")).touchable()).tap()});
}

const StepScript<ChooseServeOrEat> script(play, prepareSampleDish);

} // namespace

void prepareSampleDish(ScriptedPlayer& /*player*/)
{
    ChooseServeOrEat::foodName = dishes::friedRice.code;
    // One path goes to both scenes, so they show the same picture.
    ChooseServeOrEat::foodFile = ServeScene::foodFile = freshPicture(dishes::friedRice);
}

} // namespace lantern
