/*
 * Turns and compares vectors with clockwise angles, and tests and joins rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace lantern {

Vec2 Vec2::rotated(double degrees) const
{
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    // With y up this is clockwise: (0, 1) turned by 90 degrees gives (1, 0).
    return {x * cosine + y * sine, y * cosine - x * sine};
}

double Vec2::angleTo(Vec2 other) const
{
    if (*this == Vec2{} || other == Vec2{})
        return 0;
    // The swapped cross product makes clockwise positive: from (0, 1) to (1, 0) it is 1 and the
    // dot product 0, so 90.
    return toDegrees(std::atan2(other.cross(*this), dot(other)));
}

bool Rect::contains(Vec2 point) const
{
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

Rect Rect::united(const Rect& other) const
{
    const Vec2 corner{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    return {corner, {std::max(right(), other.right()) - corner.x, std::max(top(), other.top()) - corner.y}};
}

} // namespace lantern
