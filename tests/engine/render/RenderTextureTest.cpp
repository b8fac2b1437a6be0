/*
 * Paints small patches on canvases and reads them back from the screen, from the canvas itself or
 * from a saved file. Saving writes the file in the background and also gives the texture cache the
 * new picture, so the tests read a path while it is being written and after it has been removed.
 * The last test compares times instead of pixels, to show that painting alone does not wait for
 * the driver.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "support/Swatches.h"

#include <algorithm>
#include <filesystem>

namespace lantern {
namespace {

using namespace swatches;
using RenderTextureTest = EngineTest;

TEST_F(RenderTextureTest, KeepsWhatIsPaintedAndShowsItUprightAroundItsPosition)
{
    // The fraction of 40.9 is dropped. Forty by sixty around (120, 130) starts at (100, 100), so
    // the second stamp, moved by (30, 50), ends at the upper right corner, (140, 160).
    auto* canvas = scene().add(RenderTexture::create({40.9, 60}));
    canvas->setPosition({120, 130});
    // Each brush is gone before the driver has been handed its stamp.
    canvas->paint(*patch({{0, 0}, {10, 10}}, red));
    frames(1);
    canvas->paint(*patch({{0, 0}, {10, 10}}, green), Transform::translation({30, 50}));

    const Image frame = screenshot();
    EXPECT_EQ(inkIn(frame), Rect({100, 100}, {40, 60}));
    expectColors(frame, {{{105, 105}, red}, {{135, 155}, green}, {{120, 130}, colors::black}});

    canvas->paint(*patch({{0, 0}, {10, 10}}, blue));
    // Has to wipe the blue stamp too, which no frame has shown yet.
    canvas->clear();
    EXPECT_EQ(inkIn(screenshot()), Rect());
}

TEST_F(RenderTextureTest, ASavedPictureLoadsBackUprightWithStraightAlphaAlsoWithoutAProfile)
{
    // Multiplied by alpha 64, the 250 rounds to 63, which divides back to 251, so this colour is
    // compared only roughly. Opaque blue must come back exactly.
    constexpr Color haze{250, 200, 100, 64};
    for (const std::string& folder : {sandbox.folder() + "profile", std::string()}) {
        files().setWritableFolder(folder);
        const auto canvas = RenderTexture::create({20, 20});
        // Painting counts y from the bottom and an Image counts rows from the top, so this upper
        // left patch is read back at (0, 0).
        canvas->paint(*patch({{0, 10}, {10, 10}}, haze));
        canvas->paint(*patch({{10, 0}, {10, 10}}, blue));
        canvas->save("dish.png");

        const std::optional<Image> saved = Image::load(files().writablePath("dish.png"));
        ASSERT_TRUE(saved);
        EXPECT_THAT(saved->at(0, 0), isAbout(haze));
        EXPECT_EQ(saved->at(19, 19), blue);
        EXPECT_EQ(saved->at(19, 0), colors::clear);
    }
}

TEST_F(RenderTextureTest, SavingAgainReplacesThePictureThatSpritesGetWithoutReadingTheFile)
{
    const std::string path = files().writablePath("dish.png");
    // So large that it is still being written when it is read.
    const auto canvas = RenderTexture::create({2048, 2048});
    for (const Color color : {red, green}) {
        canvas->clear(color);
        canvas->save("dish.png");
        EXPECT_EQ(Image::load(path).value_or(Image()).at(1024, 1024), color);
        scene().addChild(Sprite::create(path));
        EXPECT_EQ(pixelAt({5, 5}), color);
    }

    // The next screen may show it only after the scene change, which lets go of the textures that nothing holds.
    canvas->clear(blue);
    canvas->save("dish.png");
    // Otherwise the writer could put the file back after its removal. With the file gone, the blue
    // can come only from the picture that save left in the cache.
    files().finishWriting();
    std::filesystem::remove(path);
    textures().dropUnused();
    scene().addChild(Sprite::create(path));
    EXPECT_EQ(pixelAt({5, 5}), blue);
}

TEST_F(RenderTextureTest, PaintingWaitsForTheDriverOnlyWhenPixelsAreRead)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers slow our side so much that the driver's waits are lost in it";
#endif
    // A small canvas, so that reading costs little more than the wait itself.
    const auto canvas = RenderTexture::create({32, 32});
    const auto brush = patch({{0, 0}, {8, 8}}, red);
    const auto stroke = [&](bool readEach) {
        double fastest = 1e9;
        // The fastest of three rounds is the one least disturbed by whatever else the machine
        // does.
        for (int round = 0; round < 3; ++round) {
            const double start = steadySeconds();
            for (int stamp = 0; stamp < 600; ++stamp) {
                // 600 stamps make 25 rows of 24, the last wrapping to row 0. Offsets stay below
                // 24, so the brush, 8 wide, ends at 31 at most and stays on the canvas.
                canvas->paint(*brush, Transform::translation({stamp % 24, stamp / 24 % 24}));
                if (readEach) {
                    EXPECT_EQ(canvas->toImage().width(), 32);
                }
            }
            // Read within the measured time, so that the round without other reads also pays for
            // the driver's work.
            EXPECT_EQ(canvas->toImage().at(16, 16), red);
            fastest = std::min(fastest, steadySeconds() - start);
        }
        return fastest;
    };
    const double waitingOnce = stroke(false);
    const double waitingEach = stroke(true);
    EXPECT_LT(waitingOnce * 3, waitingEach);
}

} // namespace
} // namespace lantern
