// From the launch to the street. The first style watches the story; the second skips it where it may.
#include "food_module/layer/FDDefaultScene.h"
#include "playtest/Playtest.h"
#include "screens/FDHomeScene.h"
#include "screens/StoryScene.h"
#include "screens/StoryScene2.h"

namespace lantern {
namespace {

void watchLogo(ScriptedPlayer& player, Style /*style*/)
{
    player.follow({});
}

void pressPlay(ScriptedPlayer& player, Style /*style*/)
{
    const Query declineRating = named("no");
    player.follow({when(declineRating).tap(), when(picture("home_btn_play.png")).unless(declineRating).tap()});
}

void watchOrSkip(ScriptedPlayer& player, Style style)
{
    player.follow({when(picture("public_btn_skip.png")).onlyIf(style == Style::second).tap()});
}

const StepScript<FDDefaultScene> logo(watchLogo);
const StepScript<FDHomeScene> home(pressPlay);
const StepScript<StoryScene> festival(watchOrSkip);
const StepScript<StoryScene2> feast(watchOrSkip);

} // namespace
} // namespace lantern
