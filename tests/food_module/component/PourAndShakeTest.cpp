/*
 * Plays taps, drags, tilts and shakes to cups and to a shake detector and checks what they report.
 * Pouring runs from a tap or a finished tilt, through the time the getter gives, to the return
 * upright; the drag variant first has to reach its spot. The accelerometer is shared, so the tests
 * also watch when it goes off.
 */
#include "engine/input/Input.h"
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentDragToPour.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {
namespace {

constexpr Vec2 home{100, 100};
constexpr Vec2 spot{500, 800};

class PourTest : public PropTest {
public:
    template <class Pour>
    Pour* addPour(Node* cup, const Ref<Pour>& pour)
    {
        pour->pourTimeGetter = [began = note("pouring")] {
            began();
            return 2.0;
        };
        pour->onPourTimeUp = note("time up");
        pour->onPourFinished = note("finished");
        return cup->attach(pour);
    }

    Sprite* cup = addProp(home);
};

TEST_F(PourTest, FollowsTheTiltUpToTheAngleAndThenPoursOnce)
{
    addPour(cup, FDComponentPour::create())->beginAccelerate(-70);
    // At 90 degrees per unit of lean, -0.5 gives -45, and -0.78 would give -70.2 but stops at -70.
    // A lean the other way turns nothing, and once the angle is reached, levelling off does not
    // turn the cup back.
    for (const auto& [lean, rotation] : {std::pair{0.9, 0.0}, {-0.5, -45.0}, {-0.78, -70.0}, {0.0, -70.0}}) {
        tilt(lean);
        frames();
        EXPECT_DOUBLE_EQ(cup->rotation(), rotation);
    }
    EXPECT_FALSE(input().isAccelerometerEnabled());

    tap(home);
    // The getter set the pour to 2 seconds, so 1.8 falls before its end and 1.8 + 0.6 = 2.4 after
    // it.
    wait(1.8);
    EXPECT_THAT(takeEvents(), ElementsAre("pouring"));
    wait(0.6);
    EXPECT_THAT(takeEvents(), ElementsAre("time up", "finished"));
    EXPECT_NEAR(cup->rotation(), 0, 1e-6);
}

TEST_F(PourTest, ATapPoursOnceWhateverFollowsIt)
{
    addPour(cup, FDComponentPour::create())->beginAccelerate(-70);
    press(home, 1);
    tap(home);
    lift(1);
    tap(home);
    tilt(-1);
    wait(0.4);
    EXPECT_NEAR(cup->rotation(), -70, 1e-6);
    wait(5);
    EXPECT_THAT(takeEvents(), ElementsAre("pouring", "time up", "finished"));
}

TEST_F(PourTest, PouringOneCupLeavesTheOtherFreeToBeTilted)
{
    Sprite* other = addProp(spot);
    addPour(cup, FDComponentPour::create())->beginAccelerate(-70);
    addPour(other, FDComponentPour::create())->beginAccelerate(-70);
    // One cup is done with tilting here, but the accelerometer must stay on until the other has
    // tipped.
    tap(home);
    tilt(-1);
    frames();
    EXPECT_DOUBLE_EQ(other->rotation(), -70);
    EXPECT_FALSE(input().isAccelerometerEnabled());
}

TEST_F(PourTest, DragToPourWaitsForTheSpotAndShowsTheHintUntilItIsTipped)
{
    auto* pour = addPour(cup, FDComponentDragToPour::create(spot, 70));
    pour->onDragBegan = note("picked up");
    pour->onArrived = note("arrived");
    pour->setEnabled(false);
    drag(home, spot);
    pour->setEnabled(true);
    tap(home);
    wait(0.4);
    EXPECT_THAT(takeEvents(), ElementsAre("picked up"));

    // The drop is about 224 from the spot, still close enough to be drawn onto it.
    drag(home, {400, 600});
    wait(0.4);
    EXPECT_THAT(cup->position(), isNear(spot));
    ASSERT_NE(tips().tipNode(Tip::accelerate), nullptr);
    tilt(1);
    wait(2.5);
    EXPECT_EQ(tips().tipNode(Tip::accelerate), nullptr);
    EXPECT_THAT(takeEvents(), ElementsAre("picked up", "arrived", "pouring", "time up", "finished"));
}

class ShakeTest : public PropTest {
public:
    ShakeTest()
    {
        detector->onShakeBegan = note("began");
        detector->onShakeEnded = note("ended");
    }

    FDComponentAccelerateShake* detector = addProp(home)->attach(FDComponentAccelerateShake::create());
};

TEST_F(ShakeTest, ReportsEachShakeOnceAndBridgesShortPauses)
{
    shake();
    detector->setEnabled(true);
    tilt(2);
    frames(5);
    EXPECT_THAT(takeEvents(), IsEmpty());

    for (int round = 0; round < 2; ++round) {
        shake(0.5);
        // A pause of 0.2 seconds belongs to the same shake; 0.5 seconds of calm ends it.
        wait(0.2);
        shake(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("began"));
        wait(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    }
}

TEST_F(ShakeTest, SwitchedOffWhileCalmingDownItReportsNoEnd)
{
    detector->setEnabled(true);
    shake();
    // Two frames are too short for the end to be reported, so switching off has to drop an end
    // that is still due.
    frames(2);
    detector->setEnabled(false);
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("began"));
}

} // namespace
} // namespace lantern
