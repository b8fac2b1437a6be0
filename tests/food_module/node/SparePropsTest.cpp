// The props that no dish uses yet.
#include "food_module/Kitchen.h"
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentMixer.h"
#include "food_module/node/FDNodeButter.h"
#include "food_module/node/FDNodeDoor.h"
#include "food_module/node/FDNodeEgg.h"
#include "food_module/node/FDNodeFreshFilm.h"
#include "food_module/node/FDNodeFry.h"
#include "food_module/node/FDNodeManager.h"
#include "food_module/node/FDNodeMeat.h"
#include "food_module/node/FDNodeMixSpoon.h"
#include "food_module/node/FDNodeMutiLayer.h"
#include "food_module/process/FDProcessSpoonMix.h"

namespace lantern {
namespace {

constexpr Vec2 middle{320, 480};

// Registers five blue pictures for props that change in stages, in contrast to the red prop.png,
// and places each prop in the middle of the scene.
class SparePropsTest : public PropTest {
protected:
    SparePropsTest()
    {
        for (int number = 1; number <= 5; ++number)
            addPicture(numbered("stage%d.png", number), {100, 100}, blue);
    }

    template <class Prop>
    static Prop* put(const Ref<Prop>& prop)
    {
        prop->setPosition(middle);
        return scene().add(prop);
    }

