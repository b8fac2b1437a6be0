/*
 * Checks the hints shown over a scene: how they replace each other, vanish with their scene and
 * move. The tests go through the shared tips() manager, which remembers its hint nodes between
 * calls, and watch the scene's children.
 */
#include "food_module/services/FDTipsManager.h"

#include "food_module/services/StripEvents.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using FDTipsManagerTest = ShellTest;

void showEveryHint(Node* parent, Vec2 position)
{
    tips().showClickTip(parent, position);
    tips().showMixTip90Degree(parent, position);
    tips().showMixTip45Degree(parent, position);
    tips().showAccelarateTip(parent, position, true);
    tips().showAccelarateTip(parent, position, false);
    tips().showMoveTip(parent, position, {500, 500});
    tips().showShakeDeviceTip(parent, position);
    tips().addOkHookButton(parent, {});
}

// Eight calls leave six nodes, as some replace each other's hint, and a second round replaces all
// of them. Removing the move hint twice takes away one node, 6 to 5; number 110 is the click hint.
TEST_F(FDTipsManagerTest, KeepsOneHintOfEachKind)
{
    showEveryHint(&scene(), {100, 100});
    showEveryHint(&scene(), {200, 200});
    EXPECT_EQ(scene().children().size(), 6U);
    EXPECT_THAT(tips().tipNode(Tip::click)->position(), isNear({200, 200}));
    wait(3);

    tips().removeMoveTip();
    tips().removeMoveTip();
    EXPECT_EQ(scene().children().size(), 5U);
    tips().removeTipNode(110);
    EXPECT_FALSE(tips().tipNode(Tip::click));
    EXPECT_EQ(scene().children().size(), 4U);
    tips().removeAllTips();
    EXPECT_TRUE(scene().children().empty());
}

// The manager must not hold on to nodes of a scene that is gone, so later removals have to be
// harmless.
TEST_F(FDTipsManagerTest, HintsGoWithTheirScene)
{
    showEveryHint(&scene(), {});
    runScreen(Layer::create());
    EXPECT_FALSE(tips().tipNode(Tip::click));
    tips().removeClickTip();
    tips().removeAllTips();
}

TEST_F(FDTipsManagerTest, TheDraggingFingerWaitsAtItsTargetAndStartsOver)
{
    const Node* finger = tips().showMoveTip(&scene(), {100, 100}, {240, 100});
    wait(1);
    EXPECT_THAT(finger->position(), isNear({240, 100}));
    // At 1.75 seconds the finger is on its second trip, halfway between x = 100 and 240, which is
    // 170.
    wait(0.75);
    EXPECT_THAT(finger->position(), isNear({170, 100}, 4));
    EXPECT_TRUE(finger->isVisible());
}

TEST_F(FDTipsManagerTest, TheOkButtonRisesAndIsGoneBeforeItsCallbackRuns)
{
    // Stays empty if the callback never runs, so the check for false also proves that it ran.
    std::optional<bool> wasStillUp;
    const Button* ok = tips().addOkHookButton(&scene(), [&] { wasStillUp = !scene().children().empty(); });
    wait(0.3);
    EXPECT_THAT(ok->position(), isNear({320, 520}, 0.1));
    EXPECT_EQ(ok->opacity(), 255);
    tapOn(ok);
    EXPECT_EQ(wasStillUp, false);
    EXPECT_THAT(takeStripEvents(), testing::ElementsAre(stripEvents::ignoreTouchOnce));
}

} // namespace
} // namespace lantern
