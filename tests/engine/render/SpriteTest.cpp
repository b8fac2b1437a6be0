/*
 * Shows sprites from files and from textures made on the spot, and compares the frame with the
 * colours put in. A sprite takes its size from the picture's header at once, while the pixels are
 * decoded by workers and needed only when it is drawn. The tests therefore step between creating,
 * waiting and drawing, to catch pictures that come late, damaged or from a replaced file. Others
 * cover blending, the sharing of textures in the cache, frame animations and the progress bar.
 */
#include "engine/action/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/TextureCache.h"
#include "support/Swatches.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace lantern {
namespace {

using namespace swatches;
using SpriteTest = EngineTest;

TEST_F(SpriteTest, DrawsEveryPixelOfItsPictureInPlaceEvenFarFromTheOrigin)
{
    const Image picture = quarters(20, 10);
    addPicture("quarters.png", picture);
    auto* strip = scene().add(Node::create());
    // The two positions add up to (115, 215), which puts the corner of the 30 by 30 picture at
    // (100, 200). A float near five million moves in steps of 0.5 and would lose the quarters, so
    // the sum has to be made in double.
    strip->setPosition({-5'000'000.25, 0});
    strip->add(Sprite::create("quarters.png"))->setPosition({5'000'115.25, 215});

    const Image frame = screenshot();
    // Starts one pixel before the picture and ends one after it, so that ink spilling over an edge
    // is found too.
    for (int y = -1; y <= picture.height(); ++y) {
        for (int x = -1; x <= picture.width(); ++x) {
            const Color drawn = picture.colorAt({x, y});
            ASSERT_EQ(frame.colorAt({100 + x, 200 + y}), drawn.a == 0 ? colors::black : drawn) << x << ", " << y;
        }
    }
}

TEST_F(SpriteTest, ShowsAPartWithItsClearMarginInPlace)
{
    auto* sprite = scene().add(Sprite::create(Texture::create(quarters(20, 10))));
    sprite->setAnchor({});
    // The part is given from the picture's top left. Its upper ten rows are clear margin and its
    // lower ten are green, so the size counts twenty rows but the ink reaches only y 10.
    sprite->setTextureRect({{20, 0}, {10, 20}});
    EXPECT_EQ(sprite->contentSize(), Size(10, 20));
    EXPECT_EQ(inkIn(screenshot()), Rect({0, 0}, {10, 10}));
    EXPECT_EQ(pixelAt({5, 5}), green);
}

TEST_F(SpriteTest, BlendsByAlphaOpacityAndTint)
{
    scene().addChild(ColorLayer::create(blue));
    // Red at alpha 128 over blue gives 255 * 128 / 255 = 128 red and leaves 127 blue. The opaque
    // red patch at opacity 128 must come to the same.
    scene().addChild(patch({{0, 0}, {10, 10}}, {255, 0, 0, 128}));
    scene().add(patch({{10, 0}, {10, 10}}, red))->setOpacity(128);
    scene().add(patch({{20, 0}, {10, 10}}, colors::white))->setColor(green);
    // A wholly clear layer over everything, which must change nothing.
    scene().addChild(ColorLayer::create({0, 0, 0, 0}));

    expectColors(screenshot(), {{{5, 5}, {128, 0, 127}}, {{15, 5}, {128, 0, 127}}, {{25, 5}, green}});
}

TEST_F(SpriteTest, BetweenPixelsItsEdgesAreSmoothedWithoutADarkFringe)
{
    scene().addChild(ColorLayer::create(colors::white));
    auto* sprite = scene().add(Sprite::create(Texture::create(quarters(20, 10))));
    // The picture is 30 wide, so its ink begins at 10.5 and red meets green at 20.5. Pixel 10 is
    // half red and half white, pixel 20 half red and half green. If the margin's colour were mixed
    // in without regard to its alpha, the edge would be darker.
    sprite->setPosition({15.5, 15});
    expectColors(screenshot(), {{{10, 15}, {255, 127, 127}}, {{20, 15}, {127, 127, 0}}});
}

TEST_F(SpriteTest, ShowsAJpegButNotHalfOfOne)
{
    Image picture = quarters(64);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
    // addFile makes an empty file only for its path, and the JPEG is then written over it.
    IMG_SaveJPG(surface, addFile("whole.jpg", "").c_str(), 100);
    SDL_FreeSurface(surface);
    const std::string bytes = files().read("whole.jpg").value();
    // The header and most of the data remain. libjpeg only warns when data ends early and fills in
    // the rest, so this must be turned into a failure on purpose.
    addFile("cut.jpg", bytes.substr(0, bytes.size() - 50));

    scene().add(Sprite::create("whole.jpg"))->setAnchor({});
    expectColors(screenshot(), {{{8, 56}, red}, {{8, 8}, blue}});
    EXPECT_FALSE(Image::load("cut.jpg"));
    expectError("cut.jpg");
}

TEST_F(SpriteTest, ABadPictureLogsOneErrorAndLeavesItEmpty)
{
    addFile("garbled.png", "no picture at all");
    addFile("truncated.jpg", "\xff\xd8\xff\xe0 and no more");
    addFile("empty.png", "");

    for (const char* file : {"missing.png", "garbled.png", "truncated.jpg", "empty.png"}) {
        auto* sprite = scene().add(Sprite::create(file));
        // The error is there as soon as the sprite is created, before a frame is drawn.
        expectError(file);
        EXPECT_EQ(sprite->contentSize(), Size()) << file;
    }
    EXPECT_EQ(inkIn(screenshot()), Rect());
}

TEST_F(SpriteTest, AScreenOfManyPicturesShowsEachWholeOnItsFirstFrame)
{
    constexpr int columns = 8;
    constexpr int rows = 6;
    constexpr int side = 60;
    // The highest index is 47, and 47 * 5 = 235 still fits a byte, so each tile has a colour of
    // its own and a mix-up would show.
    const auto colorOf = [](int index) {
        return Color{static_cast<std::uint8_t>(index * 5), static_cast<std::uint8_t>(255 - index * 5), 128};
    };
    auto screen = Node::create();
    for (int index = 0; index < columns * rows; ++index) {
        const std::string name = fmt::format("tile{}.png", index);
        addPicture(name, Size{side, side}, colorOf(index));
        screen->add(Sprite::create(name))
            ->setPosition({side * (index % columns + 0.5), side * (index / columns + 0.5)});
    }
    runScreen(screen);

    const Image frame = screenshot();
    for (int index = 0; index < columns * rows; ++index) {
        const Vec2 corner{side * (index % columns), side * (index / columns)};
        // Half a pixel inside each corner, and the middle, so that a tile handed over only in part
        // or set off by a pixel is caught.
        for (const Vec2 inside : {Vec2{0.5, 0.5}, Vec2{side - 0.5, 0.5}, Vec2{side / 2.0, side / 2.0},
                                  Vec2{0.5, side - 0.5}, Vec2{side - 0.5, side - 0.5}})
            ASSERT_EQ(frame.colorAt(corner + inside), colorOf(index)) << "tile " << index << " at " << inside;
    }
}

TEST_F(SpriteTest, APictureOutOfSightWhenItsScreenOpensShowsWholeWhenItComesIntoSight)
{
    addPicture("far.png", quarters(400));
    auto screen = Node::create();
    auto* far = screen->add(Sprite::create("far.png"));
    // Far to the right of the screen, so the opening frames have no need of its pixels.
    far->setPosition({5000, 480});
    runScreen(screen);
    frames(1);

    // The very next frame must have the whole picture. It now spans x 120 to 520 and y 280 to 680,
    // and each point below lies ten pixels inside a corner.
    far->setPosition({320, 480});
    expectColors(screenshot(),
                 {{{130, 670}, red}, {{510, 670}, green}, {{130, 290}, blue}, {{510, 290}, colors::white}});
}

TEST_F(SpriteTest, APictureWhoseFileIsReplacedBeforeAWorkerReadsItShowsTheFileThatItsHeaderCameFrom)
{
    // Workers busy with others, so that the last picture asked for is still waiting when its file is replaced.
    constexpr int others = 16;
    for (int index = 0; index < others; ++index)
        addPicture(fmt::format("large{}.png", index), Size{1000, 1000});
    const std::string path = addPicture("replaced.png", quarters(400));
    std::vector<Ref<Sprite>> queued;
    // The sprites are kept, because a picture dropped while queued is not decoded and would not
    // keep a worker busy.
    for (int index = 0; index < others; ++index)
        queued.push_back(Sprite::create(fmt::format("large{}.png", index)));
    scene().add(Sprite::create("replaced.png"))->setPosition({320, 480});
    // As a new version of a file is put in place: written beside it and renamed over it.
    const std::string newer = path + ".new";
    std::ofstream(newer, std::ios::binary) << Image(10, 10, red).toPng();
    // Renaming swaps the name to the new file, while the old content lives on for whoever has it
    // open. Reading by name again would find a red picture of 10 by 10 instead of the 400 by 400
    // already measured.
    std::filesystem::rename(newer, path);

    expectColors(screenshot(),
                 {{{130, 670}, red}, {{510, 670}, green}, {{130, 290}, blue}, {{510, 290}, colors::white}});
}

TEST_F(SpriteTest, APictureThatOnlyItsDecodingFindsDamagedLogsOneErrorAndShowsNothing)
{
    std::string png = quarters(64).toPng();
    // Past the four letters of the chunk's type, to where its data begins. Only bytes of that data
    // are flipped, so the size can still be read.
    const std::size_t data = png.find("IDAT") + 4;
    for (std::size_t at = data + 10; at < data + 30; ++at)
        png[at] = static_cast<char>(~png[at]);
    addFile("scrambled.png", png);

    auto* first = scene().add(Sprite::create("scrambled.png"));
    auto* second = scene().add(Sprite::create("scrambled.png"));
    first->setAnchor({});
    EXPECT_EQ(first->contentSize(), Size(64, 64)) << "the header is whole";
    // Once the texture is ready the worker has met the damage, so an error logged from its thread
    // would be found by the next check.
    while (!first->texture()->isReady())
        std::this_thread::yield();
    EXPECT_TRUE(takeErrors().empty()) << "not from the worker";

    EXPECT_EQ(inkIn(screenshot()), Rect());
    frames(2);
    // Two sprites and several frames, but one error, since both share the texture that failed.
    expectError("scrambled.png");
    EXPECT_EQ(second->texture(), first->texture());
}

TEST_F(SpriteTest, TheCacheSharesPicturesAndDropsThoseThatNothingUses)
{
    addPicture("kept.png", Size{4, 4});
    addPicture("dropped.png", Size{4, 4});
    const auto kept = Sprite::create("kept.png");
    // A weak reference does not keep the texture alive, so only the cache holds it until the
    // change of screen. The other one is also held by its sprite and stays.
    const Weak<Texture> dropped = textures().get("dropped.png");
    ASSERT_TRUE(dropped);

    runScreen(Node::create());
    EXPECT_FALSE(dropped);
    EXPECT_EQ(textures().get("kept.png").get(), kept->texture().get());

    // The cache forgets the texture although the sprite still holds it, so the next get makes a
    // new one.
    textures().evict("kept.png");
    EXPECT_NE(textures().get("kept.png").get(), kept->texture().get());
}

TEST_F(SpriteTest, AFrameAnimationShowsEachPictureEquallyLongAndKeepsTheLast)
{
    const std::vector<std::string> names{"1.png", "2.png", "3.png"};
    for (const std::string& name : names)
        addPicture(name, Size{4, 4});
    auto* once = scene().add(Sprite::create());
    auto* looping = scene().add(Sprite::create());
    once->run(frameAnimation(0.1, names));
    looping->run(forever(frameAnimation(0.1, names)));

    // Half a picture's time, so that each check falls in the middle of a picture: at 0.05, 0.15,
    // 0.25 and so on. After 0.3 the looping one starts again, while the other has ended.
    wait(0.05);
    for (const char* name : {"1.png", "2.png", "3.png", "1.png", "2.png"}) {
        EXPECT_EQ(looping->pictureFile(), name);
        wait(0.1);
    }
    EXPECT_EQ(once->pictureFile(), "3.png");
}

TEST_F(SpriteTest, AProgressBarFillsFromTheLeftWithoutSqueezingItsPicture)
{
    addPicture("bar.png", quarters(100));
    auto* bar = scene().add(ProgressBar::create("bar.png"));
    bar->setAnchor({});
    EXPECT_EQ(inkIn(screenshot()), Rect());

    bar->setPercent(60);
    EXPECT_DOUBLE_EQ(bar->percent(), 60);
    const Image frame = screenshot();
    EXPECT_EQ(inkIn(frame), Rect({0, 0}, {60, 100}));
    // Red meets green at 50, as in the full picture. Had it been squeezed into 60 pixels, they
    // would meet at 30 and x 45 would be green.
    expectColors(frame, {{{45, 75}, red}, {{55, 75}, green}});
}

} // namespace
} // namespace lantern
