#include "engine/render/TextureCache.h"

namespace lantern {

TextureCache& textures()
{
    static TextureCache instance;
    return instance;
}

Ref<Texture> TextureCache::get(std::string_view file)
{
    if (const auto known = textures_.find(file); known != textures_.end())
        return known->second;
    std::optional<Image> image = Image::load(file);
    if (!image)
        return nullptr;
    return textures_[std::string(file)] = Texture::create(std::move(*image), std::string(file));
}

void TextureCache::evict(std::string_view file)
{
    textures_.erase(std::string(file));
}

void TextureCache::dropUnused()
{
    // Letting go of a texture for a moment shows whether anything else holds it.
    for (auto& [file, texture] : textures_) {
        const Weak<Texture> watched = texture;
        texture = nullptr;
        texture = watched.get();
    }
    std::erase_if(textures_, [](const auto& entry) { return !entry.second; });
}

} // namespace lantern
