/*
 * Keeps a canvas texture and a child sprite that shows it; painting, clearing and reading all go
 * through the one renderer to that texture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace lantern {

Ref<RenderTexture> RenderTexture::create(Size size)
{
    return make<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size)
    : texture_(Texture::canvas(static_cast<int>(size.width), static_cast<int>(size.height))),
      sprite_(Sprite::create(texture_))
{
    setCascadeOpacity(true);
    addChild(sprite_);
}

void RenderTexture::paint(Node& node, const Transform& placement)
{
    // The visit starts from the placement and plain white, not from the state of any parent the
    // node has.
    renderer().drawInto(*texture_, [&] { node.visit(renderer(), {placement, colors::white}); });
}

void RenderTexture::clear(Color color)
{
    renderer().clear(*texture_, color);
}

Image RenderTexture::toImage() const
{
    return renderer().read(*texture_);
}

} // namespace lantern
