/*
 * Builds and applies matrices through glm, while the class itself stores sixteen plain doubles,
 * column by column. The bit casts between the two rely on that shared size and order.
 */
#include "engine/core/Transform.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <bit>

namespace lantern {
namespace {

constexpr double farAway = 1e18;
constexpr double smallestDeterminant = 1e-18;

glm::dmat4 matrixOf(const Transform& transform)
{
    return std::bit_cast<glm::dmat4>(transform);
}

Transform transformOf(const glm::dmat4& matrix)
{
    return std::bit_cast<Transform>(matrix);
}

} // namespace

Transform Transform::translation(Vec2 offset, double depth)
{
    glm::dmat4 matrix(1);
    matrix[3] = {offset.x, offset.y, depth, 1};
    return transformOf(matrix);
}

Transform Transform::placement(Vec2 position, double degrees, Vec2 scale)
{
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(degrees);
    glm::dmat4 matrix(1);
    matrix[0] = {right.x * scale.x, right.y * scale.x, 0, 0};
    // The second axis is the first turned a quarter anticlockwise: at 90 degrees clockwise, right
    // is (0, -1) and up becomes (1, 0).
    matrix[1] = {-right.y * scale.y, right.x * scale.y, 0, 0};
    matrix[3] = {position.x, position.y, 0, 1};
    return transformOf(matrix);
}

Transform Transform::swing(Vec2 degrees)
{
    const glm::dmat4 aboutVertical = glm::rotate(glm::dmat4(1), toRadians(degrees.y), {0, 1, 0});
    // glm multiplies each new rotation on the right, so the one added last, about the horizontal
    // axis, acts first.
    return transformOf(glm::rotate(aboutVertical, toRadians(degrees.x), {1, 0, 0}));
}

Transform Transform::operator*(const Transform& inner) const
{
    return transformOf(matrixOf(*this) * matrixOf(inner));
}

bool Transform::isInvertible() const
{
    // Scaling both sides by 1e-10 gives about 1e-20, which counts as nothing.
    return std::abs(glm::determinant(matrixOf(*this))) > smallestDeterminant;
}

Transform Transform::inverse() const
{
    return isInvertible() ? transformOf(glm::inverse(matrixOf(*this))) : translation({farAway, farAway});
}

Vec2 Transform::apply(Vec2 point) const
{
    const Vec3 moved = apply(Vec3{point.x, point.y, 0});
    return {moved.x, moved.y};
}

Vec3 Transform::apply(Vec3 point) const
{
    // The final 1 lets translation act; these matrices keep it at 1, so no division follows.
    const glm::dvec4 moved = matrixOf(*this) * glm::dvec4(point.x, point.y, point.z, 1);
    return {moved.x, moved.y, moved.z};
}

Rect Transform::apply(const Rect& rect) const
{
    Rect box{apply(rect.origin), {}};
    // All four corners count, since after a turn any may be outermost.
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
        box = box.united({apply(rect.origin + rect.size.at(corner)), {}});
    return box;
}

} // namespace lantern
