// The world as one drawing sees it, on the window or on a canvas: how points become pixels, what is clipped at the
// moment, and what waits to be drawn on top. For the renderer's use only.
#pragma once

#include "engine/render/GlBatch.h"

namespace lantern {

class Stage {
public:
    /// A null target is the window.
    Stage(GlBatch& batch, std::shared_ptr<GlTexture> target, Viewport viewport, Size worldSize);

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const DrawState& state, Blend blend);
    /// Whether these triangles would paint nothing, being clipped away or out of sight.
    bool hides(std::span<const Vertex> vertices, const Transform& transform) const;

    void pushScissor(const Rect& worldRect);
    void popScissor();
    void drawMasked(const Mask& mask, const Callback<>& drawContent);

    void postpone(double globalZ, Callback<> draw) { postponed_.push_back({globalZ, std::move(draw)}); }
    void drawPostponed();

private:
    struct Postponed {
        double globalZ;
        Callback<> draw;
    };

    GlVertex project(Vec3 worldPoint) const;
    /// The pixels that the triangles paint with the picture's solid part, if they are a quad that surely paints some.
    std::optional<Viewport> solidPixels(const Texture& texture, std::span<const Vertex> vertices,
                                        const Transform& transform) const;
    void beginMarking(unsigned bit, unsigned value, double alphaThreshold);
    void unmark(unsigned bit, Viewport area);

    GlBatch& batch_;
    Pass pass_;
    Vec2 middle_;
    Vec2 clipUnitsPerPoint_;
    Viewport marked_;
    std::vector<Viewport> outerScissors_;
    std::vector<Postponed> postponed_;
};

} // namespace lantern
