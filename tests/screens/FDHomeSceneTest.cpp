/*
 * Opens the home screen in a fresh scene and checks what its buttons, the back key and the timing
 * of its logo allow. Results are read from the sounds, ad requests and opened addresses that the
 * sandbox records, so nothing leaves the test. The last test does the same for the rating request
 * on its own.
 */
#include "screens/FDHomeScene.h"

#include "engine/core/Application.h"
#include "food_module/layer/FDDialogLayer.h"
#include "screens/FDNodeRateUs.h"
#include "screens/StoryScene.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FDHomeSceneTest = ShellTest;

TEST_F(FDHomeSceneTest, PlayWorksOnceAndOnlyAfterTheLogoHasLanded)
{
    runScreen(FDHomeScene::create());
    EXPECT_TRUE(wasLogged("food1.0_home"));
    // This tap comes too early: the music is the one sound heard, and the play sound is missing.
    tap({320, 262});
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("bgm")));
    wait(2.4);
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("voice_title")));
    tap({320, 262});
    // The second tap lands while the first is already leading away, so the play sound must be
    // counted once.
    tap({320, 262});
    EXPECT_THAT(takeSounds(), testing::Contains(soundOf("common_play")).Times(1));
    wait(0.6);
    EXPECT_TRUE(shown<StoryScene>());
}

TEST_F(FDHomeSceneTest, TheBackKeyAsksBeforeItEndsTheGame)
{
    runScreen(FDHomeScene::create());
    wait(0.5);
    tapOn(buttonShowing("ui/more_games/button.png"));
    pressBack();
    EXPECT_FALSE(shown<FDDialogLayer>()) << "that key only closed the card";

    pressBack();
    // Two presses must not stack two dialogs; if they did, one would still be shown after the
    // single answer.
    pressBack();
    answerDialog(false);
    EXPECT_FALSE(shown<FDDialogLayer>());
    EXPECT_FALSE(director().hasEnded());
    pressBack();
    answerDialog(true);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(FDHomeSceneTest, WithAdsOnAsksForTheBannerOnEachVisitAndForTheCrossAdOnTheFirst)
{
    launchSettings().adsEnabled = true;
    runScreen(FDHomeScene::create());
    wait(0.6);
    EXPECT_THAT(takeAdRequests(), ElementsAre("show 2723", "show 2720", "layout 167", "reveal 2720"));
    runScreen(FDHomeScene::create());
    wait(0.6);
    // On the second visit the request for 2723 is gone, while the other three come again in the
    // same order.
    EXPECT_THAT(takeAdRequests(), ElementsAre("show 2720", "layout 167", "reveal 2720"));
}

TEST_F(FDHomeSceneTest, OpensThePrivacyPageAndTheStore)
{
    launchSettings().privacyAddress = "https://example.org/privacy";
    launchSettings().storeAddress = "https://example.org/store";
    runScreen(FDHomeScene::create());
    tapOn(buttonShowing("ui/home/home_btn_privacy.png"));
    tapOn(buttonShowing("ui/home/home_btn_rate.png"));
    wait(0.5);
    tapOn(scene().find("ok"));
    EXPECT_THAT(sandbox.openedAddresses, ElementsAre("https://example.org/privacy", "https://example.org/store"));
}

using FDNodeRateUsTest = ShellTest;

TEST_F(FDNodeRateUsTest, OnlyTheFirstAnswerCounts)
{
    // With an address set, a wrongly accepted "ok" would leave an entry in openedAddresses, so the
    // empty list at the end means something.
    launchSettings().storeAddress = "https://example.org/store";
    std::string answers;
    // The callbacks append, so a second accepted answer would show as "nook" or "nono".
    FDNodeRateUs::show([&] { answers += "no"; }, [&] { answers += "ok"; });
    wait(0.5);
    tapOn(scene().find("no"));
    EXPECT_EQ(answers, "no");
    tapOn(scene().find("ok"));
    tapOn(scene().find("no"));
    // Gives the dialog time to leave, after which the scene must have no children.
    wait(0.35);
    EXPECT_EQ(answers, "no");
    EXPECT_THAT(sandbox.openedAddresses, IsEmpty());
    EXPECT_THAT(scene().children(), IsEmpty());
}

} // namespace
} // namespace lantern
