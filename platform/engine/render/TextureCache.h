// Keeps one texture for each picture file in use. There is one, reached through `textures()`.
//
// A picture's size comes at once from its file's header, which for an asset is all that the main thread reads of it; a
// file that the game writes is read whole first, since it may still be on its way. A worker of the cache reads the rest
// and decodes the pixels from the moment the picture is asked for; whatever needs them waits for them (see Texture).
#pragma once

#include "engine/render/Decoder.h"
#include "engine/render/Texture.h"

#include <map>
#include <set>

namespace lantern {

class TextureCache {
public:
    /// Null, with an error naming the file, when it is missing or its header is damaged. One whose damage only its
    /// decoding shows reports it when its pixels come in, and stays clear.
    Ref<Texture> get(std::string_view file);
    /// The next `get` reads the file again. Nodes that show the old picture keep it.
    void evict(std::string_view file);
    /// For a picture that was just written to the file: `get` gives it without reading the file. Since the screen that
    /// shows it may be built after a scene change, it is kept, held or not, until `get` has given it once. Nodes that
    /// show the old picture keep it.
    void keep(std::string_view file, Ref<Texture> texture);
    /// Frees the textures that nothing else holds, but those kept that `get` has not given yet.
    void dropUnused();
    /// From now on those kept go like the others. For the end of the game.
    void stopKeeping() { unclaimed_.clear(); }
    std::size_t count() const { return textures_.size(); }
    /// Takes in the pixels that the workers have finished, so that damaged files are reported soon. Once a frame.
    void receiveDecoded();

private:
    Ref<Texture> readFromDisk(std::string_view file, const std::string& path);
    /// For a file that the game writes, and that may still be on its way.
    Ref<Texture> readThroughFiles(std::string_view file);
    Ref<Texture> startDecoding(std::string_view file, Size size, Decoder::Read read);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::vector<Weak<Texture>> pending_;
    std::set<std::string, std::less<>> unclaimed_;
    // Last, so that the workers stop before anything that they might still be decoding for is gone.
    Decoder decoder_;
};

TextureCache& textures();

} // namespace lantern
