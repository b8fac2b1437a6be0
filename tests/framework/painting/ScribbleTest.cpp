/*
 * Checks painting from the spacing of brush marks up to the finished picture. The strokes are
 * given in world points, and the results are read back either from a screenshot or from the node's
 * own canvas.
 */
#include "framework/painting/ScribblePatternNode.h"
#include "framework/painting/ScribbleUtil.h"
#include "support/Swatches.h"

namespace lantern {
namespace {

using namespace swatches;
using testing::ElementsAre;
using testing::IsEmpty;
using ScribbleTest = EngineTest;

TEST_F(ScribbleTest, InterpolatesFromTheStartUpToTheEnd)
{
    // The distance is 10, so a spacing of 5 gives marks at 0 and 5; the end point itself is left
    // out.
    EXPECT_THAT(ScribbleUtil::interpolate({1, 1}, {7, 9}, 5), ElementsAre(isNear({1, 1}), isNear({4, 5})));
    EXPECT_THAT(ScribbleUtil::interpolate({0, 0}, {0.5, 0}, 1), ElementsAre(isNear({0, 0})));
    EXPECT_THAT(ScribbleUtil::interpolate({3, 3}, {3, 3}, 1), IsEmpty());
    EXPECT_THAT(ScribbleUtil::interpolate({0, 0}, {9, 9}, 0), IsEmpty());
}

TEST_F(ScribbleTest, AStrokeFollowsTheFingerAndTheEraserTakesItAway)
{
    addPicture("brush.png", {10, 10}, red);
    auto* node = scene().add(ScribbleNode::create({200, 200}));
    node->setPosition({300, 400});

    node->useBrush("brush.png");
    node->paint({250, 420}, {350, 420});
    // The brush is 10 wide, so marks centred from 250 to 350 leave ink from 245 to 355.
    EXPECT_EQ(inkIn(screenshot()), Rect({245, 415}, {110, 10}));

    node->useBrush("brush.png", ScribbleNode::BrushType::eraser, 2);
    node->paint({300, 420});
    // At scale 2 the eraser is 20 wide and clears 290 to 310, which leaves 288 and 312 red.
    expectColors(screenshot(), {{{288, 420}, red}, {{292, 420}, colors::black}, {{312, 420}, red}});
}

TEST_F(ScribbleTest, APatternUncoversTheTargetOnlyInTheAreaOfItsColour)
{
    constexpr Color icing{250, 200, 100, 128};
    addPicture("areas.png", quarters(100));
    auto* node = scene().add(ScribblePatternNode::create({100, 100}));
    node->setPosition({50, 50});
    node->setPattern("areas.png");
    node->useTarget(patch({{}, {100, 100}}, icing));
    node->useBrush("");

    node->setPatternColor(ScribbleUtil::getColor(quarters(100), {25, 75}));
    node->paint({0, 50}, {100, 50});
    node->paint({25, 50});
    // The stroke crosses other areas, but only the chosen one shows icing; (25, 90) lies in it,
    // beyond the brush's reach.
    expectColors(node->getCanvas()->toImage(),
                 {{{25, 60}, icing}, {{25, 90}, colors::clear}, {{25, 40}, colors::clear}, {{75, 60}, colors::clear}});

    node->setPatternColor(green);
    node->paint({50, 50});
    expectColors(node->getCanvas()->toImage(), {{{40, 60}, icing}, {{60, 60}, icing}, {{60, 40}, colors::clear}});
}

} // namespace
} // namespace lantern
