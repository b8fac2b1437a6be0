/*
 * Walks a line in equal steps: length 10 and step 4 give points at 0, 4 and 8.
 */
#include "framework/painting/ScribbleUtil.h"

namespace lantern {

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 from, Vec2 to, double step)
{
    const double length = from.distance(to);
    std::vector<Vec2> points;
    // Equal ends give length 0, so the loop ends before anything is divided by it.
    for (int i = 0; step > 0 && i * step < length; ++i)
        points.push_back(from + (to - from) / length * (i * step));
    return points;
}

} // namespace lantern
