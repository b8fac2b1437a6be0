/*
 * Turns the knobs that can be touched, from the left in the first style and from the right in the
 * second.
 */
#include "dishes/fortune_cookies/FCRoastCookie.h"

#include "food_module/component/FDComponentRotate.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    // The grip lies well off the knob's middle, so that the finger has a circle to go round.
    const Query knob = carrying<FDComponentRotate>().touchable().grippedAt({0.5, 0.85});
    player.follow({when(knob.closestTo(pick(style, at(0, 480), at(640, 480)))).turn(pick(style, 185, 70))});
}

const StepScript<FCRoastCookie> script(play);

} // namespace
} // namespace lantern
