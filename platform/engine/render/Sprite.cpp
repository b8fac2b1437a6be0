/*
 * Shows a texture or a part of it. A new picture, by name or by texture, passes through
 * `setTexture` and then `setTextureRect`, which keeps the node's size equal to the part shown.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace lantern {

Ref<Sprite> Sprite::create(std::string_view file)
{
    auto sprite = make<Sprite>();
    sprite->setPicture(file);
    return sprite;
}

Ref<Sprite> Sprite::create(const Ref<Texture>& texture)
{
    auto sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite::Sprite()
{
    setAnchor({0.5, 0.5});
}

void Sprite::setPicture(std::string_view file)
{
    // Copied first, since `file` may view `file_` itself, which `setTexture` overwrites.
    std::string name(file);
    setTexture(name.empty() ? nullptr : textures().get(name));
    // Set last, so that the name asked for replaces the one `setTexture` took from the texture.
    file_ = std::move(name);
}

void Sprite::setTexture(const Ref<Texture>& texture)
{
    texture_ = texture;
    file_ = texture_ ? texture_->file() : "";
    setTextureRect({{}, texture_ ? texture_->size() : Size{}});
}

void Sprite::setTextureRect(const Rect& part)
{
    part_ = part;
    setContentSize(part.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    if (!texture_)
        return;
    renderer.drawPicture(*texture_, part_, {{}, part_.size}, state);
}

} // namespace lantern
