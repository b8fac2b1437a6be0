// Keeps one texture for each picture file in use. There is one, reached through `textures()`.
#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace lantern {

class TextureCache {
public:
    /// Null, with an error naming the file, when it is missing or damaged.
    Ref<Texture> get(std::string_view file);
    /// The next `get` reads the file again. Nodes that show the old picture keep it.
    void evict(std::string_view file);
    /// Frees the textures that nothing else holds.
    void dropUnused();
    std::size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textures();

} // namespace lantern
