#include "dishes/fortune_cookies/FCRollDough.h"

#include "food_module/component/FDComponentMix.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    const auto roll = [style](ScriptedPlayer& hand, Node&, Vec2 grip) {
        hand.press(grip);
        for (int stroke = 0; stroke < pick(style, 12, 30); ++stroke) {
            hand.slideTo(at(320, 240));
            hand.slideTo(at(320, 640));
        }
        hand.lift();
    };
    player.follow({when(carrying<FDComponentMix>()).perform("roll", roll, 6.4)});
}

const StepScript<FCRollDough> script(play);

} // namespace
} // namespace lantern
