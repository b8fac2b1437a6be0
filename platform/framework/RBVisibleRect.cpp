/*
 * Computes the visible size once per setup and remembers how far the design area is shifted within
 * it. Until the first setup the offset is zero.
 */
#include "framework/RBVisibleRect.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {
namespace {

Vec2 designOffset;

} // namespace

void RBVisibleRect::setupVisibleRect(double designWidth, double designHeight)
{
    const Size design{designWidth, designHeight};
    const Size frame = director().view() ? director().view()->frameSize : design;
    // One side keeps its design length and the other grows: 960 by 640 in a frame of 1920 by 1080
    // becomes about 1138 by 640, with an offset of about (89, 0).
    const Size visible{std::max(design.width, design.height * frame.width / frame.height),
                       std::max(design.height, design.width * frame.height / frame.width)};
    director().setVisibleSize(visible);
    designOffset = visible.centre() - design.centre();
}

Vec2 RBVisibleRect::getDesignOffset()
{
    return designOffset;
}

} // namespace lantern
