// Plain colours and small pictures for the tests of drawing.
#pragma once

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace lantern::swatches {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

/// A rectangle of one colour that covers this area of its parent.
inline Ref<Sprite> patch(Rect area, Color color)
{
    auto sprite = Sprite::create(Texture::create(Image(area.size.width, area.size.height, color)));
    sprite->setPosition(area.centre());
    return sprite;
}

/// Red and green above, blue and white below, inside a clear margin at the left and the top.
inline Image quarters(int side, int margin = 0)
{
    Image image(margin + side, margin + side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const bool left = column < side / 2;
            image.set(margin + column, margin + row,
                      row < side / 2 ? (left ? red : green) : (left ? blue : colors::white));
        }
    }
    return image;
}

struct Spot {
    Vec2 point;
    Color color;
};

inline void expectColors(const Image& image, std::initializer_list<Spot> spots)
{
    for (const Spot& spot : spots)
        EXPECT_THAT(image.colorAt(spot.point), isAbout(spot.color)) << "at " << spot.point;
}

/// The smallest rectangle, y from the bottom, around the pixels that differ from the background.
inline Rect inkIn(const Image& image, Color background = colors::black)
{
    std::optional<Rect> ink;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.at(column, row) == background)
                continue;
            const Rect pixel{{column, image.height() - 1 - row}, {1, 1}};
            ink = ink.value_or(pixel).united(pixel);
        }
    }
    return ink.value_or(Rect{});
}

} // namespace lantern::swatches
