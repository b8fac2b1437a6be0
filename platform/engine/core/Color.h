// A colour of four bytes with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace lantern {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// One colour seen through the other, channel by channel.
    constexpr Color operator*(Color other) const
    {
        const auto filter = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {filter(r, other.r), filter(g, other.g), filter(b, other.b), filter(a, other.a)};
    }
};

namespace colors {
constexpr Color white{255, 255, 255, 255};
constexpr Color black{0, 0, 0, 255};
constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace lantern
