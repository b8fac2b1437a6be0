// Keeps one texture for each picture file in use. There is one, reached through `textures()`.
//
// A picture's size comes from its file's header at once; its pixels are decoded by the cache's workers from the moment
// it is asked for, and whatever needs them waits for them (see Texture).
#pragma once

#include "engine/render/Decoder.h"
#include "engine/render/Texture.h"

#include <map>

namespace lantern {

class TextureCache {
public:
    /// Null, with an error naming the file, when it is missing or plainly damaged. One whose damage only its decoding
    /// shows reports it when its pixels come in, and stays clear.
    Ref<Texture> get(std::string_view file);
    /// The next `get` reads the file again. Nodes that show the old picture keep it.
    void evict(std::string_view file);
    /// Frees the textures that nothing else holds.
    void dropUnused();
    std::size_t count() const { return textures_.size(); }
    /// Takes in the pixels that the workers have finished, so that damaged files are reported soon. Once a frame.
    void receiveDecoded();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::vector<Weak<Texture>> pending_;
    // Last, so that the workers stop before anything that they might still be decoding for is gone.
    Decoder decoder_;
};

TextureCache& textures();

} // namespace lantern
