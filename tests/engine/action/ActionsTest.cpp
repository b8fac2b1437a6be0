/*
 * Checks how actions share out time among frames, and what happens when they remove, stop, pause
 * or start one another. Each test runs actions on a node in the scene, steps the clock with frames
 * or wait, and reads the node's state or the numbers that note() has collected. The expected
 * figures rest on sixty frames a second, so half a second is thirty frames.
 */
#include "engine/action/Actions.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class ActionsTest : public EngineTest {
protected:
    // Leaves a trace in steps when its turn comes, which shows both the order and the frame of a
    // call.
    Action note(int step)
    {
        return call([this, step] { steps.push_back(step); });
    }

    // The scene owns the node; this plain pointer dangles once an action has removed it.
    Node* node = scene().add(Node::create());
    std::vector<int> steps;
};

TEST_F(ActionsTest, ASequenceRunsToItsEndInTheStepThatRemovesItsNode)
{
    const Weak<Node> watched = node;
    node->run(sequence(moveTo(0.5, {10, 20}), removeSelf(), note(1), delay(0.1), note(2)));
    // The move lasts 30 frames. In the 30th it ends, the node goes and note(1) still runs, but the
    // delay needs a later step that never comes, so note(2) does not.
    frames(29);
    EXPECT_TRUE(steps.empty());
    frames(1);
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_EQ(watched.get(), nullptr);
    wait(1);
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(ActionsTest, ARepetitionThatStopsItselfDoesNotBeginAgain)
{
    // Stopping lets the current pass finish, hence the 2, but prevents another.
    node->run(forever(sequence(note(1), delay(0.1), call([this] { node->stopAllActions(); }), note(2))));
    wait(1);
    EXPECT_THAT(steps, ElementsAre(1, 2));
}

TEST_F(ActionsTest, RepetitionsKeepTimeAcrossTheirSeams)
{
    // A pass of 0.025 seconds is one and a half frames, so the unused half must carry over. Three
    // passes take 0.075 seconds, leaving 1.925 for turning at 100 degrees a second: 192.5.
    node->run(sequence(repeat(3, sequence(moveBy(0.025, {10, 0}), note(1))), forever(rotateBy(0.07, 7))));
    wait(2);
    EXPECT_EQ(steps.size(), 3U);
    EXPECT_THAT(node->position(), isNear({30, 0}));
    EXPECT_NEAR(node->rotation(), 192.5, 1e-6);
}

TEST_F(ActionsTest, AnEndlessRepetitionOfNoDurationRunsOnceAFrame)
{
    // Without a limit of one pass a frame this would never return.
    node->run(forever(note(1)));
    frames(3);
    EXPECT_EQ(steps.size(), 3U);
}

TEST_F(ActionsTest, WaitOutsideTheSceneAndEnteringResumesAPausedNode)
{
    const auto outsider = Node::create();
    outsider->run(note(1));
    outsider->pauseActions();
    frames(2);
    EXPECT_TRUE(steps.empty());
    scene().addChild(outsider);
    frames(1);
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(ActionsTest, PausingHoldsLaterActionsToo)
{
    node->run(moveBy(1, {60, 0}));
    frames(10);
    node->pauseActions();
    // Started during the pause, it must wait as well. The move makes one unit a frame: ten before
    // the pause, the eleventh after it.
    node->run(note(1));
    wait(2);
    EXPECT_TRUE(steps.empty());
    node->resumeActions();
    frames(1);
    EXPECT_THAT(node->position(), isNear({11, 0}));
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(ActionsTest, ApplyInTheOrderStartedAndWhatTheyStartWaitsAStep)
{
    Node* later = scene().add(Node::create());
    node->run(scaleTo(1, 5));
    // Both set the scale in the same frame; the one started later has the last word.
    node->run(scaleTo(0, 1));
    node->run(call([&] { later->run(note(1)); }));
    frames(1);
    EXPECT_DOUBLE_EQ(node->scaleX(), 1);
    EXPECT_TRUE(steps.empty());
    frames(1);
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(ActionsTest, MovesAddUpAndRespectOutsideChanges)
{
    node->run(moveBy(1, {100, 0}));
    node->run(moveBy(0.5, {0, 40}));
    wait(0.25);
    // At five million a float can only step by 0.5, too coarse for the 1.67 that the first move
    // adds each frame. The jump must also survive, so a move adds to the current position instead
    // of restoring its own.
    node->setPosition(node->position() + Vec2{-5e6, 0});
    wait(1);
    EXPECT_THAT(node->position(), isNear({-5e6 + 100, 40}));
}

TEST_F(ActionsTest, EveryEasingStartsAtRestAndEndsExactlyOnTheGoal)
{
    using namespace ease;
    for (const Easing& easing :
         std::vector<Easing>{exponentialIn, exponentialOut, exponentialInOut, sineIn, sineOut, sineInOut, backIn,
                             backOut, backInOut, bounceOut, elasticOut(0.7)}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        for (int percent = 1; percent <= 100; ++percent)
            EXPECT_NEAR(easing(percent / 100.0), easing((percent - 1) / 100.0), 0.08) << percent;
        // The previous easing left both at their goals, so without this reset the checks below
        // would prove nothing.
        node->setScale(0);
        node->setOpacity(0);
        node->run(eased(easing, together(scaleTo(0.5, 1), fadeIn(0.2))));
        wait(0.5);
        EXPECT_EQ(node->scaleX(), 1);
        EXPECT_EQ(node->opacity(), 255);
    }
}

TEST_F(ActionsTest, TurningToAnAngleTakesTheShorterWay)
{
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    wait(0.25);
    // From 350 to 10 is 20 degrees forward, so a quarter of the way is 355; remainder makes that
    // -5 and accepts any full turn added. The end must be 10 itself, not 370.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), -5, 1e-6);
    wait(1);
    EXPECT_EQ(node->rotation(), 10);
}

} // namespace
} // namespace lantern
