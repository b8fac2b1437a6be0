// Fits the design area, for which every screen is laid out, to a view of any shape without a border.
//
// The visible area is the design area widened or heightened to the view's shape. The world's origin is its bottom-left
// corner, and the design area lies in its middle.
#pragma once

#include "engine/core/Geometry.h"

namespace lantern {

class RBVisibleRect {
public:
    /// Sets the director's visible size. Without a view, that is the design size.
    static void setupVisibleRect(double designWidth, double designHeight);
    /// The design area's bottom-left corner: what every design position adds.
    static Vec2 getDesignOffset();
};

} // namespace lantern
