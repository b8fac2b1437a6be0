// A canvas for finger painting, centred on the node's position. The brush uncovers the target picture, which lies
// centred on the canvas; without a target it leaves its own picture. It listens to no touches: its user calls `paint`.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/RenderTexture.h"

namespace lantern {

class ScribbleNode : public Node {
public:
    enum class BrushType { paint = 0, eraser = 1 };

    static Ref<ScribbleNode> create(Size size);
    explicit ScribbleNode(Size size);

    /// An empty name gives the plain round brush that the node starts with.
    void useBrush(std::string_view file, BrushType type = BrushType::paint, double scale = 1);
    void useTarget(const Ref<Sprite>& target) { target_ = target; }

    /// A dot, and a stroke; the points are in world space.
    void paint(Vec2 point) { paint(point, point); }
    void paint(Vec2 from, Vec2 to);

    RenderTexture* getCanvas() const { return canvas_; }

protected:
    /// Runs `draw` so that it reaches only the part of the canvas that may be painted: here, all of it.
    virtual void withinPaintableArea(const Callback<>& draw) { draw(); }
    /// Where a picture of this size lies when it is centred on the canvas.
    DrawState centred(Size picture) const;

private:
    void drawStroke(Vec2 from, Vec2 to);
    void stamp(Vec2 from, Vec2 to, Blend blend) const;

    Ref<RenderTexture> canvas_;
    Ref<Sprite> target_;
    Ref<Texture> brush_;
    BrushType brushType_ = BrushType::paint;
    double brushScale_ = 1;
};

} // namespace lantern
