/*
 * Renders content through stencils and checks the resulting pixels, on the screen and on a canvas.
 * The content is mostly a full red layer, so the red area shows directly what a stencil let
 * through. The last test follows the stencil node itself, which runs and stops with its clipping
 * node but gets no touches.
 */
#include "engine/render/ClippingNode.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "support/Swatches.h"

namespace lantern {
namespace {

using namespace swatches;
using ClippingNodeTest = EngineTest;

Ref<ClippingNode> clipping(Rect stencil, bool inverted, const Ref<Node>& content)
{
    auto clip = ClippingNode::create(patch(stencil, colors::white));
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

TEST_F(ClippingNodeTest, NestsInEveryCombinationOnTheScreenAndOnACanvas)
{
    for (const bool outerInverted : {false, true}) {
        for (const bool innerInverted : {false, true}) {
            const auto inner = clipping({{10, 0}, {20, 10}}, innerInverted, ColorLayer::create(red));
            const auto outer = clipping({{0, 0}, {20, 10}}, outerInverted, inner);
            runScreen(outer);
            const auto canvas = RenderTexture::create({40, 30});
            canvas->clear(colors::black);
            canvas->paint(*outer);

            // Inverting a stencil swaps its inside and outside, and a point is red only if both
            // stencils let it through. With just the outer one inverted, that is x = 25: outside
            // the outer, inside the inner.
            const auto shown = [&](bool inOuter, bool inInner) {
                return inOuter != outerInverted && inInner != innerInverted ? red : colors::black;
            };
            for (const Image& image : {screenshot(), canvas->toImage()}) {
                // The stencils cover x from 0 to 20 and from 10 to 30, so the four points fall in
                // the outer only, both, the inner only and neither.
                expectColors(image, {{{5, 5}, shown(true, false)},
                                     {{15, 5}, shown(true, true)},
                                     {{25, 5}, shown(false, true)},
                                     {{35, 5}, shown(false, false)}});
            }
        }
    }
}

TEST_F(ClippingNodeTest, LeavesNoTraceForTheNextOne)
{
    scene().addChild(clipping({{0, 0}, {20, 10}}, false, ColorLayer::create(red)));
    scene().addChild(clipping({{10, 0}, {20, 10}}, true, patch({{0, 0}, {40, 5}}, green)));
    // The second node hides its green from x = 10 to 30, so red remains at 15 and black at 25,
    // where the first node doesn't reach. At y = 7 the green strip has ended.
    expectColors(screenshot(), {{{5, 2}, green}, {{5, 7}, red}, {{15, 2}, red}, {{25, 2}, colors::black}});
}

TEST_F(ClippingNodeTest, TheStencilIsWhereItsAlphaIsAboveTheThreshold)
{
    const auto stencil = Node::create();
    // Alphas of 20 and 200 out of 255 are about 0.08 and 0.78, so the thresholds pass both
    // patches, the right one and none.
    stencil->addChild(patch({{0, 0}, {10, 10}}, {0, 0, 0, 20}));
    stencil->addChild(patch({{10, 0}, {10, 10}}, {0, 0, 0, 200}));
    auto* clip = scene().add(ClippingNode::create(stencil));
    clip->addChild(ColorLayer::create(red));

    for (const auto& [threshold, shown] :
         {std::pair{0.01, Rect{{0, 0}, {20, 10}}}, {0.1, {{10, 0}, {10, 10}}}, {0.9, {}}}) {
        clip->setAlphaThreshold(threshold);
        EXPECT_EQ(inkIn(screenshot()), shown) << threshold;
    }

    // No stencil acts as an empty one: nothing shows, and inverted, everything does.
    clip->setStencil(nullptr);
    EXPECT_EQ(inkIn(screenshot()), Rect());
    clip->setInverted(true);
    EXPECT_EQ(inkIn(screenshot()), director().visibleRect());
}

TEST_F(ClippingNodeTest, TheStencilActsWithItButIsNotTouched)
{
    const auto clip = clipping({{0, 0}, {10, 10}}, false, ColorLayer::create(red));
    Node* stencil = clip->stencil();
    const auto listener = make<TouchListener>();
    // The comma operator records the failure first and then returns true.
    listener->onBegan = [](const Touch&) { return ADD_FAILURE() << "the stencil was touched", true; };
    stencil->addListener(listener);
    stencil->run(moveBy(0.1, {100, 0}));

    scene().addChild(clip);
    // The wait outlasts the move of 0.1 s, so the stencil rests at x = 100 and the tap at 105
    // falls inside it.
    wait(0.2);
    tap({105, 5});
    EXPECT_EQ(inkIn(screenshot()), Rect({100, 0}, {10, 10}));

    // This move lasts a second and is still under way at the removal, so it must have been
    // dropped, not finished.
    stencil->run(moveBy(1, {100, 0}));
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_FALSE(stencil->hasActions());
}

} // namespace
} // namespace lantern
