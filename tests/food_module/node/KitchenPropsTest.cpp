/*
 * Tests the bowl, the scooping spoon, the cutting board food and the progress bar as single nodes
 * in an empty scene. Callbacks of the props are bound to note(), which records a name, and
 * takeEvents() returns and clears the record, so both the order and the number of reports are
 * checked. Pixels are read where the layers of a prop end, which shows what is drawn over what.
 * The picture prop.png is a red square of 100.
 */
#include "engine/core/Numbered.h"
#include "food_module/PropTest.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/node/FDNodeContentSpoon.h"
#include "food_module/node/FDNodeCutObject.h"
#include "food_module/node/FDNodeProgress.h"

namespace lantern {
namespace {

constexpr Vec2 middle{320, 480};

using BowlTest = PropTest;

TEST_F(BowlTest, DrawsTheLatestContentOfANameBetweenItsBackAndFront)
{
    addPicture("rim.png", Size{20, 20});
    addPicture("water.png", {60, 60}, blue);
    auto* bowl = scene().add(FDNodeBowl::create("prop.png", "rim.png"));
    bowl->setPosition(middle);
    bowl->addContent("water.png", "water", 1, {-200, 0});
    // Replaces the water added above under the same name, which is why nothing blue may remain at
    // -200.
    bowl->addContent("water.png", "water", 1);

    EXPECT_EQ(bowl->contentSize(), Size(100, 100));
    EXPECT_EQ(FDNodeBowl::create("", "rim.png")->contentSize(), Size());
    // The rim reaches 10 from the middle, the water 30 and the back 50, so points at 0, 20 and 40
    // show white, blue and red.
    EXPECT_EQ(pixelAt(middle), colors::white);
    EXPECT_EQ(pixelAt(middle + Vec2{20, 0}), blue);
    EXPECT_EQ(pixelAt(middle + Vec2{40, 0}), red);
    EXPECT_NE(pixelAt(middle + Vec2{-200, 0}), blue);
}

TEST_F(BowlTest, FadesAContentAndThenReports)
{
    auto* bowl = scene().add(FDNodeBowl::create("prop.png", ""));
    const Sprite* rice = bowl->addContent("prop.png", "rice", 2);
    // No content has this name, so its callback is never called.
    bowl->setContentVisible("peas", true, false, note("peas"));
    bowl->setContentVisible("rice", false, false, note("hidden"));
    bowl->setContentVisible("rice", true, true, note("shown"));
    // Hidden without a fade, the rice is at 0 and has reported at once. The fade back in has been
    // asked for but has had no frame yet.
    EXPECT_EQ(rice->opacity(), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("hidden"));
    wait(0.3);
    EXPECT_EQ(rice->opacity(), 255);
    EXPECT_THAT(takeEvents(), ElementsAre("shown"));
}

using SpoonTest = PropTest;

TEST_F(SpoonTest, ScoopsAndPoursSpoonfulAfterSpoonful)
{
    constexpr Vec2 sack{100, 100};
    constexpr Vec2 pot{500, 800};
    auto* spoon = scene().add(FDNodeContentSpoon::create("prop.png"));
    spoon->setPosition(pot);
    spoon->setPourDuration(0.5);
    spoon->setMoveContentOffset({-30, -30});
    spoon->onDragBegan = note("drag");
    spoon->onScoopBegan = note("scoop");
    spoon->onPourBegan = note("pour");
    spoon->onPourTimeUp = note("time up");
    // The two callbacks keep the cycle going: a finished pour asks for the next scoop, and a
    // finished scoop fills the spoon and asks for the next pour.
    spoon->onPourFinished = [=] { spoon->readyToScoop(sack); };
    spoon->onScoopFinished = [=] {
        spoon->setContent("prop.png", {5, 5});
        spoon->readyToPour(pot);
    };
    spoon->readyToScoop(sack);

    // Letting go 410 from the sack is too far to scoop, while 390 in the loop below is near
    // enough. The spoon returns to the pot, where the next drag picks it up.
    drag(pot, sack + Vec2{0, 410});
    wait(0.4);
    EXPECT_THAT(takeEvents(), ElementsAre("drag"));

    for (int spoonful = 0; spoonful < 2; ++spoonful) {
        drag(pot, sack + Vec2{0, 390});
        wait(0.4);
        // The spoon is busy scooping, so this drag is not taken. That is why three drags leave
        // only two "drag" events.
        drag(spoon->position(), pot);
        wait(0.5);
        EXPECT_THAT(spoon->position(), isNear(sack));
        drag(sack, pot);
        wait(0.8);
        EXPECT_NEAR(spoon->rotation(), -30, 1e-6);
        tap(pot);
        wait(0.7);
        EXPECT_THAT(takeEvents(), ElementsAre("drag", "scoop", "drag", "pour", "time up"));
        EXPECT_NEAR(spoon->rotation(), 0, 1e-6);
        EXPECT_EQ(spoon->getContent()->opacity(), 0);
        // Pouring moves the content by the offset that was set: {5, 5} + {-30, -30} = {-25, -25}.
        EXPECT_THAT(spoon->getContent()->position(), isNear({-25, -25}));
    }

    spoon->backToOriginalPosition();
    wait(0.3);
    EXPECT_THAT(spoon->position(), isNear(sack));
    EXPECT_THAT(spoon->getContent()->position(), isNear({5, 5}));
}

class CutTest : public PropTest {
public:
    /// Three slices, whose pieces begin at the columns 0, 57 and 114.
    CutTest()
    {
        for (int slice = 1; slice <= 3; ++slice) {
            Image picture(180, 40);
            // A nearly transparent pixel in the corner of each picture must not be taken for the
            // beginning of its piece; the opaque blue one in column 0, 57 or 114 marks that.
            picture.set(0, 0, {0, 0, 0, 20});
            picture.set((slice - 1) * 57, 30, blue);
            addPicture(numbered("carrot%d.png", slice), picture);
        }
    }

