/*
 * Adds the game's assets and global state to the engine fixture. Much of what the game's screens
 * use is global, so the setup prepares it and TearDown puts it back for the next test.
 */
#include "support/GameTest.h"

#include "app/GameApplication.h"
#include "engine/ui/Button.h"
#include "food_module/services/FDConfigManager.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/FDTipsManager.h"
#include "framework/CSVParse.h"
#include "screens/ChooseServeOrEat.h"
#include "screens/ServeScene.h"

#include <algorithm>

namespace lantern {

GameTest::GameTest()
{
    useBuiltAssets();
    GameApplication::prepareForScreens();
}

// The scene goes first, while the services its nodes may use are still in their old state; the
// resets follow.
void GameTest::TearDown()
{
    EngineTest::TearDown();
    tips().removeAllTips();
    sounds().stopAllLoopEffect();
    tuning() = FDConfigManager("config/fdConfig.plist");
    // The dish in hand points into this test's sandbox, which goes with it.
    ChooseServeOrEat::foodName = ChooseServeOrEat::foodFile = ServeScene::foodFile = "";
}

// Hides the base method, which is not virtual. The base resets the design area, so it has to be
// fitted again before a fresh scene is shown.
void GameTest::setScreenSize(Size size)
{
    EngineTest::setScreenSize(size);
    GameApplication::prepareForScreens();
    runScreen(Layer::create());
}

FDBaseScene* GameTest::runBareStep()
{
    return runScreen(make<FDBaseScene>());
}

void GameTest::tapOn(const Node* node)
{
    // A node without a size is tapped at its origin, since it has no middle to aim at.
    tap(node->toWorld(node->boundingBox().size == Size{} ? Vec2{} : node->contentSize().centre()));
}

void GameTest::pressNext(const FDBaseScene* step)
{
    wait(0.5);
    tapOn(step->menuLayer->nextButton);
}

int GameTest::timesHeard(std::string_view key) const
{
    return static_cast<int>(std::ranges::count(sandbox.sounds, soundOf(key), &PlayedSound::file));
}

std::string GameTest::soundOf(std::string_view key)
{
    const CSVParse table = CSVParse::create("config/sound.csv");
    // Row 0 holds the column names. A key that is not found fails the test and gives an empty
    // name.
    for (int row = 1; row < table.getRows(); ++row) {
        if (table.getDatas(row, "key") == key)
            return table.getDatas(row, "sound_file");
    }
    ADD_FAILURE() << "The sound table has no key " << key;
    return {};
}

} // namespace lantern
