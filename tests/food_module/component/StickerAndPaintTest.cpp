/*
 * Tests stickers edited by finger, painting inside the coloured areas of a mask, and the shortcuts
 * that attach ready-made components. The pictures have flat colours, so a single pixel shows what
 * was drawn: red for a prop, green for paint, black where nothing lies. Touches drive the
 * components, and results are read from position, scale, rotation, pixels and the event log.
 */
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentDecoration.h"
#include "food_module/component/FDComponentHelper.h"
#include "food_module/component/FDComponentScribblePattern.h"
#include "food_module/component/FDComponentScribblePercent.h"
#include "food_module/component/FDComponentSizeTo.h"
#include "food_module/node/FDNodeScribblePattern.h"
#include "food_module/node/NailDecoSprite.h"

namespace lantern {
namespace {

constexpr Vec2 middle{320, 480};

class StickerTest : public PropTest {
protected:
    /// The frame is 140 wide, with the zoom button at its bottom-right corner and the delete button at its top left.
    FDComponentDecoration* addEditable(bool multiTouch)
    {
        addPicture("frame.png", {100, 100}, blue);
        addPicture("button.png", Size{20, 20});
        const auto handles = FDComponentDecoration::create();
        handles->setFrame("frame.png");
        handles->setZoomButtonTexture("button.png");
        handles->setDeleteButtonTexture("button.png");
        handles->setEnableMutiTouch(multiTouch);
        handles->setMoveArea(Rect::around(middle, {390, 390}));
        handles->onFrameShown = note("shown");
        handles->onDeleted = note("deleted");
        sticker = addProp(middle);
        return sticker->attach(handles);
    }

    // Weak, so that the deletion of the sprite can be seen as a null pointer.
    Weak<Sprite> sticker;
};

TEST_F(StickerTest, OneFingerMovesZoomsTurnsAndDeletes)
{
    addEditable(false);
    wait(2.1);
    EXPECT_THAT(pixelAt(middle), isAbout(red)) << "the frame has hidden itself";

    drag(middle, middle + Vec2{300, 0}, 0.5);
    EXPECT_THAT(sticker->position(), isNear(middle + Vec2{140, 0})) << "held back by the move area";
    const Vec2 centre = sticker->position();
    // Dragging the zoom button from the bottom-right corner to twice its distance from the centre
    // asks for scale 2 and gets the limit of 1.2. Going from bottom right to bottom left is a
    // quarter turn clockwise, hence 90.
    drag(centre + Vec2{70, -70}, centre + Vec2{-140, -140});
    EXPECT_DOUBLE_EQ(sticker->scaleX(), 1.2);
    EXPECT_NEAR(sticker->rotation(), 90, 1e-6);

    // The delete button began at {-70, 70} from the centre. Scaled by 1.2 it is at {-84, 84}, and
    // the quarter turn clockwise takes it to {84, 84}.
    tap(centre + Vec2{84, 84});
    EXPECT_THAT(takeEvents(), ElementsAre("shown", "deleted"));
    EXPECT_EQ(sticker.get(), nullptr);
}

TEST_F(StickerTest, TwoFingersPinchWithinBoundsAndATapBesideItDeselects)
{
    const auto* handles = addEditable(true);
    press(middle, 0);
    press(middle + Vec2{50, 0}, 1);
    moveFinger(middle + Vec2{150, 0}, 1);
    // The fingers are now 300 apart instead of 50, six times as far, but the scale stops at 1.5.
    moveFinger(middle + Vec2{300, 0}, 1);
    EXPECT_DOUBLE_EQ(sticker->scaleX(), 1.5);
    cancel(1);
    cancel(0);

    tap({50, 50});
    EXPECT_FALSE(handles->getIsSelect());
}

TEST_F(StickerTest, ANailStickerIsHeldAloneAndSurvivesTwoFingersOnOnePoint)
{
    std::vector<NailDecoSprite*> nails;
    for (const Vec2 place : {middle, Vec2{100, 100}}) {
        nails.push_back(scene().add(NailDecoSprite::create("prop.png")));
        nails.back()->setPosition(place);
        nails.back()->setTouchEnable(true);
    }
    const Vec2 grip = middle + Vec2{20, 10};
    press(grip, 0);
    EXPECT_THAT(nails[0]->getViewRect().centre(), isNear(middle));
    press(grip, 1);
    // Both fingers began on one point, so there is no starting distance to divide by. The first
    // distance above zero, 100, becomes the measure: going to 50 gives scale 0.5, and from right
    // of the grip to below it is 90 degrees.
    moveFinger(grip + Vec2{100, 0}, 1);
    moveFinger(grip + Vec2{0, -50}, 1);
    EXPECT_DOUBLE_EQ(nails[0]->scaleX(), 0.5);
    EXPECT_NEAR(nails[0]->rotation(), 90, 1e-6);

    press({100, 100}, 2);
    moveFinger({150, 100}, 2);
    EXPECT_THAT(nails[1]->position(), isNear({100, 100}));
    // The selection is asked for through a static function, so a held sticker has to give it up
    // when it leaves the scene.
    nails[0]->removeFromParent();
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect());
}

TEST_F(StickerTest, ANailStickerCannotBeMadeWithoutItsPicture)
{
    EXPECT_EQ(NailDecoSprite::create("lost.png").get(), nullptr);
    expectError("lost.png");
}

class PaintTest : public PropTest {
protected:
    static constexpr Color green{0, 255, 0};

