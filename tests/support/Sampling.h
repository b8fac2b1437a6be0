// Reading a picture between its pixels, as the graphics driver does where it draws one scaled.
#pragma once

#include "engine/render/Image.h"

#include <algorithm>

namespace lantern {

/// The four pixels around a point of the picture's own space (y from the bottom, pixel centres at halves), blended by
/// their nearness to it. At the edges the outermost pixels go on.
inline Color smoothColorAt(const Image& image, Vec2 point)
{
    const auto clamped = [](double value, int count) { return std::clamp(value - 0.5, 0.0, count - 1.0); };
    const double x = clamped(point.x, image.width());
    const double y = clamped(point.y, image.height());
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const int right = std::min(left + 1, image.width() - 1);
    const int top = std::min(bottom + 1, image.height() - 1);
    const auto pixel = [&](int column, int fromBottom) { return image.at(column, image.height() - 1 - fromBottom); };
    const double across = x - left;
    const double up = y - bottom;
    const auto mix = [&](auto channel) {
        const double low = blend<double>(channel(pixel(left, bottom)), channel(pixel(right, bottom)), across);
        const double high = blend<double>(channel(pixel(left, top)), channel(pixel(right, top)), across);
        return static_cast<std::uint8_t>(std::lround(blend(low, high, up)));
    };
    return {mix([](Color c) { return c.r; }), mix([](Color c) { return c.g; }), mix([](Color c) { return c.b; }),
            mix([](Color c) { return c.a; })};
}

} // namespace lantern
