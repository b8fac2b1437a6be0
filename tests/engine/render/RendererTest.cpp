/*
 * Drives the renderer through small scenes and checks where ink lands: under nested scissors, in a
 * shifted viewport, by global Z, with depth and swing, and from bare triangles. Most tests read
 * the frame by screenshot, which covers the viewport only, so the borders around it are read from
 * the driver directly. One test calls beginFrame, handOver and endFrame itself, to see pictures
 * reach the driver without being drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GlTexture.h"
#include "engine/render/RenderTexture.h"
#include "support/Swatches.h"

#include <GLES2/gl2.h>

namespace lantern {
namespace {

using namespace swatches;
using RendererTest = EngineTest;

class Window : public Node {
public:
    explicit Window(Rect opening) : opening_(opening) {}

protected:
    // The scissor goes on before the node and its children are drawn and comes off after them, so
    // that it nests within a parent's and does not clip what is drawn next.
    void drawWithChildren(Renderer& renderer, const DrawState& state) override
    {
        renderer.pushScissor(state.transform.apply(opening_));
        Node::drawWithChildren(renderer, state);
        renderer.popScissor();
    }

private:
    Rect opening_;
};

TEST_F(RendererTest, ScissorsNestOnTheScreenInAScaledViewportAndOnACanvas)
{
    auto* outer = scene().add(make<Window>(Rect{{20, 40}, {100, 100}}));
    outer->add(make<Window>(Rect{{60, 0}, {200, 80}}))->addChild(ColorLayer::create(red));
    // The outer opening spans x 20 to 120 and y 40 to 140, the inner one x 60 to 260 and y 0 to
    // 80. Each cuts something off the other, so a scissor that replaced its parent's would show.
    const Rect both{{60, 40}, {60, 40}};
    EXPECT_EQ(inkIn(screenshot()), both);

    const auto canvas = RenderTexture::create({200, 300});
    canvas->paint(*outer);
    EXPECT_EQ(inkIn(canvas->toImage(), colors::clear), both);

    // Half the scene's scale, so the rectangle halves too. The offset of (30, 50) does not appear,
    // as the screenshot starts at the viewport's corner, but a scissor set without it would cut
    // elsewhere.
    renderer().setViewport({30, 50, 320, 480});
    EXPECT_EQ(inkIn(screenshot()), Rect({30, 20}, {30, 20}));
}

TEST_F(RendererTest, AroundTheViewportTheWindowIsBlackAlsoUnderAPictureThatCoversItAll)
{
    scene().addChild(patch(director().visibleRect(), red));
    // A frame before the viewport shrinks, so that red left over from it would be found in the
    // borders.
    screenshot();
    renderer().setViewport({30, 50, 320, 480});
    const Image frame = screenshot();
    EXPECT_EQ(inkIn(frame, red), Rect());

    Image window(400, 600);
    glReadPixels(0, 0, window.width(), window.height(), GL_RGBA, GL_UNSIGNED_BYTE, window.pixels().data());
    // Rows from the bottom, as the driver has them.
    for (const Vec2 outside : {Vec2{10, 10}, {10, 300}, {200, 40}, {360, 300}, {200, 540}})
        EXPECT_EQ(window.at(outside.x, outside.y), colors::black) << outside;
    EXPECT_EQ(window.at(200, 300), red);
}

// A texture's storage has something to hand over until the driver has its pixels.
bool isInDriver(const Sprite* sprite)
{
    return !sprite->texture()->storage()->isToHandOver();
}

TEST_F(RendererTest, AHandOverGivesTheDriverThePicturesThatANodeShowsAndDrawsNothing)
{
    const auto page = Node::create();
    auto* plain = page->add(patch({{0, 0}, {10, 10}}, red));
    auto* onTop = page->add(patch({{20, 0}, {10, 10}}, blue));
    onTop->setGlobalZ(1);
    auto* clip = page->add(ClippingNode::create(patch({{40, 0}, {10, 10}}, colors::white)));
    auto* masked = clip->add(patch({{40, 0}, {10, 10}}, red));
    auto* clear = page->add(patch({{60, 0}, {10, 10}}, green));
    clear->setOpacity(0);
    auto* outOfSight = page->add(patch({{2000, 0}, {10, 10}}, blue));
    const auto shown = {plain, onTop, masked};

    renderer().beginFrame(director().visibleSize());
    // With an allowance of 0 nothing is handed over, and false says that something is left.
    EXPECT_FALSE(renderer().handOver(*page, 0));
    EXPECT_TRUE(std::ranges::none_of(shown, isInDriver));
    EXPECT_TRUE(renderer().handOver(*page, 1));
    renderer().endFrame();
    EXPECT_TRUE(std::ranges::all_of(shown, isInDriver));
    EXPECT_FALSE(isInDriver(clear) || isInDriver(outOfSight)) << "they go when they show, as without a hand-over";
    EXPECT_EQ(inkIn(renderer().readFrame()), Rect());
    EXPECT_TRUE(renderer().handOver(*page, 0)) << "nothing is left to hand over";
}

TEST_F(RendererTest, GlobalZDrawsOverTheSceneInOrder)
{
    // Added in the reverse of the order expected: red comes first but has the highest Z, and the
    // blue layer comes last and would cover both without it.
    scene().add(patch({{0, 0}, {10, 10}}, red))->setGlobalZ(2);
    scene().add(patch({{0, 0}, {20, 10}}, green))->setGlobalZ(1);
    scene().addChild(ColorLayer::create(blue));
    expectColors(screenshot(), {{{5, 5}, red}, {{15, 5}, green}, {{25, 5}, blue}});
}

TEST_F(RendererTest, WhatComesNearerGrowsAndWhatIsBehindTheEyeIsNotSeen)
{
    const Vec2 middle = director().visibleRect().centre();
    auto* picture = scene().add(patch(Rect::around(middle, {100, 100}), red));

    // Halfway to the eye a thing looks twice as large, so 100 becomes 200 around the same middle.
    picture->setDepth(Renderer::eyeDistance / 2);
    EXPECT_EQ(inkIn(screenshot()), Rect::around(middle, {200, 200}));
    picture->setDepth(1000);
    EXPECT_EQ(inkIn(screenshot()), director().visibleRect());
    // At the eye the perspective would divide by zero, and behind it by a negative number, which
    // would show the picture turned over.
    for (const double depth : {Renderer::eyeDistance, Renderer::eyeDistance * 2}) {
        picture->setDepth(depth);
        EXPECT_EQ(inkIn(screenshot()), Rect());
    }
}

TEST_F(RendererTest, ADoorSwungHalfRoundShowsItsBack)
{
    auto* door = scene().add(Sprite::create(Texture::create(quarters(100))));
    door->setAnchor({});
    door->setPosition({300, 300});
    // Turns about the upright line through the anchor, here the left edge at x 300. The door then
    // spans 200 to 300 and is mirrored: red, at 25 in the picture, lands at 275 and green, at 75,
    // at 225.
    door->setSwing({0, 180});
    expectColors(screenshot(), {{{225, 375}, green}, {{275, 375}, red}, {{325, 375}, colors::black}});
}

TEST_F(RendererTest, TrianglesMapTheWholePictureAlthoughItsMarginIsNotStored)
{
    const auto picture = Texture::create(quarters(20, 20));
    const auto canvas = RenderTexture::create({40, 40});
    // Texture coordinates run from 0 to 1 over all 40 pixels, margin included, with y downwards.
    // The ink fills the lower right 20 by 20. So (35, 15) is green, (35, 30) lies in the margin,
    // and (25, 5) has ink in the picture but is outside the triangle.
    const std::vector<Vertex> upperRight{{{0, 40}, {0, 0}, {}}, {{40, 40}, {1, 0}, {}}, {{40, 0}, {1, 1}, {}}};
    renderer().drawInto(*canvas->texture(), [&] { renderer().drawTriangles(picture, upperRight, {}); });
    expectColors(canvas->toImage(), {{{35, 15}, green}, {{35, 30}, colors::clear}, {{25, 5}, colors::clear}});
}

} // namespace
} // namespace lantern
