/*
 * Plays the frying step with the shared wok rules for the style, together with the check of the
 * dish's picture.
 */
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    cookAndCheckPicture(player, dishes::sweetAndSourChicken, wokRules(style));
}

const StepScript<SCFryChicken> script(play, tilts);

} // namespace
} // namespace lantern
