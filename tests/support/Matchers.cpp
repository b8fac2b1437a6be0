/*
 * Builds gMock matchers that accept points and colours within a tolerance, and prints the engine's
 * values so that a failed expectation shows readable numbers.
 */
#include "support/Matchers.h"

#include <fmt/core.h>

#include <algorithm>

namespace lantern {
namespace {

MATCHER_P2(IsWithin, tolerance, ofPoint, "")
{
    return arg.distance(ofPoint) <= tolerance;
}

MATCHER_P2(HasChannelsWithin, tolerance, ofColor, "")
{
    // The worst channel alone decides, since differences do not add up. With a tolerance of 3, a
    // colour off by 3 in all four channels matches, and one off by 4 in a single channel does not.
    return std::max({std::abs(arg.r - ofColor.r), std::abs(arg.g - ofColor.g), std::abs(arg.b - ofColor.b),
                     std::abs(arg.a - ofColor.a)}) <= tolerance;
}

} // namespace

testing::Matcher<Vec2> isNear(Vec2 expected, double tolerance)
{
    return IsWithin(tolerance, expected);
}

testing::Matcher<Color> isAbout(Color expected, int tolerance)
{
    return HasChannelsWithin(tolerance, expected);
}

std::ostream& operator<<(std::ostream& out, Vec2 point)
{
    return out << fmt::format("({}, {})", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << fmt::format("{} x {}", size.width, size.height);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.size << " from " << rect.origin;
}

std::ostream& operator<<(std::ostream& out, Color color)
{
    return out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace lantern
