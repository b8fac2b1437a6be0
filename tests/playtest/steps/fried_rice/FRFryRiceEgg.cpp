/*
 * Fries the rice with vegetables from the strip, and checks the picture saved for the dish.
 */
#include "dishes/fried_rice/FRFryRiceEgg.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    cookAndCheckPicture(player, dishes::friedRice, wokRulesWithStrip(style));
}

const StepScript<FRFryRiceEgg> script(play, tilts);

} // namespace
} // namespace lantern
