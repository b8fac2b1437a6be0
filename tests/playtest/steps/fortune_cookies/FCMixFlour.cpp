/*
 * Mixes the dough with one set of rules for both styles: the first taps where the second tilts or
 * shakes. Most rules ask for a picture together with a component, so an ingredient is handled only
 * while it can be.
 */
#include "dishes/fortune_cookies/FCMixFlour.h"

#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/services/FDConfigManager.h"
#include "playtest/steps/fortune_cookies/MixingRules.h"

namespace lantern {
namespace {

// The component is part of the condition: once the ingredient can no longer be dragged, the rule
// lets it be.
Rule carryOverBowl(const char* file)
{
    return when(picture(file).with<FDComponentTouchMoveToPosition>()).dragTo(at(330, 680));
}

// Marked with tilts, as the second style leans the phone to pour.
const StepScript<FCMixFlour> script([](ScriptedPlayer& player, Style style) { player.follow(mixingRules(style)); },
                                    tilts);

} // namespace

std::vector<Rule> mixingRules(Style style)
{
    const bool taps = style == Style::first;
    // The jug is carried while it can be dragged and then emptied by a tap or a tilt, whichever
    // the style uses. With a mix duration of 4 the sieve is shaken for 2 seconds, with 10 for 3.
    return {
        carryOverBowl("jug_back.png"),
        when(picture("jug_back.png").with<FDComponentTouchClick>()).onlyIf(taps).tap(),
        when(carrying<FDComponentAccelerateRotate>()).onlyIf(!taps).tilt(-0.8),
        carryOverBowl("salt.png"),
        carryOverBowl("butter0.png"),
        when(picture("butter?.png").with<FDComponentTouchClick>()).tap(),
        carryOverBowl("scoop.png"),
        when(picture("griddle_down.png").with<FDComponentTouchClick>()).onlyIf(taps).tap(),
        // The sieve is done after the mix duration however it is shaken; a shake ends well before that.
        when(carrying<FDComponentAccelerateShake>()).onlyIf(!taps).shake(std::min(3.0, tuning().getMixDuration() / 2)),
        when(picture(pick(style, "tools_icon_stirrer1.png", "tools_icon_stirrer2.png"))).tap(),
        when(carrying<FDComponentMix>()).stirAt(at(270, 410), 40, pick(style, 7, 2)),
    };
}

} // namespace lantern
