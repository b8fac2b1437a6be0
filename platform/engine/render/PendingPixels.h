// The pixels of one picture file on their way from a worker of the `Decoder`. A texture holds it until it takes them;
// the decoder's queue only watches it, and a worker holds it while it decodes.
#pragma once

#include "engine/render/Decoder.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace lantern {

class PendingPixels {
public:
    PendingPixels(Decoder& decoder, Decoder::Read read, Size expected);

    bool isDone() const;
    /// Decodes them here if no worker has begun, or else waits for the worker; never for any other picture. Nothing
    /// for a damaged file. Only once.
    std::optional<TexturePixels> take();
    /// After `take` gave nothing: the one error, naming the file.
    void reportFailure(std::string_view file) const;

private:
    friend class Decoder;
    enum class Stage { queued, decoding, done };

    /// Outside the lock: only the one who moved the stage on to decoding runs it.
    void decode();

    Decoder& decoder_;
    Decoder::Read read_;
    Size expected_;
    /// Guarded by the decoder's mutex.
    Stage stage_ = Stage::queued;
    std::optional<TexturePixels> pixels_;
    /// What was thrown while they were decoded.
    std::string failure_;
};

} // namespace lantern
