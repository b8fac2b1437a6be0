/*
 * Plays the fried rice twice and checks that the rice chosen in a round is the one seen in the
 * sink and later in the wok, and that the second round chooses another.
 */
#include "dishes/fried_rice/Rice.h"
#include "engine/core/Numbered.h"
#include "playtest/tours/DishRounds.h"

#include <set>

namespace lantern {
namespace {

void followRiceToWok(ScriptedPlayer& player, int rice, Style style)
{
    player.check(ScriptedPlayer::sees(picture(numbered("bowl1_rice%d.png", rice))), "the chosen rice is in the sink");
    player.playUntil("FRFryRiceEgg", style);
    player.check(ScriptedPlayer::sees(picture(numbered("pot2_rice%d_3.png", rice))), "the chosen rice is in the wok");
}

void play(ScriptedPlayer& player)
{
    std::set<int> chosen;
    tourDish(player, FoodHouse::rice, dishes::friedRice, [&chosen](ScriptedPlayer& cook, Style style) {
        cook.playUntil("FRCleanRice", style);
        // The stored rice is read only once the cleaning screen is reached, after the choice.
        cook.check(chosen.insert(storedRice()).second, "each round chooses another rice");
        followRiceToWok(cook, storedRice(), style);
    });
}

const Tour tour("rice", play);

} // namespace
} // namespace lantern
