/*
 * Keeps each stroke within one flat-coloured area by drawing it through a white-and-clear mask
 * made from the pattern. A new pattern or colour drops the mask; the next stroke rebuilds it from
 * the kept image, and later strokes reuse it. Without a pattern, strokes go through unmasked.
 */
#include "framework/painting/ScribblePatternNode.h"

#include "engine/render/Renderer.h"

#include <cstdlib>

namespace lantern {
namespace {

/// Allows for the rounding that a flat colour suffers where its edge is smoothed.
constexpr int colorTolerance = 8;

bool isAlike(Color one, Color other)
{
    // A channel of 100 matches 92 to 108; alpha is left to the caller.
    return std::abs(one.r - other.r) <= colorTolerance && std::abs(one.g - other.g) <= colorTolerance &&
           std::abs(one.b - other.b) <= colorTolerance;
}

Ref<Texture> areaOf(Image pattern, std::optional<Color> color)
{
    for (Color& pixel : pattern.pixels())
        pixel = pixel.a != 0 && (!color || isAlike(pixel, *color)) ? colors::white : colors::clear;
    return Texture::create(std::move(pattern));
}

} // namespace

Ref<ScribblePatternNode> ScribblePatternNode::create(Size size)
{
    return make<ScribblePatternNode>(size);
}

void ScribblePatternNode::setPattern(std::string_view file)
{
    pattern_ = Image::load(file);
    area_ = nullptr;
}

void ScribblePatternNode::setPatternColor(Color color)
{
    // The exchange hands back the old colour, so setting the same one again keeps the mask.
    if (std::exchange(patternColor_, color) != color)
        area_ = nullptr;
}

void ScribblePatternNode::withinPaintableArea(const Callback<>& draw)
{
    if (!pattern_) {
        draw();
        return;
    }
    if (!area_)
        area_ = areaOf(*pattern_, patternColor_);
    renderer().drawMasked({[this] { renderer().drawPicture(*area_, centred(area_->size())); }}, draw);
}

} // namespace lantern
