/*
 * Plays the rice and egg steps with late, early and overlapping touches, and checks that each
 * action counts once. The fixture's helpers bring a step to the delicate moment, and the test then
 * adds the disturbing touch. Results are read from the stored rice, from the nodes on the screen
 * and from the sounds heard. Taking the sounds also empties the record, so where it is done
 * decides what later counts include.
 */
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/fried_rice/FRCleanRice.h"
#include "dishes/fried_rice/FRCookRice.h"
#include "dishes/fried_rice/FRMakeEggs.h"
#include "dishes/fried_rice/Rice.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

class RiceStepsTest : public GameTest {
protected:
    // Returns false if the button has not appeared when the wait runs out, so callers have to
    // check the result.
    bool finishes(const FDBaseScene* step)
    {
        return waitUntil([step] { return step->menuLayer->isNextButtonShown(); });
    }

    /// Leaves a rice marked in the middle of the strip, with another just in sight on its right.
    FRChooseRice* runWithMarkedRice()
    {
        auto* step = runScreen(FRChooseRice::create());
        wait(1.5);
        tap(at(120, 460));
        wait(1.2);
        return step;
    }

    /// Returns with the finger still on the washer, in the frame in which the goal is reached.
    void stirToTheGoal()
    {
        // With the goal at 100, the single stroke below from y 470 to 360 covers 110 and reaches
        // it. The finger stays down, and the caller decides whether to lift it or to stir on.
        tuning().setMixDistanceInterval(100);
        tap(at(370, 690));
        wait(3);
        press(at(320, 470));
        moveFinger(at(320, 360));
    }

    // The opening wait gives the washer time to change after the goal. The two taps depend on that
    // and come too early without it.
    void sieveWaterOff()
    {
        wait(1.2);
        tap(at(400, 450));
        wait(1.5);
        tap(at(130, 440));
    }
};

TEST_F(RiceStepsTest, TheMarkedRiceIsHandedOverOnceWhateverIsTappedLate)
{
    for (const bool byMark : {true, false}) {
        SCOPED_TRACE(byMark ? "by the OK mark" : "by the next button");
        auto* step = runWithMarkedRice();
        const int marked = storedRice();
        const Node* mark = tips().tipNode(Tip::okButton);
        // The place is kept because the mark may be gone after the first tap, while the late tap
        // still has to hit the same spot.
        const Vec2 markPlace = mark->worldPosition();
        // Drops the sounds made while the rice was being marked, so that the one click counted
        // below belongs to the handover.
        takeSounds();

        tap(at(600, 460));
        // The choice has to have moved on to the neighbour first. Only then does finding the
        // marked rice stored at the end mean that the handover put it back.
        ASSERT_NE(storedRice(), marked);
        tapOn(byMark ? mark : step->menuLayer->nextButton.get());
        tap(markPlace);
        wait(3);

        EXPECT_EQ(storedRice(), marked);
        EXPECT_THAT(step->find<Sprite>("rice")->pictureFile(), EndsWith(numbered("bowl1_rice%d.png", marked)));
        EXPECT_EQ(timesHeard("friedrice_rice_click"), 1);
        EXPECT_FALSE(step->menuLayer->isNextButtonShown());
    }
}

TEST_F(RiceStepsTest, TheBowlFillsByThirdsAndNextThenOpensTheWashing)
{
    auto* step = runWithMarkedRice();
    tapOn(tips().tipNode(Tip::okButton));
    wait(2.2);
    for (const double filled : {0.333, 0.666, 0.999}) {
        EXPECT_FALSE(step->menuLayer->isNextButtonShown());
        // The first scoop is fetched from its resting place at the right and later ones from (293,
        // 576), which is why the first pass taps elsewhere.
        tap(filled < 0.5 ? at(547, 737) : at(293, 576));
        wait(1.3);
        tap(at(547, 737));
        wait(1.6);
        // The scale grows by 0.333 with each scoop and ends at 0.999. The tolerance is so small
        // that a full 1 would fail.
        EXPECT_NEAR(step->find("rice")->scaleX(), filled, 1e-6);
    }
    pressNext(step);
    wait(1);
    EXPECT_TRUE(shown<FRCleanRice>());
}

TEST_F(RiceStepsTest, TheWaterDrainsThoughTheFingerWasLiftedAtTheStirGoal)
{
    auto* step = runScreen(FRCleanRice::create());
    stirToTheGoal();
    // Lifted in the very frame in which the goal is reached, so the change of washer must not
    // depend on a finger that is still down.
    lift();
    sieveWaterOff();

    EXPECT_TRUE(finishes(step));
    EXPECT_EQ(step->find("water")->scaleX(), 0);
}

TEST_F(RiceStepsTest, TheWasherChangesOnceThoughTheStirGoesOn)
{
    auto* step = runScreen(FRCleanRice::create());
    stirToTheGoal();
    // Every move is 110 long, so each would reach the goal of 100 anew. The voice is still
    // expected only once.
    for (const double x : {430, 320, 430}) {
        frames(5);
        moveFinger(at(x, 360));
    }
    wait(0.5);
    lift();
    sieveWaterOff();

    EXPECT_TRUE(finishes(step));
    EXPECT_EQ(timesHeard("voice_friedrice_ricecleaner_pourwater"), 1);
}

TEST_F(RiceStepsTest, TheCookerStartsOnlyAfterItsFunctionIsChosen)
{
    auto* step = runScreen(FRCookRice::create());
    // The three are tapped in this order, with enough time for each to finish before the next.
    for (const Vec2 lidBowlCup : {at(320, 500), at(480, 690), at(490, 730)}) {
        tap(lidBowlCup);
        wait(3.5);
    }
    const std::string started = soundOf("voice_friedrice_function_pressstartbutton");

    // Start is tapped before any function is chosen and must bring no such sound. Taking the
    // sounds here also clears them for the count below.
    tapOn(step->find("start"));
    EXPECT_THAT(takeSounds(), Not(Contains(started)));

    // Both buttons are tapped twice in turn, yet the sound may come only once.
    for (const char* button : {"function", "start", "function", "start"})
        tapOn(step->find(button));
    EXPECT_THAT(takeSounds(), Contains(started).Times(1));
}

TEST_F(RiceStepsTest, EggsThatHangOverTheBowlTogetherEachGetTheirHintAndCrackOnce)
{
    auto* step = runScreen(FRMakeEggs::create());
    wait(1);
    // The eggs are fetched 0.7 seconds apart, so all three hang over the bowl before the first is
    // cracked.
    for (const char* name : {"egg3", "egg1", "egg2"}) {
        tapOn(step->getChildInContentLayer(name));
        wait(0.7);
    }
    // The hints come in the reverse of the order of fetching: the egg brought last is offered
    // first. The tap goes to the same point every time, so the hint's parent is what tells which
    // egg is due.
    for (const char* name : {"egg2", "egg1", "egg3"}) {
        ASSERT_TRUE(tips().tipNode(Tip::click));
        EXPECT_EQ(tips().tipNode(Tip::click)->parent()->name(), name);
        tap(at(243, 611));
        wait(1.3);
    }
    EXPECT_EQ(timesHeard("friedrice_eggs_break"), 3);
    // Each egg makes its own cracking sound, but the spoken line is heard once for all three.
    EXPECT_EQ(timesHeard("voice_friedrice_eggs_break"), 1);
}

} // namespace
} // namespace lantern
