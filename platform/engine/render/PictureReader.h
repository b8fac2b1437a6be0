// Reads one PNG or JPEG file through its library: libpng or libjpeg. Each reader checks what its library lets it
// check before anything is allocated for the pixels, and takes any error or warning of the library's as damage. A
// `PictureFile` makes one for each reading, on whichever thread reads; it touches only its own file and the picture
// that it is handed.
#pragma once

#include "engine/render/Image.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace lantern {

class PictureReader {
public:
    static std::unique_ptr<PictureReader> png(std::FILE* file);
    static std::unique_ptr<PictureReader> jpeg(std::FILE* file);

    virtual ~PictureReader() = default;
    /// Reads as far as the first pixels and no further; false when the file is damaged or the picture is too large.
    virtual bool readHeader() = 0;
    /// Once the header is read.
    virtual Size size() const = 0;
    /// To the end of the file's picture; nothing when any of it is damaged. The picture is allocated only once the
    /// library has found nothing wrong with what comes before the pixels.
    virtual std::optional<Image> readPixels() = 0;
};

} // namespace lantern
