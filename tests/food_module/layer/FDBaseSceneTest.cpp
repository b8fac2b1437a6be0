/*
 * Runs a bare step screen through its stages, content, tool chooser and follow-up screens. Stages
 * and scene changes each add one character to a shared string, which shows what ran and in what
 * order. Going on works through the menu's next button, which is shown again before each press
 * because a press hides it.
 */
#include "food_module/layer/FDBaseScene.h"

#include "engine/input/Input.h"
#include "food_module/Kitchen.h"
#include "food_module/layer/FDDialogLayer.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class FDBaseSceneTest : public ShellTest {
protected:
    FDBaseSceneTest()
    {
        step->onNextScene = noting('>');
        step->onPreviousScene = noting('<');
    }

    Callback<> noting(char mark)
    {
        return [this, mark] { story += mark; };
    }

    void goOn(int presses)
    {
        for (int press = 0; press < presses; ++press) {
            step->menuLayer->showNextButton();
            pressNext(step);
            EXPECT_FALSE(step->menuLayer->isNextButtonShown());
        }
    }

    FDBaseScene* step = runBareStep();
    std::string story;
};

TEST_F(FDBaseSceneTest, NextRunsTheStagesInOrderAndThenTheNextScene)
{
    step->addStep(noting('a'));
    step->addStep(noting('b'), "named");
    step->addStep(noting('c'));
    // A stage without a name is known by its index, so "1" is not found: that place belongs to
    // "named".
    EXPECT_TRUE(step->getStep("0") && step->getStep("2") && !step->getStep("1"));
    goOn(5);
    EXPECT_EQ(story, "abc>>");
}

TEST_F(FDBaseSceneTest, AStageMayChangeTheListWhileItRuns)
{
    step->addStep(
        [this] {
            step->addStep(noting('b'));
            step->addStep(noting('c'));
            // The running stage removes itself: [first, b, c] becomes [b, c], and the index moves
            // on from 0 to 1, which is now c.
            step->removeStep("first");
            story += 'a';
        },
        "first");
    goOn(3);
    EXPECT_EQ(story, "ac>") << "the index stays, so the stage that moved up is skipped";
}

TEST_F(FDBaseSceneTest, GoingBackFromBeyondTheLastStageStaysInTheList)
{
    step->addStep(noting('a'));
    step->addStep(noting('b'));
    goOn(2);
    // Going back runs b and a again; the third press finds no earlier stage and asks for the
    // previous scene.
    for (int time = 0; time < 3; ++time)
        step->menuLayer->onPrevious();
    EXPECT_EQ(story, "abba<");
}

TEST_F(FDBaseSceneTest, KeepsItsContentAndOutlivesMissingPicturesAndRemovedNodes)
{
    const auto raised = Node::create();
    raised->setZ(7);
    step->addChildToContentLayer(raised);
    EXPECT_EQ(raised->z(), 7);

    // A sprite comes back even without its picture. It leaves its parent at once, so the calls on
    // registered nodes below have to cope with one that has gone.
    step->addSpriteToContentLayer("absent.png", {1, 2}, 0, true)->removeFromParent();
    expectError("absent.png");
    frames(1);
    step->setRegisterNodesVisible(false);
    step->removeRegisterNodes();
    EXPECT_TRUE(step->getRegisterNodes().empty());

    step->addChildToContentLayer(Node::create());
    const Ref<Node> stranger = scene().add(Node::create());
    step->removeChidrenInContentLayerExcept({raised, stranger});
    // The stranger was a child of the scene and is now in the content layer, ahead of the raised
    // node because its z is lower.
    EXPECT_THAT(step->contentLayer->children(), ElementsAre(stranger.get(), raised.get()));

    step->setBackground("res/bg_cut/bg1.png");
    const Weak first(step->backgroundSprite);
    step->setBackground("res/bg_cut/bg2.png");
    frames(1);
    EXPECT_FALSE(first);
}

TEST_F(FDBaseSceneTest, SwitchesTheAccelerometerOffWhenItGoes)
{
    input().setAccelerometerEnabled(true);
    runScreen(Layer::create());
    EXPECT_FALSE(input().isAccelerometerEnabled());
}

TEST_F(FDBaseSceneTest, TheToolChooserShieldsTheStepAndTakesOnePick)
{
    for (const char* picture : {"spoon.png", "mixer.png", "panel.png"})
        addPicture(picture, Size{200, 200});
    step->showTools("spoon.png", "panel.png", "mixer.png", "panel.png", noting('L'), noting('R'));
    tapOn(step->menuLayer->homeButton);
    EXPECT_FALSE(shown<FDDialogLayer>());

    wait(0.5);
    EXPECT_THAT(buttonShowing("spoon.png")->worldPosition(), isNear({160, 480}));
    EXPECT_THAT(buttonShowing("mixer.png")->worldPosition(), isNear({481, 480}));
    tapOn(buttonShowing("mixer.png"));
    // The first pick counts: this second tap adds neither a letter nor a click sound.
    tapOn(buttonShowing("spoon.png"));
    wait(0.65);
    EXPECT_EQ(story, "R");
    EXPECT_FALSE(buttonShowing("mixer.png"));
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("common_window_pop"), soundOf("common_button_click")));
}

struct CountedScreen {
    static inline int built = 0;

    static Ref<Layer> create()
    {
        ++built;
        return Layer::create();
    }
};

TEST_F(FDBaseSceneTest, NoScreenIsBuiltWhileAnotherIsOpening)
{
    // A static count outlives a single test, so it starts from zero here.
    CountedScreen::built = 0;
    const Callback<> open = opener<CountedScreen>();
    open();
    open();
    wait(0.4);
    open();
    EXPECT_EQ(CountedScreen::built, 1);
    // At 0.4 + 0.2 = 0.6 seconds after the first opening the way is free again, and a second
    // screen is built.
    wait(0.2);
    open();
    EXPECT_EQ(CountedScreen::built, 2);
}

} // namespace
} // namespace lantern
