#include "engine/render/Texture.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Premultiplied.h"
#include "engine/render/RenderTexture.h"
#include "support/Swatches.h"

namespace lantern {
namespace {

using namespace swatches;

/// Soft-edged ink of many colours inside clear margins of four widths, with a clear hole and a solid middle.
Image badge()
{
    Image image(60, 44);
    for (int row = 3; row < 39; ++row) {
        for (int column = 7; column < 49; ++column) {
            const int edge = std::min({row - 3, 38 - row, column - 7, 48 - column});
            const auto alpha = static_cast<std::uint8_t>(edge == 0 ? 40 : edge == 1 ? 170 : 255);
            image.set(column, row,
                      {static_cast<std::uint8_t>(column * 5), static_cast<std::uint8_t>(row * 6), 90, alpha});
        }
    }
    for (int row = 8; row < 12; ++row) {
        for (int column = 10; column < 15; ++column)
            image.set(column, row, colors::clear);
    }
    return image;
}

/// Opaque, and smoothly shaded so that every shift of a texel shows.
Image backdrop()
{
    Image image(300, 200);
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column)
            image.set(column, row, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 200});
    }
    return image;
}

/// The whole picture stored and blended, as if nothing were known about its pixels.
Ref<Texture> unexamined(Image image)
{
    const Size size = image.size();
    for (Color& pixel : image.pixels())
        pixel = premultiplied(pixel);
    return make<Texture>(size, Rect{{}, size}, false, std::make_shared<GlTexture>(std::move(image)), std::string());
}

using Textures = Ref<Texture> (*)(Image);

/// Trimmed, and drawn in full although parts of it may be covered.
Ref<Texture> trimmed(Image image)
{
    const auto texture = Texture::create(std::move(image));
    return make<Texture>(texture->size(), texture->inked(), texture->isOpaque(), texture->storage(), std::string());
}

Ref<Texture> examined(Image image)
{
    return Texture::create(std::move(image));
}

Ref<Sprite> placed(Textures make, Image image, Vec2 position, double scale = 1)
{
    auto sprite = Sprite::create(make(std::move(image)));
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

/// Small squares under the badge, some wholly behind its opaque middle and some only in part.
Ref<Node> tiles(Textures make, Vec2 middle)
{
    auto grid = Node::create();
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const Color color{static_cast<std::uint8_t>(column * 30), static_cast<std::uint8_t>(row * 30), 0};
            grid->addChild(placed(make, Image(8, 8, color), middle + Vec2{(column - 4) * 9.5, (row - 4) * 9.25}));
        }
    }
    return grid;
}

struct Case {
    const char* name;
    void (*build)(Node& scene, Textures make);
};

const Case cases[] = {
    {"at scale 1",
     [](Node& scene, Textures make) {
         scene.addChild(placed(make, badge(), {150, 100}));
     }},
    {"scaled",
     [](Node& scene, Textures make) {
         scene.addChild(placed(make, badge(), {150.3, 100.6}, 2.37));
     }},
    {"shrunk",
     [](Node& scene, Textures make) {
         scene.addChild(placed(make, badge(), {150.5, 100.2}, 0.43));
     }},
    {"turned",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}, 1.8))->setRotation(33);
     }},
    {"mirrored",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}))->setScale(-1.5, 2);
     }},
    {"brought nearer",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}))->setDepth(90);
     }},
    {"a part",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}, 3))->setTextureRect({{20, 4}, {30, 20}});
     }},
    {"tinted",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}, 1.5))->setColor({100, 200, 255});
     }},
    {"faded",
     [](Node& scene, Textures make) {
         scene.add(placed(make, badge(), {150, 100}, 1.5))->setOpacity(150);
     }},
    {"cross-faded",
     [](Node& scene, Textures make) {
         auto* old = scene.add(placed(make, badge(), {150, 100}, 2));
         auto* next = old->add(placed(make, backdrop(), {30, 22}, 0.1));
         next->setOpacity(100);
     }},
    {"in a render texture",
     [](Node& scene, Textures make) {
         auto* canvas = scene.add(RenderTexture::create({120, 90}));
         canvas->setPosition({150, 100});
         canvas->paint(*placed(make, backdrop(), {50, 40}));
         canvas->paint(*tiles(make, {60, 45}));
         canvas->paint(*placed(make, badge(), {60.5, 45.25}, 1.7));
     }},
    {"clipped by alpha threshold",
     [](Node& scene, Textures make) {
         for (const bool inverted : {false, true}) {
             auto* clip = scene.add(ClippingNode::create(placed(make, badge(), {}, 2.2), 0.5));
             clip->setPosition({inverted ? 230.0 : 100.0, 100});
             clip->setInverted(inverted);
             clip->addChild(placed(make, backdrop(), {}, 0.4));
         }
     }},
};

