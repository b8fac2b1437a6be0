// The pixels of one picture file on their way from a worker of the `Decoder`. A texture holds it until it takes them.
#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace lantern {

class Decoder;

class PendingPixels {
public:
    PendingPixels(Decoder& decoder, std::string bytes, Size expected);

    bool isDone() const;
    /// Decodes them here if no worker has begun, or else helps the workers until they are done. Nothing for a damaged
    /// file. Only once.
    std::optional<TexturePixels> take();

private:
    friend class Decoder;
    enum class Stage { queued, decoding, done };

    /// Outside the lock: only the one who moved the stage on to decoding runs it.
    void decode();

    Decoder& decoder_;
    std::string bytes_;
    Size expected_;
    /// Guarded by the decoder's mutex.
    Stage stage_ = Stage::queued;
    std::optional<TexturePixels> pixels_;
};

} // namespace lantern
