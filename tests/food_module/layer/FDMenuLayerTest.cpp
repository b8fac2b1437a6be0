/*
 * Checks the menu laid over a step: where its buttons stand, how the next button grows, and what
 * the home button, the back key and the more-games card set off. The tests tap or press keys on a
 * bare step and then take the recorded sounds, strip events and ad requests. Taking empties the
 * record, so each check sees only what came since the last one, and the order of the checks
 * matters.
 */
#include "food_module/layer/FDMenuLayer.h"

#include "engine/core/Application.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/services/StripEvents.h"
#include "framework/NUVMoreGameButton.h"
#include "framework/NUVMoreGameManager.h"
#include "screens/FDHomeScene.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CORNER = FDMenuLayer::CORNER;
using FDMenuLayerTest = ShellTest;

TEST_F(FDMenuLayerTest, CornersFollowTheScreensEdgesButTheDesignAreasBottom)
{
    addPicture("ui/public/public_btn_home.png", Size{100, 80});
    addPicture("ui/public/public_btn_next.png", Size{100, 80});
    setScreenSize({640, 1280});
    FDMenuLayer& menu = *runBareStep()->menuLayer;
    // The button is 100 by 80 and keeps 10 from the edges: x 50 + 10 = 60, y 1280 - 40 - 10 =
    // 1230.
    EXPECT_THAT(menu.homeButton->position(), isNear({60, 1230}));
    EXPECT_THAT(menu.moreGameButton->position(), isNear({170, 1230}));
    EXPECT_THAT(menu.nextButton->position(), isNear({580, 1230}));

    menu.setMenuButtonCorner(CORNER::bottomRight);
    menu.setNextButtonCorner(CORNER::bottomLeft);
    EXPECT_THAT(menu.homeButton->position(), isNear({580, 280}));
    // The second button stands 110 inward of the home button, so in a right-hand corner it moves
    // to the left of it: 580 - 110 = 470.
    EXPECT_THAT(menu.moreGameButton->position(), isNear({470, 280}));
    EXPECT_THAT(menu.nextButton->position(), isNear({60, 290}));
}

TEST_F(FDMenuLayerTest, ShowingNextAgainWhileItGrowsChangesNothing)
{
    FDMenuLayer& menu = *runBareStep()->menuLayer;
    const auto scalesWhenShown = [&](int times) {
        // Starts each run from the hidden state, so that the two lists of scales can be compared
        // frame by frame.
        menu.hideNextButton();
        std::vector<double> scales;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame < times)
                menu.showNextButton();
            frames(1);
            scales.push_back(menu.nextButton->scaleX());
        }
        return scales;
    };
    const auto once = scalesWhenShown(1);
    EXPECT_NEAR(once[29], 1, 0.01);
    EXPECT_NEAR(once[53], 1.2, 0.01);
    // Five calls in the first five frames must give the same scales as one call; a call that
    // restarted the growth would shift the whole curve.
    EXPECT_THAT(scalesWhenShown(5), testing::Pointwise(testing::DoubleNear(1e-6), once));
}

TEST_F(FDMenuLayerTest, TheHomeButtonAsksAndKeepsTheStripsStillMeanwhile)
{
    // Both values live outside the test, so they are set before the step runs.
    launchSettings().adsEnabled = true;
    homeCrossAdPending = false;
    const FDBaseScene* step = runBareStep();
    tapOn(step->menuLayer->homeButton);
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("common_window_pop")));
    // The button posts the first event for the touch itself, and the dialog the second, which
    // holds until the question is answered with no.
    EXPECT_THAT(takeStripEvents(), ElementsAre(stripEvents::ignoreTouchOnce, stripEvents::ignoreAllTouches));
    answerDialog(false);
    EXPECT_THAT(takeStripEvents(), ElementsAre(stripEvents::cancelIgnoreAllTouches));
    EXPECT_FALSE(director().isChangingScene());

    tapOn(step->menuLayer->homeButton);
    answerDialog(true);
    EXPECT_TRUE(shown<FDHomeScene>());
    // The ad is not requested together with the change of scene but within the half second after
    // it, and only once.
    EXPECT_THAT(takeAdRequests(), IsEmpty());
    wait(0.5);
    EXPECT_THAT(takeAdRequests(), testing::Contains("show 2723").Times(1));
}

TEST_F(FDMenuLayerTest, TheBackKeyAsksOneQuestionAtATime)
{
    bool toldOfLeaving = false;
    runBareStep()->menuLayer->onGoHome = [&] { toldOfLeaving = true; };
    pressBack();
    // With a question already open, this press must not add another: one answer below leaves no
    // dialog.
    pressBack();
    answerDialog(false);
    EXPECT_FALSE(shown<FDDialogLayer>());
    EXPECT_FALSE(toldOfLeaving);

    pressBack();
    answerDialog(true);
    wait(1);
    EXPECT_TRUE(toldOfLeaving);
    EXPECT_TRUE(shown<FDHomeScene>());
    // The back key is no touch, so unlike the home button it posts nothing to the strips.
    EXPECT_THAT(takeStripEvents(), IsEmpty());
    EXPECT_THAT(takeAdRequests(), IsEmpty());
}

TEST_F(FDMenuLayerTest, TheMoreGamesCardClosesByTapOrBackKeyAndDoesNothingElse)
{
    const FDMenuLayer& menu = *runBareStep()->menuLayer;
    // Tapping where the home button lies must only close the card lying over it and must not open
    // the home question.
    const std::vector<Callback<>> waysToClose{[&] { tapOn(menu.homeButton); }, [&] { pressBack(); }};
    for (const auto& close : waysToClose) {
        tapOn(menu.moreGameButton);
        EXPECT_THAT(takeStripEvents(), ElementsAre(stripEvents::ignoreTouchOnce));
        EXPECT_TRUE(NUVMoreGameManager::getInstance().isShowing());
        close();
        EXPECT_FALSE(NUVMoreGameManager::getInstance().isShowing());
        EXPECT_FALSE(shown<FDDialogLayer>());
    }
}

} // namespace
} // namespace lantern