    FDNodeCutObject* put(const Ref<FDNodeCutObject>& food)
    {
        food->setPosition(middle);
        food->onKnifeReady = note("ready");
        food->onCut = note("cut");
        food->onCutFinished = note("finished");
        return scene().add(food);
    }
};

TEST_F(CutTest, CutsOnceAtEachLineFromTheRightAndSlidesThePiecesAway)
{
    FDNodeCutObject* carrot = put(FDNodeCutObject::create("carrot%d.png", 1, 3));
    Sprite* knife = addProp({50, 50});
    carrot->setMoveDistance(-170);
    carrot->setKnife(knife, {0, 0.7});
    carrot->cut();

    // The lines lie 10 past the first columns of the third and the second piece: 114 + 10 and 57 +
    // 10.
    for (const double line : {124, 67}) {
        wait(0.7);
        EXPECT_THAT(knife->worldPosition(), isNear(middle + Vec2{line, 0}));
        tapOn(knife);
        // A second tap during the cut must not count, so each line gives one "cut".
        tapOn(knife);
        wait(0.3);
        EXPECT_THAT(knife->position(), isNear({line, -170}));
    }
    wait(0.4);
    tapOn(knife);
    EXPECT_THAT(takeEvents(), ElementsAre("ready", "cut", "ready", "cut", "finished"));
    for (int slice = 1; slice <= 3; ++slice)
        EXPECT_THAT(carrot->childTagged(slice)->position(), isNear({(slice - 1) * 20, 0}));
}

TEST_F(CutTest, ASingleSliceHasNoLineAndARowHasOneForEachPiece)
{
    put(FDNodeCutObject::create("carrot%d.png", 2, 2))->cut();
    EXPECT_THAT(takeEvents(), ElementsAre("finished"));

    const auto row = FDNodeCutObject::create("carrot1.png", "prop.png", 2);
    EXPECT_EQ(row->getKnifePosition(0), Vec2(112, 0));
    EXPECT_EQ(row->getKnifePosition(1), Vec2(100, 0));
    // Two pieces have the indexes 0 and 1; one outside that range gives the zero vector.
    EXPECT_EQ(row->getKnifePosition(2), Vec2());
    EXPECT_EQ(row->getKnifePosition(-1), Vec2());
}

class ProgressTest : public PropTest {
public:
    ProgressTest()
    {
        addPicture("bar.png", {100, 100}, blue);
        bar = scene().add(FDNodeProgress::create("prop.png", "bar.png"));
        bar->setPosition(middle);
        // Ten seconds for the whole bar make one second worth 10 percent, or 10 of its 100 units
        // of width.
        bar->setTotalDuration(10);
        bar->onProgressReached = [this](double percent) { note(numbered("%d", static_cast<int>(percent)))(); };
        bar->onProgressDone = note("done");
    }

    FDNodeProgress* bar = nullptr;
};

TEST_F(ProgressTest, FillsFromTheLeftOnlyWhileItRuns)
{
    bar->setProgressInterval({35, 60, 85, 120});
    wait(2);
    bar->start();
    wait(3.4);
    bar->pause();
    wait(2);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // Only the 3.4 seconds of running count, not the waits before the start and after the pause.
    // At 34 percent the edge is at -50 + 34 = -16, and the threshold 35 is not reached yet.
    EXPECT_EQ(pixelAt(middle + Vec2{-18, 0}), blue);
    EXPECT_EQ(pixelAt(middle + Vec2{-14, 0}), red);

    bar->start();
    wait(6.5);
    // 3.4 + 6.5 seconds make 99 percent, so three thresholds have passed. The one at 120 lies
    // beyond the end and is never reported.
    EXPECT_THAT(takeEvents(), ElementsAre("35", "60", "85"));
    wait(0.1);
    // Starting a full bar again must not report the end a second time.
    bar->start();
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("done"));
}

TEST_F(ProgressTest, ReportsOneThresholdInAFrame)
{
    // The equal thresholds are reported singly, one per frame, and the 50 listed before them does
    // not hold them back.
    bar->setProgressInterval({50, 0, 0});
    bar->start();
    for (int frame = 0; frame < 2; ++frame) {
        frames();
        EXPECT_THAT(takeEvents(), ElementsAre("0"));
    }
}

TEST_F(ProgressTest, AMarkerPopsUpAtItsPercentWhileTheBarIsHeld)
{
    addPicture("star.png", Size{10, 10});
    bar->setProgressInterval({});
    bar->showSpriteInProgress("star.png", 75);
    // 75 percent lies at -50 + 75 = 25, so the star, 10 wide, covers 28 once it has grown. Right
    // after the call the bar's red back still shows there.
    EXPECT_EQ(pixelAt(middle + Vec2{28, 0}), red);
    wait(0.3);
    EXPECT_EQ(pixelAt(middle + Vec2{28, 0}), colors::white);
}

TEST_F(ProgressTest, CannotBeMadeWithoutItsPictures)
{
    // The missing front picture makes create return null, and the error names the file.
    EXPECT_EQ(FDNodeProgress::create("prop.png", "lost.png").get(), nullptr);
    expectError("lost.png");
}

} // namespace
} // namespace lantern
