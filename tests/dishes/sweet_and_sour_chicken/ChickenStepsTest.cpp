/*
 * Plays three steps of the chicken dish with simulated fingers and checks the sounds, positions
 * and log lines that come out. Each test puts up a screen with runScreen, acts on it, and waits
 * between actions because moves and sounds take time. The coating tests share a constructor that
 * brings the screen to the point where shaking begins. takeSounds empties the record of sounds, so
 * a check on earlier sounds has to come before it.
 */
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "dishes/sweet_and_sour_chicken/SCMix.h"
#include "engine/audio/Audio.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ChickenStepTest : public GameTest {
protected:
    /// Taps ten times a second.
    void mash(Vec2 point, double seconds)
    {
        for (int taps = 0; taps < seconds * 10; ++taps) {
            tap(point);
            wait(0.1);
        }
    }
};

TEST_F(ChickenStepTest, MashingGivesFiveHitsAndFiveCutsThatPartThePieces)
{
    auto* step = runScreen(SCHitAndCut::create());
    const auto placeOf = [step](const char* name) { return step->find(name)->position(); };
    const std::vector before{placeOf("chicken1_1"), placeOf("chicken2_4"), placeOf("chicken1_5")};

    // 25 + 120 + 20 = 165 taps give five hits, so surplus taps must pass without a sound.
    mash(at(500, 200), 2.5);
    mash(at(500, 480), 12);
    mash(at(300, 480), 2);
    EXPECT_EQ(timesHeard("sweetandsourchicken_meathammer_hit"), 5);
    EXPECT_EQ(timesHeard("sweetandsourchicken_knife_cut"), 0) << "a tap is no swipe";

    // Far more strokes than cuts: after the fifth, the remaining ones must stay silent.
    for (int swipes = 0; swipes < 40; ++swipes)
        drag(at(340, 400), at(340, 360), 0.2);
    EXPECT_EQ(timesHeard("sweetandsourchicken_knife_cut"), 5);
    EXPECT_THAT(placeOf("chicken1_1") - before[0], isNear({-40, 20}));
    EXPECT_THAT(placeOf("chicken2_4") - before[1], isNear({-10, 0}));
    EXPECT_THAT(placeOf("chicken1_5") - before[2], isNear({0, 20}));
}

class CoatingTest : public ChickenStepTest {
protected:
    // Both drags must have landed before a test shakes, hence the three seconds after each.
    CoatingTest()
    {
        runScreen(SCMix::create());
        wait(2);
        drag(at(320, 350), at(441, 730));
        wait(3);
        drag(at(545, 415), at(420, 730));
        wait(3);
    }

    /// The narrator says the same when the flour is in.
    bool isCoated() const { return timesHeard("voice_sweetandsourchicken_flour_in") == 2; }
};

TEST_F(CoatingTest, RunsOnlyWhileShakenAndAddsUp)
{
    shake(tuning().getMixDuration() / 2);
    EXPECT_THAT(audio().soundingLoops(), ElementsAre(soundOf("sweetandsourchicken_bigbowl_shake")));
    // Time without shaking must not count, or ten seconds would finish the coating by themselves.
    wait(10);
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
    EXPECT_FALSE(isCoated());

    shake(tuning().getMixDuration() / 2);
    EXPECT_TRUE(isCoated());
}

TEST_F(CoatingTest, OnceDoneNeitherTapNorShakeDoesAnything)
{
    shake(tuning().getMixDuration() + 1);
    ASSERT_TRUE(isCoated());
    // From here on isCoated() would answer false, since its two sounds leave the record; that is
    // why it is asserted first.
    takeSounds();

    wait(1);
    tap(at(320, 480));
    shake();
    wait(1);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
    EXPECT_FALSE(wasLogged("end shake"));
}

TEST_F(CoatingTest, LeavingStopsTheRattle)
{
    tap(at(320, 480));
    ASSERT_THAT(audio().soundingLoops(), testing::SizeIs(1));
    // Another step replaces the screen while the loop still sounds; the frames after it let the
    // change take effect.
    runBareStep();
    frames();
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

TEST_F(ChickenStepTest, FirstVegetableFollowsTheFingerFromBeyondTheEdgeAndHoldsTheOthersBack)
{
    const auto vegetables = runScreen(SCCutVeg::create())->getRegisterNodes();
    press(at(90, 776), 0);
    press(at(350, 776), 1);
    slideTo(at(90, 676), 0.3, 0);
    slideTo(at(350, 676), 0.3, 1);
    // The vegetable keeps its distance to the finger: pressed at x 90 and moved only in y, it
    // stays 124 to the left, at -34. The second finger moves just as far, but its vegetable stays
    // at 776.
    EXPECT_THAT(vegetables[0]->position(), isNear(at(-34, 676)));
    EXPECT_THAT(vegetables[1]->position(), isNear(at(227, 776)));

    liftAllFingers();
    mash(at(380, 400), 6);
    EXPECT_EQ(timesHeard("sweetandsourchicken_knife_cut2"), 2);
    EXPECT_THAT(takeSounds(), Contains("Good.mp3"));
    tap(at(350, 776));
    wait(0.5);
    EXPECT_THAT(vegetables[1]->position(), isNear(at(210, 420)));
}

TEST_F(ChickenStepTest, AUsedKnifeStaysWhereItsLastCutEndedWhileTheNextVegetableIsCut)
{
    auto* step = runScreen(SCCutVeg::create());
    const Node* vegetable = step->getRegisterNodes()[1];
    tap(at(350, 776));
    wait(1.2);
    // Held by a Ref, so the knife can still be examined once its vegetable is done.
    const Ref<Node> knife = vegetable->children().back();
    ASSERT_THAT(dynamic_cast<Sprite&>(*knife).pictureFile(), testing::EndsWith("knife.png"));

    mash(at(380, 400), 6);
    ASSERT_THAT(takeSounds(), Contains("Good.mp3"));
    EXPECT_EQ(knife->parent(), step);
    const Vec2 lastCut = knife->worldPosition();

    tap(at(600, 776));
    wait(1.2);
    mash(at(380, 400), 6);
    // The first vegetable's sounds were taken above, so these two cuts belong to the second alone.
    EXPECT_EQ(timesHeard("sweetandsourchicken_knife_cut2"), 2);
    EXPECT_THAT(takeSounds(), Contains("Great.mp3"));
    EXPECT_THAT(knife->worldPosition(), isNear(lastCut));
}

} // namespace
} // namespace lantern
