/*
 * Checks how a stirring tool turns touches into stage events, by the length of the rub or by the
 * time held, and when its sound loops. The fixture hangs the mixer on a prop at the bowl and logs
 * its callbacks. Each test plays touches, lets time run and compares the log; reading the log also
 * empties it, so a check sees just what came since the last one.
 */
#include "food_module/component/FDComponentMix.h"

#include "food_module/PropTest.h"

namespace lantern {
namespace {

constexpr Vec2 bowl{320, 480};

class MixTest : public PropTest {
public:
    MixTest()
    {
        mix->onMixDone = note("stage");
        mix->onMoveEnded = note("ended");
        mix->setMixType(FDComponentMix::MixType::time, 2);
    }

    Sprite* whisk = addProp(bowl);
    FDComponentMix* mix = whisk->attach(FDComponentMix::create());
};

TEST_F(MixTest, DistanceCarriesOverBetweenTouchesAndCountsAtTheEdgeOfTheArea)
{
    mix->setMixType(FDComponentMix::MixType::distance, 1000);
    mix->setMixArea(bowl, {20, 20}, {0.5, 0.5});
    // Two there-and-back rubs make 800, short of 1000. Four more bring 2400 in all, hence two
    // stages, where 1600 alone would give one.
    rub(bowl, bowl + Vec2{200, 0}, 2);
    hold(bowl, 3);
    EXPECT_THAT(takeEvents(), ElementsAre("ended", "ended"));
    rub(bowl, bowl + Vec2{200, 0}, 4);
    EXPECT_THAT(takeEvents(), ElementsAre("stage", "stage", "ended"));
}

TEST_F(MixTest, TimeCountsAndTheSoundLoopsOnlyWhileHeld)
{
    hold({50, 50}, 3);
    press(bowl);
    wait(1.5);
    EXPECT_THAT(loops(), ElementsAre("Liquid mixing.mp3"));
    lift();
    wait(5);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    // The 1.5 seconds held before are kept: 1.5 + 2.5 = 4, two stages of 2 seconds.
    hold(bowl, 2.5);
    EXPECT_THAT(takeEvents(), ElementsAre("stage", "stage", "ended"));
}

TEST_F(MixTest, ACancelledTouchCountsAsALiftedFinger)
{
    press(bowl);
    cancel();
    wait(3);
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
}

TEST_F(MixTest, StirringGoesOnWhenARestingPalmIsLifted)
{
    press(bowl, 1);
    press(bowl);
    lift(1);
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("stage"));
    EXPECT_THAT(loops(), ElementsAre("Liquid mixing.mp3"));
}

TEST_F(MixTest, SwitchedOffItStopsCountingAndFallsSilentAtTheLift)
{
    press(bowl);
    mix->setEnabled(false);
    wait(3);
    lift();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(MixTest, AToolThatLeavesUnderTheFingerFallsSilent)
{
    // The reference keeps the sprite and its mixer alive after they leave the scene.
    const Ref<Sprite> kept = whisk;
    press(bowl);
    whisk->removeFromParent();
    wait(3);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(MixTest, CannotShareANodeWithAPlainDrag)
{
    EXPECT_FALSE(whisk->addComponent(FDComponentTouchMove::create()));
    expectError("name not yet taken");
}

} // namespace
} // namespace lantern
