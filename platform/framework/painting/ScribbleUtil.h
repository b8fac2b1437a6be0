// Small sums of finger painting.
#pragma once

#include "engine/render/Image.h"

#include <vector>

namespace lantern {

class ScribbleUtil {
public:
    /// The point is in the picture's own space, y from the bottom. Outside the picture the colour is clear.
    static Color getColor(const Image& image, Vec2 point) { return image.colorAt(point); }
    /// The points at every `step` along the way, with the start and without the end.
    static std::vector<Vec2> interpolate(Vec2 from, Vec2 to, double step);
};

} // namespace lantern
