#include "engine/action/Easing.h"

#include "engine/core/Geometry.h"

namespace lantern::ease {
namespace {

using Curve = double (*)(double);

double backwards(Curve in, double t)
{
    return 1 - in(1 - t);
}

double thereAndBack(Curve in, double t)
{
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double exponentialIn(double t)
{
    return (std::exp2(10 * t) - 1) / 1023;
}

double exponentialOut(double t)
{
    return backwards(exponentialIn, t);
}

double exponentialInOut(double t)
{
    return thereAndBack(exponentialIn, t);
}

double sineIn(double t)
{
    return 1 - std::cos(t * pi / 2);
}

double sineOut(double t)
{
    return backwards(sineIn, t);
}

double sineInOut(double t)
{
    return thereAndBack(sineIn, t);
}

double backIn(double t)
{
    constexpr double pullBack = 1.7;
    return t * t * ((pullBack + 1) * t - pullBack);
}

double backOut(double t)
{
    return backwards(backIn, t);
}

double backInOut(double t)
{
    return thereAndBack(backIn, t);
}

double bounceOut(double t)
{
    // A ball dropped from height 1 that leaves the floor with half its speed, three times. Time is counted in the
    // length of the first fall, which is the second half of an arc.
    constexpr double wholeTime = 1 + 1 + 0.5 + 0.25;
    double fromArcStart = t * wholeTime + 1;
    double halfArc = 1;
    for (int bounce = 0; bounce < 3 && fromArcStart > 2 * halfArc; ++bounce) {
        fromArcStart -= 2 * halfArc;
        halfArc /= 2;
    }
    const double height = fromArcStart * (2 * halfArc - fromArcStart);
    return 1 - height;
}

Easing elasticOut(double period)
{
    return [period](double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period); };
}

} // namespace lantern::ease
