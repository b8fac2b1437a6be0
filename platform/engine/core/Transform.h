// A 4 x 4 matrix of doubles that takes points from one space into another. Nearly all of them are flat; depth serves
// the story's falling pictures, a door on its hinge and the page turn. z points at the player.
#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace lantern {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

class Transform {
public:
    static Transform translation(Vec2 offset, double depth = 0);
    /// Scales, then turns clockwise, then moves to the position.
    static Transform placement(Vec2 position, double degrees, Vec2 scale);
    /// Turns out of the screen's plane: about the horizontal axis by `degrees.x`, then the vertical by `degrees.y`.
    static Transform swing(Vec2 degrees);

    /// The transform that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// False when something was scaled to nothing. Such a transform's inverse takes every point far off the screen.
    bool isInvertible() const;
    Transform inverse() const;

    Vec2 apply(Vec2 point) const;
    Vec3 apply(Vec3 point) const;
    /// The upright rectangle that encloses the transformed one.
    Rect apply(const Rect& rect) const;

private:
    std::array<double, 16> columns_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

} // namespace lantern
