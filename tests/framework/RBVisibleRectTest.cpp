/*
 * Checks how a design area of 640 by 960 is fitted whole into views of other shapes.
 */
#include "framework/RBVisibleRect.h"

#include "support/EngineTest.h"

namespace lantern {
namespace {

using RBVisibleRectTest = EngineTest;

TEST_F(RBVisibleRectTest, TheWholeDesignAreaLiesInTheMiddleOfAnyView)
{
    struct Case {
        Size frame;
        Size visible;
        Vec2 offset;
    };
    // A frame of 1536 x 2048 scales by 2048 / 960, so 720 units are visible across and (720 - 640)
    // / 2 = 40 lie on either side.
    const Case cases[] = {
        {{1536, 2048}, {720, 960}, {40, 0}}, {{400, 800}, {640, 1280}, {0, 160}}, {{640, 960}, {640, 960}, {0, 0}}};
    for (const auto& [frame, visible, offset] : cases) {
        director().setView({"test", frame});
        RBVisibleRect::setupVisibleRect(640, 960);
        EXPECT_EQ(director().visibleSize(), visible);
        EXPECT_EQ(RBVisibleRect::getDesignOffset(), offset);
    }
}

} // namespace
} // namespace lantern
