// Points, sizes and rectangles, in design points with y pointing up. They are doubles throughout: the item strips
// live five million points from their origin, where a float could no longer tell one point from the next.
#pragma once

#include <cmath>
#include <type_traits>

namespace lantern {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double pi = 3.14159265358979323846;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(px), y(py) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr double cross(Vec2 other) const { return x * other.y - y * other.x; }
    double length() const { return std::hypot(x, y); }
    double distance(Vec2 other) const { return (other - *this).length(); }
    /// Turned clockwise about the origin, as a node of that rotation would turn it.
    Vec2 rotated(double degrees) const;
    /// The clockwise angle in degrees, -180 to 180, that turns this direction into the other; 0 if either is zero.
    double angleTo(Vec2 other) const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(w), height(h) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.centre(), extent}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.width; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    bool contains(Vec2 point) const;
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;
};

/// The value that lies this fraction of the way from one to the other.
template <class T>
constexpr T blend(T from, T to, double fraction)
{
    return from * (1 - fraction) + to * fraction;
}

} // namespace lantern
