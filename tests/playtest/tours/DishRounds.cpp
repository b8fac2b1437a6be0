/*
 * Takes a dish through two rounds, from the street to the sign and back. In each round the dish is
 * picked and cooked, its saved picture is compared with that of the round before, and the dish is
 * then eaten or served. The step scripts play whatever the given cook function leaves undone.
 */
#include "playtest/tours/DishRounds.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "screens/ChooseFoodScene.h"
#include "screens/ChooseServeOrEat.h"

namespace lantern {
namespace {

/// The picture that a round saved.
struct Result {
    std::string bytes;
    /// Null for a dish that is handed over with another picture.
    Weak<Texture> shown;
};

Result lookAtDish(ScriptedPlayer& player, const Dish& dish)
{
    player.check(ChooseServeOrEat::foodName == dish.code, "the dish that was picked is handed over");
    const std::string saved = files().writablePath(dish.savedPicture);
    player.check(files().exists(saved), "the dish has saved its picture");

    // A picture that cannot be read counts as empty bytes.
    Result result{.bytes = files().read(saved).value_or("")};
    if (ChooseServeOrEat::foodFile == saved)
        result.shown = dynamic_cast<Sprite&>(player.waitFor(picture(std::string(dish.savedPicture)))).texture();
    return result;
}

void eatOrServe(ScriptedPlayer& player, const Dish& dish, Style style)
{
    // Read before the step is played, because the index must be one higher once the street is
    // back.
    const int customer = ChooseFoodScene::npcIndex;
    player.playStep(style);
    const std::string expected = pick(style, std::string(dish.code) + "Eat", std::string("ServeScene"));
    player.check(ScriptedPlayer::screenName() == expected, "the sign opens " + expected);
    player.playUntil("ChooseFoodScene", style);
    player.check(ChooseFoodScene::npcIndex == customer + 1, "the next customer walks the street");
}

} // namespace

void tourDish(ScriptedPlayer& player, FoodHouse house, const Dish& dish, const Cook& cook)
{
    player.open("ChooseFoodScene");
    // Empty at first, so a saved picture without bytes already fails the check for a new one in
    // the first round.
    Result earlier;
    for (const Style style : {Style::first, Style::second}) {
        player.waitForScreen("ChooseFoodScene");
        pickDish(player, house, style);
        cook(player, style);
        if (ScriptedPlayer::screenName() != "ChooseServeOrEat")
            player.playUntil("ChooseServeOrEat", style);

        const Result result = lookAtDish(player, dish);
        player.check(result.bytes != earlier.bytes, "each round saves a new picture");
        // A dish handed over with another picture has no texture to compare and passes.
        player.check(!result.shown || result.shown.get() != earlier.shown.get(), "the new dish is shown, not the old");
        earlier = result;
        eatOrServe(player, dish, style);
    }
    player.waitForScreen("ChooseFoodScene");
    player.shot("next customer");
}

} // namespace lantern
