/*
 * Paints strokes into a canvas texture that keeps them between frames. paint converts the points
 * and directs drawing into the canvas, drawStroke chooses between erasing, the brush's own picture
 * and the target's picture, and stamp sets brush pictures along the line. There is a brush at all
 * times, which stamp relies on.
 */
#include "framework/painting/ScribbleNode.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "framework/painting/ScribbleUtil.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int roundBrushDiameter = 48;
/// Stamps this close leave an edge that looks straight; closer ones would only cost time.
constexpr double stampsPerBrushWidth = 8;

Ref<Texture> roundBrush()
{
    Image image(roundBrushDiameter, roundBrushDiameter);
    const Vec2 middle = image.size().centre();
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // Measured from the pixel's centre: with a radius of 24 the cover is full up to 23
            // from the middle and zero from 24 on. At 23.5 it is half, which gives an alpha of 127
            // and a soft edge.
            const double cover = std::clamp(middle.x - middle.distance({column + 0.5, row + 0.5}), 0.0, 1.0);
            image.set(column, row, {255, 255, 255, static_cast<std::uint8_t>(255 * cover)});
        }
    }
    return Texture::create(std::move(image));
}

} // namespace

Ref<ScribbleNode> ScribbleNode::create(Size size)
{
    return make<ScribbleNode>(size);
}

ScribbleNode::ScribbleNode(Size size) : canvas_(RenderTexture::create(size)), brush_(roundBrush())
{
    addChild(canvas_);
}

void ScribbleNode::useBrush(std::string_view file, BrushType type, double scale)
{
    brush_ = file.empty() ? nullptr : textures().get(file);
    // An empty name and a picture that cannot be had both end with the round brush, so brush_ is
    // not left null.
    if (!brush_)
        brush_ = roundBrush();
    brushType_ = type;
    brushScale_ = scale;
}

void ScribbleNode::paint(Vec2 from, Vec2 to)
{
    const Transform toWorld = canvas_->sprite().toWorldTransform();
    // A canvas scaled to 0 has no inverse, so there is no place on it to paint and the stroke is
    // dropped.
    if (!toWorld.isInvertible())
        return;
    // The points come in world coordinates and the texture is drawn in its own, so a moved or
    // scaled node still paints under the finger.
    const Vec2 start = toWorld.inverse().apply(from);
    const Vec2 end = toWorld.inverse().apply(to);
    renderer().drawInto(*canvas_->texture(), [&] { withinPaintableArea([&] { drawStroke(start, end); }); });
}

DrawState ScribbleNode::centred(Size picture) const
{
    // Puts the picture's middle on the canvas's middle: 200 by 100 on a canvas of 400 by 300 is
    // shifted by (100, 100).
    return {Transform::translation(canvas_->texture()->size().centre() - picture.centre()), colors::white};
}

void ScribbleNode::drawStroke(Vec2 from, Vec2 to)
{
    // The eraser is tested first, so it works the same with or without a target.
    if (brushType_ == BrushType::eraser) {
        stamp(from, to, Blend::erase);
    } else if (!target_ || !target_->texture()) {
        stamp(from, to, Blend::normal);
    } else {
        // Replacing keeps what is see-through in the target so, however often the brush passes over it.
        const Texture& picture = *target_->texture();
        // The stamps form the mask and the target's picture shows through it, so the brush lends
        // its shape and not its colour.
        renderer().drawMasked({[&] { stamp(from, to, Blend::normal); }},
                              [&] { renderer().drawPicture(picture, centred(picture.size()), Blend::replace); });
    }
}

void ScribbleNode::stamp(Vec2 from, Vec2 to, Blend blend) const
{
    const Size size = brush_->size() * brushScale_;
    // Uses the shorter side, so a narrow brush leaves no gaps: 48 points give a step of 6. The
    // lower limit of 1 keeps a tiny brush from needing countless stamps.
    const double spacing = std::max(1.0, std::min(size.width, size.height) / stampsPerBrushWidth);
    std::vector<Vec2> points = ScribbleUtil::interpolate(from, to, spacing);
    // Adds the end itself, so a tap whose two points are the same still leaves a mark.
    points.push_back(to);
    for (const Vec2 point : points)
        renderer().drawPicture(*brush_, {{}, brush_->size()}, Rect::around(point, size), {}, blend);
}

} // namespace lantern
