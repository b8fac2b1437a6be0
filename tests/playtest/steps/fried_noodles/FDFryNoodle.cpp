/*
 * Fries the noodles with the wok's rules and those of the strip, then checks the saved picture of
 * the dish.
 */
#include "dishes/fried_noodles/FDFryNoodle.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    cookAndCheckPicture(player, dishes::friedNoodles, wokRulesWithStrip(style));
}

const StepScript<FDFryNoodle> script(play, tilts);

} // namespace
} // namespace lantern