    /// A mask of 300 x 100: a red area, a blue area and a clear one.
    PaintTest()
    {
        Image mask(300, 100);
        // With the mask centred on the middle, red covers the offsets -150 to -50, blue -50 to 50,
        // and clear 50 to 150; the tests choose their points by these.
        for (int row = 0; row < 100; ++row) {
            for (int column = 0; column < 200; ++column)
                mask.set(column, row, column < 100 ? red : blue);
        }
        addPicture("mask.png", mask);
        addPicture("pattern.png", {300, 100}, green);
        dish->setPosition(middle);
    }

    Node* dish = scene().add(Node::create());
};

TEST_F(PaintTest, AStrokeStaysInTheAreaWhereItBeganAndCoverageIsReported)
{
    auto* painter = dish->attach(FDComponentScribblePattern::create("mask.png"));
    painter->setPattern(Sprite::create("pattern.png"));
    painter->setBrush("ui/solid_brush100.png");
    const auto coverage = FDComponentScribblePercent::create();
    coverage->setScribbleTargetPath("pattern.png");
    coverage->setIsScribbleBrushTypeEraser(false);
    painter->getScribbleNode()->addComponent(coverage);

    drag(middle + Vec2{100, 0}, middle);
    wait(0.3);
    EXPECT_EQ(coverage->getPercentComplete(), 0) << "begun where the mask is clear";
    // Begun in red, the stroke crosses blue and clear but fills just the red third, 100 of 300
    // columns, hence 1/3.
    drag(middle - Vec2{145, 0}, middle + Vec2{100, 0});
    wait(0.3);
    EXPECT_THAT(pixelAt(middle - Vec2{100, 0}), isAbout(green));
    EXPECT_THAT(pixelAt(middle), isAbout(colors::black));
    EXPECT_NEAR(coverage->getPercentComplete(), 1.0 / 3, 0.02);
}

TEST_F(PaintTest, ErasingIsMeasuredTheOtherWayRoundAndABlankTargetReportsNothingDone)
{
    addPicture("blank.png", {10, 10}, colors::clear);
    // In eraser mode an empty canvas counts as wholly erased, 1.0. A target with no visible pixel
    // leaves nothing to measure and gives 0 instead.
    for (const auto& [target, share] : {std::pair{"pattern.png", 1.0}, std::pair{"blank.png", 0.0}}) {
        std::vector<double> reports;
        const auto coverage = FDComponentScribblePercent::create();
        coverage->setScribbleTargetPath(target);
        coverage->onScribblePercent = [&reports](double done) { reports.push_back(done); };
        dish->add(ScribblePatternNode::create({300, 100}))->addComponent(coverage);
        wait(0.5);
        // The callback writes into a vector local to this round, so the node must be gone before
        // the round ends.
        dish->removeAllChildren();
        frames(1);
        EXPECT_THAT(reports, ElementsAre(share, share)) << target;
    }
}

TEST_F(PaintTest, AToolPaintsFromWhereItEntersTheMask)
{
    auto* painter = dish->attach(FDComponentScribblePattern::create("mask.png"));
    painter->setPattern(Sprite::create("pattern.png"));
    Sprite* tool = addProp(middle + Vec2{0, 200});
    painter->setScribbleTool(tool, {0, 0});
    // The grip is {30, 30} off the tool's centre and that offset stays, so the tool ends on the
    // middle.
    drag(middle + Vec2{30, 230}, middle + Vec2{30, 30});
    EXPECT_THAT(tool->position(), isNear(middle));
    dish->removeComponent(painter);
    frames(1);
    EXPECT_THAT(pixelAt(middle + Vec2{0, 10}), isAbout(green));
}

TEST_F(PaintTest, APaintingPropTakesTheMaskColourAtEveryDab)
{
    auto* prop = dish->add(FDNodeScribblePattern::create("mask.png", "pattern.png"));
    prop->paint(middle + Vec2{60, 0});
    EXPECT_THAT(pixelAt(middle + Vec2{40, 0}), isAbout(colors::black));
    prop->paint(middle - Vec2{100, 0});
    // This dab lies in blue while the one before lay in red, so the colour has to be looked up
    // anew. It must also stop at 50, where blue ends, leaving 60 black.
    prop->paint(middle + Vec2{40, 0});
    for (const int x : {-100, 40})
        EXPECT_THAT(pixelAt(middle + Vec2{x, 0}), isAbout(green));
    EXPECT_THAT(pixelAt(middle + Vec2{60, 0}), isAbout(colors::black));
}

using ShortcutTest = PropTest;

TEST_F(ShortcutTest, SizeToSinksTheTopEdgeWhereverTheOwnerStands)
{
    auto* level = addProp(middle)->attach(make<FDComponentSizeTo>());
    level->onSizeToDone = note("sunk");
    level->sizeTo(0.5, 60);
    wait(0.6);
    EXPECT_THAT(takeEvents(), ElementsAre("sunk"));
    // The top edge of the 100-high prop sinks by 60, from 50 to -10, between the two probes.
    EXPECT_THAT(pixelAt(middle + Vec2{45, -15}), isAbout(red));
    EXPECT_THAT(pixelAt(middle + Vec2{45, -5}), isAbout(colors::black));
}

TEST_F(ShortcutTest, AClickFiresOnceAndAMoveReportsItsArrival)
{
    Sprite* prop = addProp(middle);
    FDComponentHelper::addClickComponent(prop, note("replaced"));
    FDComponentHelper::addClickComponent(prop, note("tapped"));
    tap(middle);
    tap(middle);
    FDComponentHelper::addMoveToComponent(prop, {100, 100}, note("arrived"));
    drag(middle, {150, 150});
    wait(0.4);
    EXPECT_THAT(takeEvents(), ElementsAre("tapped", "arrived"));
}

TEST_F(ShortcutTest, ASecondDragToTargetIsRefusedAndNoNodeIsReported)
{
    Sprite* prop = addProp(middle);
    FDComponentHelper::addMoveToComponent(prop, {100, 100}, note("first"));
    FDComponentHelper::addMoveToComponent(prop, {400, 400}, note("second"));
    expectError("name not yet taken");
    drag(middle, {150, 150});
    wait(0.4);
    EXPECT_THAT(takeEvents(), ElementsAre("first"));

    EXPECT_EQ(FDComponentHelper::addClickComponent(nullptr, note("tapped")), nullptr);
    EXPECT_EQ(FDComponentHelper::addMoveToComponent(nullptr, {}, note("arrived")), nullptr);
    expectError("* FDComponentHelper: Node must not be null! *", 2);
    make<FDComponentSizeTo>()->sizeTo(1, 10);
    expectError("* FDComponentSizeTo: owner must not be null! *");
}

} // namespace

} // namespace lantern
