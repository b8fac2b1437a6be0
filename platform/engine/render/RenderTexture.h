// A canvas that nodes are painted into and that keeps what was painted; it starts clear. As a node it has no size of
// its own and shows the canvas through a child sprite, centred on its position.
//
// Painting is cheap and needs no flush: many stamps of one brush reach the driver together, and only reading waits.
#pragma once

#include "engine/render/Sprite.h"

namespace lantern {

class RenderTexture : public Node {
public:
    /// The size is cut to whole pixels, and is at least one each way.
    static Ref<RenderTexture> create(Size size);
    explicit RenderTexture(Size size);

    /// Draws the node and its children as if the canvas, from its bottom-left corner, were the node's parent. The
    /// placement moves or scales the drawing further. The node need not be in a scene, and may stay in one.
    void paint(Node& node, const Transform& placement = {});
    void clear(Color color = colors::clear);

    Image toImage() const;
    /// See Image::save.
    void save(std::string_view file) const { toImage().save(file); }

    /// Its own space is the canvas's: `sprite().toLocal(touch.location)` is where to paint.
    Sprite& sprite() const { return *sprite_; }
    /// For sprites elsewhere, which may outlive this node: `Sprite::create(canvas->texture())`.
    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
};

} // namespace lantern