    // Returns the child added or sorted last, or null if it is no sprite. The node must have at
    // least one child.
    static Sprite* pictureOf(const Node* prop) { return dynamic_cast<Sprite*>(prop->children().back().get()); }
};

TEST_F(SparePropsTest, ADoorSwingsOverItsHinge)
{
    using enum FDNodeDoor::Direction;
    // The door reaches 50 from the middle. Turned over its hinge it covers 50 to 150 on that side,
    // so its new centre is at 100 and the old place is empty.
    for (const auto& [hinge, side] : {std::pair{left, Vec2{-1, 0}}, std::pair{right, Vec2{1, 0}},
                                      std::pair{top, Vec2{0, 1}}, std::pair{bottom, Vec2{0, -1}}}) {
        auto* door = put(FDNodeDoor::create("prop.png"));
        door->readyToOpen(hinge, note("open"));
        // Takes the tip away so that it cannot cover the pixels read below.
        tips().removeClickTip();
        EXPECT_THAT(pixelAt(middle - side * 45), isAbout(red));
        tap(middle);
        wait(1.1);
        // Opening takes between 1.1 and 1.3 seconds, and the callback must wait for its end.
        EXPECT_THAT(takeEvents(), IsEmpty());
        wait(0.2);
        EXPECT_THAT(takeEvents(), ElementsAre("open"));
        EXPECT_THAT(pixelAt(middle + side * 100), isAbout(red));
        EXPECT_THAT(pixelAt(middle), isAbout(colors::black));
        door->removeFromParent();
    }
}

TEST_F(SparePropsTest, FilmIsPulledOutToItsFullLengthOnce)
{
    addPicture("film.png", {300, 100}, red);
    auto* film = put(FDNodeFreshFilm::create("film.png"));
    film->onPullFinished = note("finished");
    film->readyToPull(FDNodeFreshFilm::Direction::left, 50, 300);
    const Vec2 grip = middle - Vec2{20, 0};
    press(grip);
    // Moving against the pulling direction must not make the film narrower than its first 50.
    moveFinger(grip + Vec2{80, 0});
    EXPECT_EQ(film->contentSize().width, 50);
    // The width grows from the last finger position, not from the first grip: from +80 to -20 the
    // finger goes 100 to the left, which makes 50 + 100 = 150. The right edge stays at the middle,
    // so the left one is at -150.
    moveFinger(grip - Vec2{20, 0});
    EXPECT_THAT(pixelAt(middle - Vec2{145, 0}), isAbout(red));
    EXPECT_THAT(pixelAt(middle - Vec2{155, 0}), isAbout(colors::black));
    // The finger goes on for 270, though only 150 are left to reach the full 300, and the end is
    // reported once.
    slideTo({10, 480});
    lift();
    EXPECT_THAT(takeEvents(), ElementsAre("finished"));
}

TEST_F(SparePropsTest, FoodFriesOnlyInThePanAndPausesWhileItIsHeld)
{
    constexpr Vec2 pan{320, 150};
    auto* food = put(FDNodeFry::create("prop.png"));
    food->setFryAnimate(FDActionHelper::createAnimate("stage%d.png", 1, 2));
    food->onFryDone = note("done");
    food->onFryOver = note("over");
    food->startDragToFry("stage%d.png", 1, 5, pan, note("in the pan"));
    // 200 above the pan is too far away. The food goes back to the middle without frying, however
    // long one waits.
    drag(middle, pan + Vec2{0, 200});
    wait(6);
    EXPECT_THAT(takeEvents(), IsEmpty());

    drag(middle, pan);
    wait(0.3 + 3.2);
    EXPECT_EQ(pictureOf(food)->pictureFile(), "stage2.png");
    food->startDragToContainer({100, 800}, note("served"));
    // The food is held for 5 seconds and keeps its picture, so this time does not count as frying.
    hold(pan, 5);
    EXPECT_EQ(pictureOf(food)->pictureFile(), "stage2.png");
    wait(8);
    EXPECT_EQ(pictureOf(food)->pictureFile(), "stage5.png");

    // Frying that is resumed after the last picture must not ask for a further one.
    tap(pan);
    wait(3);
    drag(pan, {100, 800});
    wait(0.4);
    EXPECT_THAT(takeEvents(), ElementsAre("in the pan", "done", "over", "served"));
}

TEST_F(SparePropsTest, MeatIsCutAlongTheOutlinesOfItsPieces)
{
    for (int piece = 0; piece < 7; ++piece) {
        // Each piece is drawn only as two opposite corners of its 90 by 100 outline, in a picture
        // as large as the whole cut. Pieces 0 to 3 form the upper row and 4 to 6 the lower one.
        Image image(400, 300);
        const int left = 20 + piece % 4 * 90;
        const int top = piece < 4 ? 50 : 150;
        image.set(left, top, red);
        image.set(left + 89, top + 99, red);
        addPicture(numbered("meat%d.png", piece), image);
    }
    auto* meat = put(FDNodeMeat::create("meat%d.png", {0, 1, 2, 3, 4, 5, 6}));
    // The left edge of the rows is 20 - 200 = -180 from the centre of the picture, and they meet
    // at 150, its middle height. The second upright cut lies at the last column of piece 1, 199 -
    // 200 = -1, and starts at the top, 150 - 50 = 100.
    EXPECT_THAT(meat->getHKnifePosition(), isNear({-180, 0}));
    EXPECT_THAT(meat->getVKnifePosition2(), isNear({-1, 100}));
    meat->onKnifeReady = note("ready");
    meat->onCutBegan = note("cut");
    meat->onCutFinished = note("finished");
    meat->setKnife("prop.png", "stage1.png", "stage2.png");
    meat->setGuideLine("stage3.png", "stage4.png");
    meat->cut();

    for (int gesture = 0; gesture < 5; ++gesture) {
        // The knife is the last child while cutting goes on, and its place is read anew because it
        // moves between the cuts.
        const Vec2 knife = pictureOf(meat)->worldPosition();
        drag(knife, knife - Vec2{30, 0});
        wait(2);
    }
    // Five gestures give four cuts; the one left over must not be reported.
    EXPECT_THAT(takeEvents(), ElementsAre("ready", "cut", "cut", "cut", "cut", "finished"));
    EXPECT_THAT(meat->children()[0]->position(), isNear({-30, 10}));
    EXPECT_THAT(meat->children()[6]->position(), isNear({-10, 0}));
}

TEST_F(SparePropsTest, TheMixingSpoonCountsOnlyThePathInsideTheBowl)
{
    Sprite* content = addProp({100, 100});
    auto* spoon = put(FDNodeMixSpoon::create("prop.png"));
    double mixed = 0;
    spoon->onMixProgress = [&](double percent) { mixed = percent; };
    spoon->setMixLenght(1000);
    spoon->setEnableAnimation(true);
    spoon->setMixAnimate("stage%d.png", 1, 2);
    spoon->startMix(Rect::around(middle, {200, 200}), content, "stage%d.png", 1, 4, true);

    press(middle);
    slideTo(middle + Vec2{0, 400}, 1);
    // The bowl ends 100 from the middle, so of the 400 travelled only 100 count, which is 10
    // percent of the length 1000.
    EXPECT_NEAR(mixed, 10, 1);
    slideTo(middle, 1);
    // The finger is back inside the bowl, so the mixing sound is running again.
    EXPECT_THAT(loops(), ElementsAre(testing::EndsWith("Liquid mixing.mp3")));
    slideTo(middle + Vec2{0, 50});
    slideAround(middle, 3);
    cancel();
    // The touch has ended and the mixing is complete, so after this wait no sound may be looping.
    wait(1);
    EXPECT_EQ(mixed, 100);
    EXPECT_EQ(content->pictureFile(), "stage4.png");
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(SparePropsTest, TheMixturesNewPictureStaysWholeWhileTheOldOneFadesUnderIt)
{
    Sprite* content = addProp({100, 100});
    content->addChild(Node::create(), 1);
    put(FDNodeMixSpoon::create("prop.png"))
        ->startMix(Rect::around(middle, {200, 200}), content, "stage%d.png", 1, 4, false);
    press(middle);
    moveFinger(middle + Vec2{10, 0});
    moveFinger(middle + Vec2{20, 0});
    wait(0.35);
    // The old picture is red and the new one blue. If the new one were faded in, or the old one
    // lay above it, the colour here would be a mixture.
    EXPECT_THAT(pixelAt({100, 100}), isAbout(blue));
}

TEST_F(SparePropsTest, TheAreaMixerCanCountHeldTime)
{
    auto* mixer = addProp(middle)->attach(FDComponentMixer::create());
    mixer->setMixerType(FDComponentMixer::MixerType::time);
    // In this mode the length is a time: one second of holding is 50 percent of 2, and the second
    // spent without a touch adds nothing.
    mixer->setMixDoneLength(2);
    mixer->onMixPercent = [](double) {};
    hold(middle, 1);
    wait(1);
    EXPECT_NEAR(mixer->getMixPercent(), 50, 1);
}

TEST_F(SparePropsTest, LayersRiseOneAtATimeInsideTheMask)
{
    auto* glass = put(FDNodeMutiLayer::create(Sprite::create("prop.png")));
    glass->appendLayer(Sprite::create("stage1.png"), 1, 40, note("first"));
    // The first layer is still rising, so this one is refused and its callback is never called.
    glass->appendLayer(Sprite::create("prop.png"), 2, 40, note("dropped"));
    wait(0.9);
    glass->setEnableAnimation(false);
    // Without animation the layer is there at once and reports before the call returns.
    glass->appendLayer(Sprite::create("prop.png"), 0, 30, note("second"));
    EXPECT_THAT(takeEvents(), ElementsAre("first", "second"));
    // The mask begins at -50. The first layer fills 40 up to -10 and the second 30 up to 20, so
    // -15 is blue, 15 is red, and -55 and 25 are empty.
    for (const auto& [y, colour] :
         {std::pair{-55, colors::black}, std::pair{-15, blue}, std::pair{15, red}, std::pair{25, colors::black}})
        EXPECT_THAT(pixelAt(middle + Vec2{0, y}), isAbout(colour)) << y;
}

TEST_F(SparePropsTest, TheSpoonProcessEndsOnceAndSilentlyUnderAFingerThatStirsOn)
{
    // The numbers 3 to 5 choose the pictures of the mixture, so it must end with stage5.png.
    addFile("mix.plist", R"(<plist><dict>
        <key>spoonFile</key><string>prop.png</string> <key>spoonPosition</key><string>{320,680}</string>
        <key>mixFileFormat</key><string>stage%d.png</string> <key>mixPosition</key><string>{320,480}</string>
        <key>begin</key><integer>3</integer> <key>end</key><integer>5</integer> <key>needRotate</key><true/>
        </dict></plist>)");
    FDBaseScene* step = runBareStep();
    step->add(FDProcessSpoonMix::create())->doProcess(step, "mix.plist", note("done"));
    wait(1.6);
    press({320, 680});
    // The finger stirs on well after the mixture is done; neither a second report nor the looping
    // sound may follow.
    slideAround(middle, 30, 0.1);
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("done"));
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_EQ(pictureOf(step->contentLayer)->pictureFile(), "stage5.png");
}

TEST_F(SparePropsTest, TheEmptyShellsCanBeMade)
{
    // No picture of this name is registered, and the egg can still be made, with a size of zero.
    EXPECT_EQ(FDNodeEgg::create("unread.png")->contentSize(), Size());
    EXPECT_TRUE(runScreen(make<FDNodeButter>())->menuLayer);
    EXPECT_TRUE(runScreen(make<FDNodeManager>())->menuLayer);
}

} // namespace

} // namespace lantern
