// Sweet and sour chicken, twice: first by taps, then by shaking and tilting, with everything taken in another order.
#include "engine/core/Numbered.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/steps/common/WokRules.h"
#include "playtest/tours/DishRounds.h"

#include <algorithm>
#include <array>

namespace lantern {
namespace {

using Drag = FDComponentTouchMoveToPosition;

/// How many sounds have been played since the last one whose file contains the text.
std::ptrdiff_t soundsSince(ScriptedPlayer& player, std::string_view text)
{
    const auto& played = player.sandbox().sounds;
    // The search runs from the newest sound back, so the distance from rbegin() is the number of
    // sounds played after the match: 0 for the newest, 2 if two came later.
    const auto last = std::find_if(played.rbegin(), played.rend(), [text](const PlayedSound& sound) {
        return sound.file.find(text) != std::string::npos;
    });
    // Without a match the count would be the length of the whole list, so the missing sound is
    // reported here.
    player.check(last != played.rend(), fmt::format("{} was played", text));
    return last - played.rbegin();
}

void coat(ScriptedPlayer& player, Style style)
{
    player.playUntil("SCCutVeg", style);
    // The whole log is searched, so a single shake line anywhere in it counts.
    const bool shook = std::ranges::any_of(
        player.sandbox().log, [](const std::string& line) { return line.find("start shake") != std::string::npos; });
    player.check(shook == (style == Style::second), "only the second round shakes");
}

void cutVegetables(ScriptedPlayer& player, Style style)
{
    const Rule chop = when(picture("knife.png").with<FDComponentTouchClick>()).tap();
    // Each vegetable is followed by its number through its own pictures, such as vegetable7_2.png
    // and then bowl_vegetable7.png.
    for (const int number : pick(style, std::array{7, 13, 12}, std::array{12, 7, 13})) {
        player.perform(when(picture(numbered("vegetable%d_2.png", number)).with<Drag>()).dragTo(at(210, 420)));
        player.followUntil(picture("ice_bowl1.png"), {chop});
        player.shot("cut");
        player.waitFor(picture(numbered("bowl_vegetable%d.png", number)));
        player.wait(0.4);
        player.shot("in the bowl");
        // The next vegetable is taken only when the bowl has gone, or the next wait for
        // ice_bowl1.png would be met at once by the old bowl.
        player.waitUntilGone(picture("ice_bowl1.png"));
    }
    player.playStep(style);
}

void fry(ScriptedPlayer& player, Style style)
{
    for (const char* offered : {"8/vegetable3.png", "8/vegetable1.png", "sugar_spoon.png"}) {
        player.followUntil(picture(offered).with<Drag>(), wokRules(style));
        player.shot("offered");
    }
    player.followUntil(picture("pot_sugar.png"), wokRules(style));
    player.wait(0.3);
    player.shot("sugar falls");
    // The step is played to its end first, since the counts below need all three sounds in the
    // list.
    player.playStep(style);

    // The larger count belongs to the earlier sound. With sugar 3, ketchup 2 and vinegar 1, the
    // sugar came first and the two bottles followed each other directly, as the second round
    // demands.
    const auto sugar = soundsSince(player, "Pour sugar");
    const auto ketchup = soundsSince(player, "Squeeze ketchup");
    const auto vinegar = soundsSince(player, "Pour vinegar");
    player.check((sugar > vinegar) == (style == Style::second), "the sugar comes after the vinegar, then before it");
    // One after the other, the narrator would speak between them.
    player.check((std::abs(ketchup - vinegar) == 1) == (style == Style::second), "one tilt pours both bottles at once");
}

void cook(ScriptedPlayer& player, Style style)
{
    coat(player, style);
    cutVegetables(player, style);
    fry(player, style);
}

const Tour tour("chicken", [](ScriptedPlayer& player) {
    tourDish(player, FoodHouse::chicken, dishes::sweetAndSourChicken, cook);
});

} // namespace
} // namespace lantern
