// A picture that the renderer can draw. It goes to the graphics driver when it is first drawn, so textures, and with
// them sprites, work without one. Transparent margins are neither stored nor drawn, and what an opaque part of it
// covers is not drawn either.
//
// A texture from a file knows its size at once and may still be waiting for its pixels, which the texture cache's
// workers decode; whatever needs them (its ink, its opacity, its opaque part, its storage) waits for them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace lantern {

class GlTexture;
class PendingPixels;

/// What a picture becomes before it goes to the driver: the part that holds its ink, premultiplied.
struct TexturePixels {
    Image pixels;
    Rect inked;
    bool opaque = false;
    /// In the whole picture.
    Rect solid;
};

class Texture : public Object {
public:
    static Ref<Texture> create(Image image, std::string file = {});
    /// Of a picture that is not empty. Any thread may call it.
    static TexturePixels prepare(Image image);
    /// A clear texture that can be drawn into.
    static Ref<Texture> canvas(int width, int height);
    Texture(Size size, Rect inked, bool opaque, std::shared_ptr<GlTexture> storage, std::string file, Rect solid = {});
    /// Its pixels come later. If they never do, the file is reported as damaged and the texture stays clear.
    Texture(Size size, std::shared_ptr<PendingPixels> pixels, std::string file);

    /// The name that it was loaded by; empty for a picture that came from no file.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    /// The part outside which everything is clear, in pixels from the top-left corner.
    const Rect& inked() const { return settled().inked_; }
    bool isOpaque() const { return settled().opaque_; }
    /// A large upright rectangle of opaque pixels, in pixels from the top-left corner; empty if there is none.
    const Rect& solid() const { return settled().solid_; }
    const std::shared_ptr<GlTexture>& storage() const { return settled().storage_; }
    /// Whether its pixels are here, or can be taken without waiting.
    bool isReady() const;

private:
    const Texture& settled() const
    {
        if (pending_)
            receive();
        return *this;
    }
    void receive() const;

    Size size_;
    // Until the pixels come, only the main thread's first need of them fills these in.
    mutable Rect inked_;
    mutable bool opaque_ = false;
    mutable Rect solid_;
    mutable std::shared_ptr<GlTexture> storage_;
    mutable std::shared_ptr<PendingPixels> pending_;
    std::string file_;
};

} // namespace lantern
