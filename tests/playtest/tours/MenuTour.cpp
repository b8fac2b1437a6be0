// The developer's scene menu, on a profile on which nothing was ever cooked: scrolls to each row and opens it.
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "food_module/services/FDTest.h"
#include "playtest/Playtest.h"

#include <set>

namespace lantern {
namespace {

constexpr double rowHeight = 80;

const Node& labelOfRow(const FDTest& menu, std::size_t row)
{
    const auto& list = dynamic_cast<const ListView&>(*menu.children().front());
    return *list.container().children().at(row)->children().front();
}

void scrollTo(ScriptedPlayer& player, const Node& label)
{
    const Rect screen = director().visibleRect();
    const auto isOnScreen = [&] { return label.worldPosition().y > label.contentSize().height / 2; };
    for (int drags = 0; drags < 10 && !isOnScreen(); ++drags) {
        // The drag starts on a row's text, which must scroll the list and open nothing.
        player.press({screen.centre().x, screen.top() - 9.5 * rowHeight});
        player.slideTo({screen.centre().x, screen.top() - 4.5 * rowHeight});
        player.wait(0.5);
        player.lift();
        player.check(!director().isChangingScene(), "a drag opens nothing");
    }
    player.check(isOnScreen(), "the list scrolls to every row");
}

void play(ScriptedPlayer& player)
{
    for (std::size_t row = 0; row < FDTest::rows().size(); ++row) {
        player.waitForScreen("FDTest");
        const Node& label = labelOfRow(player.screen<FDTest>(), row);
        scrollTo(player, label);
        if (row % 12 == 11)
            player.shot("the list");

        player.tap(label.worldPosition());
        player.wait(2);
        const std::string expected = className(*FDTest::rows()[row].screen);
        player.check(ScriptedPlayer::screenName() == expected, fmt::format("row {} opens {}", row + 1, expected));
        player.shot("opened from the menu");

        // No screen leads back; a developer would start the game again.
        director().replaceScene(Scene::showing(FDTest::create()));
        player.frames(1);
    }
    std::set<std::string> screens;
    for (const FDTest::Row& row : FDTest::rows())
        screens.insert(className(*row.screen));
    player.check(screens.size() == FDTest::rows().size(), "each row opens a screen of its own");
}

const Tour tour("menu", play, {.sceneMenu = true});

} // namespace

} // namespace lantern
