// One set of items for the decoration bar.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace lantern {

struct _DecorationConfig {
    /// A label for the reader; nothing depends on it.
    std::string name;
    /// With an item's number for their "%d": its picture in the bar, and the one that goes on the dish.
    std::string iconFormat;
    std::string itemFormat;
    /// The first and the last item number.
    int begin = 0;
    int end = 0;
    /// Of each cell in the bar.
    double scale = 1;
    /// Of each icon from the centre of its cell.
    Vec2 offset{};
    /// Of what an item adds to the dish.
    int zOrder = 10;
    /// From the centre of one cell to that of the next.
    double itemSize = 150;
};

} // namespace lantern