class TextureTest : public EngineTest {
public:
    /// The case over a backdrop, under another badge.
    Image frameOf(const Case& test, Textures make)
    {
        auto screen = Node::create();
        screen->addChild(placed(make, backdrop(), {150, 100}));
        screen->addChild(tiles(make, {150, 100}));
        test.build(*screen, make);
        screen->addChild(placed(make, badge(), {150, 40}, 1.25));
        runScreen(screen);
        return screenshot();
    }
};

/// Where the two differ by more than the tolerance in a channel, y from the bottom.
std::optional<Vec2> firstDifference(const Image& one, const Image& other, int tolerance)
{
    for (int row = 0; row < one.height(); ++row) {
        for (int column = 0; column < one.width(); ++column) {
            const Color a = one.at(column, row);
            const Color b = other.at(column, row);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
                tolerance)
                return Vec2{column, one.height() - 1 - row};
        }
    }
    return std::nullopt;
}

// A smaller quad is interpolated with other rounding, which may move a smoothed pixel by one step in a channel.
TEST_F(TextureTest, APictureWithoutItsClearMarginsShowsTheSamePixels)
{
    for (const Case& test : cases) {
        const Image whole = frameOf(test, unexamined);
        EXPECT_EQ(inkIn(whole), Rect({0, 0}, {300, 200})) << test.name;
        const std::optional<Vec2> differs = firstDifference(whole, frameOf(test, trimmed), 1);
        EXPECT_FALSE(differs) << test.name << " at " << differs.value_or(Vec2{});
    }
}

// Scissors alone keep the driver from what is covered, so not even rounding changes.
TEST_F(TextureTest, LeavingOutWhatOpaquePicturesCoverChangesNoPixel)
{
    for (const Case& test : cases) {
        const std::optional<Vec2> differs = firstDifference(frameOf(test, trimmed), frameOf(test, examined), 0);
        EXPECT_FALSE(differs) << test.name << " at " << differs.value_or(Vec2{});
    }
}

TEST_F(TextureTest, KnowsItsInkedAndItsOpaquePart)
{
    const auto texture = Texture::create(badge());
    EXPECT_EQ(texture->size(), Size(60, 44));
    EXPECT_EQ(texture->inked(), Rect({6, 2}, {44, 38}));
    // The largest would reach three rows lower.
    EXPECT_EQ(texture->solid(), Rect({15, 5}, {32, 29}));
    EXPECT_FALSE(texture->isOpaque());

    const auto opaque = Texture::create(backdrop());
    EXPECT_EQ(opaque->solid(), Rect({0, 0}, {300, 200}));
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_EQ(Texture::create(Image(5, 5))->solid(), Rect());
}

// A later opaque picture hides what a canvas had under it, but not from what showed the canvas before.
TEST_F(TextureTest, ACanvasShowsWhatItHeldBeforeItWasCovered)
{
    const auto canvas = RenderTexture::create({40, 40});
    const auto copy = RenderTexture::create({40, 40});
    canvas->paint(*placed(examined, Image(40, 40, red), {20, 20}));
    copy->paint(canvas->sprite(), Transform::translation({20, 20}));
    canvas->paint(*placed(examined, Image(40, 40, blue), {20, 20}));
    expectColors(copy->toImage(), {{{20, 20}, red}});
    expectColors(canvas->toImage(), {{{20, 20}, blue}});
}

} // namespace
} // namespace lantern
