/*
 * Turns a knob with a finger that circles its axis and checks when it snaps to the target, ignores
 * the finger or counts turns. Tests build their own knob, play a press and a row of moves on a
 * circle of radius 40, then compare the rotation and the logged events.
 */
#include "food_module/component/FDComponentRotate.h"

#include "food_module/PropTest.h"

namespace lantern {
namespace {

constexpr Vec2 axis{320, 480};

class RotateTest : public PropTest {
public:
    void addKnob()
    {
        scene().removeAllChildren();
        knob = addProp(axis);
        rotate = knob->attach(FDComponentRotate::create());
        rotate->onReachTarget = note("reached");
        rotate->onRotateEnded = note("ended");
    }

    static Vec2 rim(double degrees) { return axis + Vec2{0, 40}.rotated(degrees); }

    /// Presses at the top, turns to 160 degrees in easy steps and then through the further angles.
    void turnThrough(const std::vector<double>& angles)
    {
        press(rim(0));
        for (int degrees = 10; degrees <= 160; degrees += 10)
            moveFinger(rim(degrees));
        for (const double degrees : angles)
            moveFinger(rim(degrees));
    }

    Sprite* knob = nullptr;
    FDComponentRotate* rotate = nullptr;
};

TEST_F(RotateTest, SnapsFromFourteenDegreesShortToHoweverFarTheLastStepWent)
{
    // A turn a hair short of a whole degree, as a scaled screen's touches give, lands on the mark all the same.
    for (const auto& angles :
         {std::vector{166.1}, {171.9999999}, {179.0, 194.1}, {179.0, 198.5, 210.0}, {179.0, 189.9999999}}) {
        addKnob();
        turnThrough(angles);
        lift();
        // A further whole circle after the snap must neither turn the knob nor report anything
        // again.
        circle(axis, 40);
        EXPECT_NEAR(knob->rotation(), 180, 1e-6) << angles.back();
        EXPECT_THAT(takeEvents(), ElementsAre("reached", "ended")) << angles.back();
    }
}

TEST_F(RotateTest, IgnoresJerksAndTheWrongWayAndCanBeFinishedWithAnotherTouch)
{
    addKnob();
    // The step back to 150 is ignored, and 171 is then 21 degrees from the finger's last place,
    // too far to follow. The knob stays at 165.9, 14.1 short of the mark, so the lift does not
    // snap it.
    turnThrough({165.9, 150, 171});
    lift();
    EXPECT_NEAR(knob->rotation(), 165.9, 0.01);
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    // 0.02 of a turn is 7.2 degrees: 165.9 + 7.2 = 173.1, near enough to snap.
    circle(axis, 40, 0.02);
    EXPECT_THAT(takeEvents(), ElementsAre("reached", "ended"));
}

TEST_F(RotateTest, ACancelledTouchEndsTheTurnWithoutASnap)
{
    addKnob();
    turnThrough({175});
    cancel();
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
}

TEST_F(RotateTest, WithoutTheLimitItCountsWholeTurns)
{
    addKnob();
    std::vector<int> turns;
    rotate->setIsLimit(false);
    rotate->setIsClockWiseRotate(false);
    rotate->onTurnCompleted = [&turns](int turn) { turns.push_back(turn); };
    circle(axis, 40, 1);
    // The first circle goes the wrong way and turns nothing. This one gives -2.5 x 360 = -900,
    // with the half turn left unreported.
    circle(axis, 40, -2.5);
    EXPECT_NEAR(knob->rotation(), -900, 0.01);
    EXPECT_THAT(turns, ElementsAre(1, 2));
    EXPECT_THAT(takeEvents(), ElementsAre("ended", "ended"));
}

} // namespace
} // namespace lantern
