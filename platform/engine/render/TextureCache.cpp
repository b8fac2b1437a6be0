#include "engine/render/TextureCache.h"

#include "engine/files/Files.h"

namespace lantern {

TextureCache& textures()
{
    static TextureCache instance;
    return instance;
}

Ref<Texture> TextureCache::get(std::string_view file)
{
    if (const auto known = textures_.find(file); known != textures_.end()) {
        unclaimed_.erase(known->first);
        return known->second;
    }
    std::optional<std::string> bytes = files().read(file);
    if (!bytes)
        return nullptr;
    const std::optional<Size> size = Image::measure(*bytes);
    if (!size) {
        Image::reportDamaged(file);
        return nullptr;
    }
    auto texture = make<Texture>(*size, decoder_.start(std::move(*bytes), *size), std::string(file));
    pending_.emplace_back(texture);
    return textures_[std::string(file)] = texture;
}

void TextureCache::evict(std::string_view file)
{
    textures_.erase(std::string(file));
    unclaimed_.erase(std::string(file));
}

void TextureCache::keep(std::string_view file, Ref<Texture> texture)
{
    textures_.insert_or_assign(std::string(file), std::move(texture));
    unclaimed_.emplace(file);
}

void TextureCache::dropUnused()
{
    // Letting go of a texture for a moment shows whether anything else holds it.
    for (auto& [file, texture] : textures_) {
        if (unclaimed_.contains(file))
            continue;
        const Weak<Texture> watched = texture;
        texture = nullptr;
        texture = watched.get();
    }
    std::erase_if(textures_, [](const auto& entry) { return !entry.second; });
}

void TextureCache::receiveDecoded()
{
    std::erase_if(pending_, [](const Weak<Texture>& texture) {
        if (!texture)
            return true;
        if (!texture->isReady())
            return false;
        texture->inked();
        return true;
    });
}

} // namespace lantern
