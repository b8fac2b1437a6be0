/*
 * Drives the application through launch, logo, home page and returns from the background, and
 * checks the scenes, sounds and ad requests that come of it. A test that wants ads sets them on in
 * the launch settings before it launches or returns. Ad events are reported by hand, so the test
 * decides when an ad loads, opens, closes or fails.
 */
#include "app/GameApplication.h"

#include "engine/files/Files.h"
#include "food_module/layer/FDDefaultScene.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/services/FDAdsLoadingLayer.h"
#include "screens/FDHomeScene.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameApplicationTest : public ShellTest {
protected:
    void comeBackFromTheBackground()
    {
        enterBackground();
        enterForeground();
    }

    static void report(AdEvent event) { AdsManager::getInstance().report(ADS_TYPE::crossPromotion, event); }

    GameApplication application;
};

TEST_F(GameApplicationTest, ShowsTheLogoWithItsJingleForFiveSecondsAndThenGoesHome)
{
    ASSERT_TRUE(application.didFinishLaunching());
    EXPECT_EQ(director().view()->name, "test");
    frames(1);
    ASSERT_TRUE(shown<FDDefaultScene>());
    EXPECT_FALSE(shown<FDDefaultScene>()->menuLayer->isVisible());
    EXPECT_THAT(takeSounds(), IsEmpty());
    frames(1);
    EXPECT_THAT(takeSounds(), ElementsAre("loading.mp3"));

    // 4.9 s and another 0.2 s bracket the five seconds: no change of scene just before, home just
    // after.
    wait(4.9);
    EXPECT_FALSE(director().isChangingScene());
    wait(0.2);
    EXPECT_TRUE(shown<FDHomeScene>());
    wait(3);
    comeBackFromTheBackground();
    frames(2);
    EXPECT_FALSE(shown<FDAdsLoadingLayer>());
    EXPECT_THAT(takeAdRequests(), IsEmpty());
}

TEST_F(GameApplicationTest, FindsABareNameInTheEarlierSearchPath)
{
    addFile("sound/Voice over/twice.mp3", "");
    // Added second, so it is the order of the search paths that decides, not the order in which
    // the files were made.
    const std::string earlier = addFile("sound/Sounds/common/twice.mp3", "");
    EXPECT_EQ(files().fullPath("twice.mp3"), earlier);
}

TEST_F(GameApplicationTest, WithAdsOnPreloadsBothAtLaunch)
{
    launchSettings().adsEnabled = true;
    application.didFinishLaunching();
    EXPECT_THAT(takeAdRequests(), ElementsAre("preload 2720", "preload 2723"));
}

TEST_F(GameApplicationTest, WithAdsOnAReturnShowsOneAdWhileTheGameIsHeld)
{
    launchSettings().adsEnabled = true;
    const FDBaseScene* step = runBareStep();
    comeBackFromTheBackground();
    // The second return comes while the first one's ad is still loading, and must not ask for
    // another.
    comeBackFromTheBackground();
    frames(2);
    EXPECT_THAT(takeAdRequests(), ElementsAre("preload 2723"));
    pressBack();
    tapOn(step->menuLayer->homeButton);
    EXPECT_FALSE(shown<FDDialogLayer>());

    report(AdEvent::loaded);
    EXPECT_THAT(takeAdRequests(), ElementsAre("show 2723"));
    report(AdEvent::opened);
    EXPECT_TRUE(director().isPaused());
    // This return happens under the open ad; once the ad closes, no new loading layer may stand in
    // the way.
    comeBackFromTheBackground();
    report(AdEvent::closed);
    frames(2);

    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(shown<FDAdsLoadingLayer>());
    pressBack();
    EXPECT_TRUE(shown<FDDialogLayer>());
}

TEST_F(GameApplicationTest, TheLoadingLayerGivesUpWhenNoAdComes)
{
    launchSettings().adsEnabled = true;
    // A reported failure ends the layer after 4 s, silence after 8 s; each is checked about 0.1 s
    // before and after.
    for (const auto& [fails, seconds] : {std::pair{true, 4.0}, {false, 8.0}}) {
        comeBackFromTheBackground();
        frames(1);
        if (fails)
            report(AdEvent::failed);
        wait(seconds - 0.1);
        EXPECT_TRUE(shown<FDAdsLoadingLayer>());
        wait(0.2);
        EXPECT_FALSE(shown<FDAdsLoadingLayer>());
        EXPECT_TRUE(FDAdsLoadingLayer::s_enableBackClick);
    }
}

} // namespace
} // namespace lantern
