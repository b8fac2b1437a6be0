// The steps before the wok, where a quick or wandering hand could spoil them. The tour plays the usual way.

#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_noodles/FDChooseNoddle.h"
#include "dishes/fried_noodles/Noodles.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widget.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using BoilingTest = GameTest;

TEST_F(BoilingTest, TheKindThatGoesIntoThePotIsStoredThoughAnotherWasJustTapped)
{
    const auto step = FDChooseNoddle::create();
    runScreen(step);
    wait(1.5);
    tap(at(320, 786) + Vec2{50, 0});
    wait(1);
    // The mark hangs on the kind it belongs to, and that parent's tag is the kind's number.
    const Node* mark = tips().tipNode(Tip::okButton);
    ASSERT_NE(mark, nullptr);
    const int marked = mark->parent()->tag();
    EXPECT_EQ(chosenNoodles(), marked);

    tap(at(570, 786));
    // The tap must really change the stored choice while the old mark is still there, or the test
    // would prove nothing. Tapping that mark then has to store the marked kind again, so that the
    // choice and the picture in the pot agree.
    ASSERT_NE(chosenNoodles(), marked);
    tapOn(mark);
    wait(1);

    EXPECT_EQ(step->find<Sprite>("noodle")->pictureFile(), noodlesInPotPicture(marked));
    EXPECT_EQ(chosenNoodles(), marked);
}

TEST_F(BoilingTest, TheKnobSoundsOnlyUnderAFinger)
{
    const auto step = FDAddWater::create();
    runScreen(step);
    wait(1);
    tap(at(525, 690));
    ASSERT_TRUE(waitUntil([&] { return step->find("rotater") != nullptr; }));
    wait(1);
    // The grip lies 90 above the centre of the knob.
    const Vec2 grip = step->find("rotater")->worldPosition() + Vec2{0, 90};

    press(grip);
    EXPECT_EQ(audio().soundingLoops(), std::vector{soundOf("friednoodles_switch_open")});
    // A second finger comes and is cancelled while the first still holds the knob. After the first
    // one lifts, no loop may be left sounding from either of them.
    press(grip, 1);
    cancel(1);
    lift();
    EXPECT_TRUE(audio().soundingLoops().empty());
}

} // namespace
} // namespace lantern
