/*
 * Draws single frames of two scene transitions at chosen points of their progress and checks the
 * pixels. look() builds fresh scenes and passes the progress straight to draw(), so no clock takes
 * part. The hand-over test draws by itself, because it needs one transition over two frames.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/FadeTransition.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PageTurnTransition.h"
#include "engine/render/Renderer.h"
#include "support/Swatches.h"

namespace lantern {
namespace {

using namespace swatches;

class TransitionsTest : public EngineTest {
protected:
    /// From a red scene, with a green corner drawn on top of it, to a blue one.
    template <class Kind>
    Image look(double progress)
    {
        const auto oldScene = Scene::showing(ColorLayer::create(red));
        // With a global Z of its own, the corner shows whether a transition also reaches what is
        // drawn out of tree order.
        oldScene->add(patch({{0, 940}, {20, 20}}, green))->setGlobalZ(1);
        renderer().beginFrame(director().visibleSize());
        Kind::create(1, Scene::showing(ColorLayer::create(blue)))->draw(renderer(), *oldScene, progress);
        renderer().endFrame();
        return renderer().readFrame();
    }
};

TEST_F(TransitionsTest, AFadeGoesThroughBlack)
{
    expectColors(look<FadeTransition>(0), {{{300, 300}, red}});
    // Half of the old scene's light is left at 0.25, and 255 * 0.5 comes out as 127.
    expectColors(look<FadeTransition>(0.25), {{{300, 300}, {127, 0, 0}}, {{10, 950}, {0, 127, 0}}});
    EXPECT_EQ(inkIn(look<FadeTransition>(0.5)), Rect());
    expectColors(look<FadeTransition>(0.75), {{{300, 300}, {0, 0, 127}}});
}

TEST_F(TransitionsTest, AFadeHandsTheNewScenesPicturesToTheDriverAfterTheFrameThatMadeIt)
{
    const auto picture = patch({{0, 0}, {10, 10}}, blue);
    const auto fade = FadeTransition::create(1, Scene::showing(picture));
    const auto oldScene = Scene::showing(ColorLayer::create(red));
    const auto isInDriver = [&] { return !picture->texture()->storage()->isToHandOver(); };
    // At 0.1 the old scene is still fading out, so the picture is handed over before it is needed
    // on screen.
    for (const double progress : {0.0, 0.1}) {
        renderer().beginFrame(director().visibleSize());
        fade->draw(renderer(), *oldScene, progress);
        renderer().endFrame();
        EXPECT_EQ(isInDriver(), progress > 0) << progress;
    }
}

TEST_F(TransitionsTest, APageTurnsFromTheBottomRightWithoutAJumpAtEitherEnd)
{
    EXPECT_EQ(inkIn(look<PageTurnTransition>(0), red), Rect({0, 940}, {20, 20}));

    const Image midway = look<PageTurnTransition>(0.4);
    expectColors(midway, {{{10, 950}, green}, {{630, 10}, blue}});
    // Neither scene has a pixel strong in both red and green, so these belong to the turning page.
    const auto isPaper = [](Color pixel) { return pixel.r > 200 && pixel.g > 200; };
    EXPECT_GT(std::ranges::count_if(midway.pixels(), isPaper), 10'000);

    EXPECT_EQ(inkIn(look<PageTurnTransition>(1), blue), Rect());
}

} // namespace
} // namespace lantern
