// Between straight alpha, which the game and the files use, and premultiplied alpha, which filters and stacks without
// dark fringes and so is what the driver holds.
#pragma once

#include "engine/core/Color.h"

#include <algorithm>

namespace lantern {

constexpr Color premultiplied(Color color)
{
    return color * Color{color.a, color.a, color.a, 255};
}

constexpr Color straight(Color color)
{
    if (color.a == 0 || color.a == 255)
        return color.a == 0 ? colors::clear : color;
    const auto restore = [alpha = color.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

} // namespace lantern
