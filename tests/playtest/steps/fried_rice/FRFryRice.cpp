/*
 * Fries the rice by the wok's rules alone, without a strip and without checking a picture.
 */
#include "dishes/fried_rice/FRFryRice.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    player.follow(wokRules(style));
}

const StepScript<FRFryRice> script(play, tilts);

} // namespace
} // namespace lantern
