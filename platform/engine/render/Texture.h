// A picture that the renderer can draw. It goes to the graphics driver when it is first drawn, so textures, and with
// them sprites, work without one. Transparent margins are neither stored nor drawn.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace lantern {

class GlTexture;

class Texture : public Object {
public:
    static Ref<Texture> create(Image image, std::string file = {});
    /// A clear texture that can be drawn into.
    static Ref<Texture> canvas(int width, int height);
    Texture(Size size, Rect inked, bool opaque, std::shared_ptr<GlTexture> storage, std::string file);

    /// The name that it was loaded by; empty for a picture that came from no file.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    /// The part outside which everything is clear, in pixels from the top-left corner.
    const Rect& inked() const { return inked_; }
    bool isOpaque() const { return opaque_; }
    const std::shared_ptr<GlTexture>& storage() const { return storage_; }

private:
    Size size_;
    Rect inked_;
    bool opaque_;
    std::shared_ptr<GlTexture> storage_;
    std::string file_;
};

} // namespace lantern
