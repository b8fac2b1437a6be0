// Each component and prop of the kitchen, left with its scene in the middle of what it does: nothing of it stays
// alive or sounding, keeps the accelerometer on, or calls back into the scene that has gone.
#include "engine/input/Input.h"
#include "food_module/Kitchen.h"
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentDragToPour.h"
#include "food_module/component/FDComponentDrink.h"
#include "food_module/component/FDComponentEat.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentRotate.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/node/FDNodeContentSpoon.h"
#include "food_module/node/FDNodeCutObject.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "food_module/node/FDNodeProgress.h"

namespace lantern {
namespace {

// The prop stands at home; spot is the target of a drag, or the place of a second node, far enough
// away that the 100-point pictures do not overlap.
constexpr Vec2 home{200, 300};
constexpr Vec2 spot{450, 700};

// Declared ahead because Midway names the fixture in its function pointer, while the fixture takes
// Midway as its parameter.
class LeavingMidwayTest;

// One row of the table below. begin is a plain function pointer, so the lambdas cannot capture and
// must reach everything through their arguments. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct Midway {
    std::string name;
    /// Sets the thing going on a prop of a running step; a finger may stay down.
    void (*begin)(LeavingMidwayTest& test, FDBaseScene& step, Sprite& prop);
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName() builds the test names
// from it. Without it the raw bytes of the struct would be printed, which make no valid name.
void PrintTo(const Midway& midway, std::ostream* out)
{
    *out << midway.name;
}

// The rows are free lambdas and not members, so what they call on the fixture has to be public.
class LeavingMidwayTest : public PropTest, public testing::WithParamInterface<Midway> {
public:
    /// What the scene hears from the thing once it has been left.
    auto late() { return note("late"); }
};

TEST_P(LeavingMidwayTest, LeavesNothingBehind)
{
    // The round runs twice and builds its own step each time, so that the live objects after the
    // second can be compared with those after the first.
    expectNothingLeftAlive([this] {
        FDBaseScene* step = runBareStep();
        Sprite* prop = step->addSpriteToContentLayer("prop.png", home);
        GetParam().begin(*this, *step, *prop);
        frames(2);
        // The change of scene cancels the touches, which some report as a lifted finger.
        leaveScene();
        frames(1);
        // What fired up to the change of scene is allowed and thrown away here. From now on a
        // recorded event is a late one.
        takeEvents();
        liftAllFingers();
        tilt(0);
        // Long enough for the durations set in the table, such as the two-second scroll, to run
        // out if something were still counting.
        wait(5);
    });
    // Each round empties the record halfway, so this sees the late calls of the second round.
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_FALSE(input().isAccelerometerEnabled());
}

const Midway midways[] = {
    {"Tap",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         prop.attach(FDComponentTouchClick::create())->onClick = test.late();
         test.press(home);
     }},
    {"GlideHome",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         // The drag ends 150 points below home and nowhere near spot, so the prop is on its way
         // back when the scene goes.
         prop.attach(FDComponentTouchMoveToPosition::create(spot))->onMovedBack = test.late();
         test.drag(home, home + Vec2{0, -150}, 0.1);
     }},
    {"Stir",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* stir = prop.attach(FDComponentMix::create());
         stir->setMixType(FDComponentMix::MixType::time, 1);
         stir->onMoveEnded = test.late();
         test.press(home);
         // The finger is still down, so the end of the stirring is left for the change of scene to
         // bring about.
         test.slideTo(home + Vec2{30, 0}, 0.1);
     }},
    {"Turn",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         prop.attach(FDComponentRotate::create())->onRotateEnded = test.late();
         // The finger starts 40 points above the centre, because turning needs a distance from the
         // point it goes around.
         test.press(home + Vec2{0, 40});
         test.slideAround(home, 0.2);
     }},
    {"TipAndPour",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* pour = prop.attach(FDComponentPour::create());
         pour->onPourFinished = test.late();
         // This row and the next are set up alike; here a tap sets the pouring off, there the tilt
         // of the device.
         pour->beginAccelerate(-70);
         test.tap(home);
     }},
    {"Tilt",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* pour = prop.attach(FDComponentPour::create());
         pour->onPourFinished = test.late();
         pour->beginAccelerate(-70);
         test.tilt(-0.3);
     }},
    {"DragToPour",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* pour = prop.attach(FDComponentDragToPour::create(spot, -70));
         pour->onPourFinished = test.late();
         // The drag ends exactly on the spot given to create(), and the scene is left 0.3 seconds
         // after that.
         test.drag(home, spot);
         test.wait(0.3);
     }},
    {"Shake",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* shaking = prop.attach(FDComponentAccelerateShake::create());
         shaking->setEnabled(true);
         shaking->onShakeEnded = test.late();
         test.shake(0.3);
     }},
    {"Drink",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* drink = prop.attach(FDComponentDrink::create(Sprite::create("prop.png")));
         drink->setDrinkSprite(Sprite::create("prop.png"));
         drink->setFinishDrinkHeight(60);
         drink->onDrinkStop = test.late();
         // Drinking has to be started before the finger goes down. The finger then stays, so the
         // sip is still going on when the touches are cancelled.
         drink->startDrink();
         test.press(home);
         test.wait(0.5);
     }},
    {"Bite",
     [](LeavingMidwayTest& test, FDBaseScene&, Sprite& prop) {
         auto* eat = prop.attach(FDComponentEat::create());
         eat->setEatShape(Sprite::create("prop.png"));
         eat->setAlphaThreshold(40);
         eat->onEatDone = test.late();
         // The shape is as large as the food and 40 points off in both directions, so it covers 60
         // by 60 of 100 by 100 and leaves 64 percent uneaten.
         test.tap(home + Vec2{40, 40});
     }},
    {"SpoonPour",
     [](LeavingMidwayTest& test, FDBaseScene& step, Sprite&) {
         // From here on the rows bring their own node and leave the prop unused.
         auto* spoon = step.addChildToContentLayer(FDNodeContentSpoon::create("prop.png"));
         spoon->setPosition(spot);
         spoon->setContent("prop.png", {});
         spoon->onPourFinished = test.late();
         spoon->readyToPour(home);
         test.drag(spot, home);
         test.wait(0.5);
     }},
    {"Cut",
     [](LeavingMidwayTest& test, FDBaseScene& step, Sprite&) {
         auto* carrot = step.addChildToContentLayer(FDNodeCutObject::create("prop.png", 1, 3));
         carrot->setPosition(spot);
         carrot->setKnife("prop.png", {0, 0.7});
         carrot->cut();
         test.wait(0.4);
         test.tap(spot + Vec2{60, 0});
         // Set last, so that a knife that was ready before this point is not recorded.
         carrot->onKnifeReady = test.late();
     }},
    {"StripScroll",
     [](LeavingMidwayTest& test, FDBaseScene& step, Sprite&) {
         auto* strip = step.addChildToContentLayer(FDNodeCycleScroll::create());
         strip->setCycleScrollSize({640, 150});
         strip->setMargin(200);
         strip->setPosition(at(320, 480));
         strip->setupWithConfig("prop.png", 0, 4);
         // The callback is handed over with the call instead of being a member, so it is the
         // running scroll that must let go of it.
         strip->scrollBy(2, {-1000, 0}, test.late());
     }},
    {"ProgressBar",
     [](LeavingMidwayTest& test, FDBaseScene& step, Sprite&) {
         auto* bar = step.addChildToContentLayer(FDNodeProgress::create("prop.png", "prop.png"));
         bar->setPosition(spot);
         // The bar would be done after one second, well within the wait that follows the change of
         // scene.
         bar->setTotalDuration(1);
         bar->setProgressInterval({35, 60, 85});
         bar->onProgressDone = test.late();
         bar->start();
     }},
    {"BowlFade",
     [](LeavingMidwayTest& test, FDBaseScene& step, Sprite&) {
         auto* bowl = step.addChildToContentLayer(FDNodeBowl::create("prop.png", "prop.png"));
         // The content is added under a name, which the next call uses to find it.
         bowl->addContent("prop.png", "water", 2);
         bowl->setContentVisible("water", false, true, test.late());
     }},
};

// Makes one test of each row, so a failure names the thing that was left behind.
INSTANTIATE_TEST_SUITE_P(Each, LeavingMidwayTest, testing::ValuesIn(midways), testing::PrintToStringParamName());

} // namespace
} // namespace lantern
