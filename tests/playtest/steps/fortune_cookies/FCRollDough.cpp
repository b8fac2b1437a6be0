#include "dishes/fortune_cookies/FCRollDough.h"

#include "food_module/component/FDComponentMix.h"
#include "playtest/Playtest.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double reach = 250;

void play(ScriptedPlayer& player, Style style)
{
    const auto roll = [style](ScriptedPlayer& hand, Node&, Vec2 grip) {
        // The middle of the pin may have been left under a button of the menu.
        hand.press({std::clamp(at(320, 0).x, grip.x - reach, grip.x + reach), grip.y});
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
