// An open PNG or JPEG file, on disk or in memory, whose size and pixels libpng and libjpeg read with their own checks
// and limits. A file is damaged when either library stops or warns, or when its picture is larger than any driver is
// sure to take.
//
// Any thread may use one: it touches only its own file and the picture that it makes, and it logs nothing, since the
// caller is the one who names the file. Its size may be read first, and then its pixels.
#pragma once

#include "engine/render/Image.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

class PictureReader;

class PictureFile {
public:
    /// The longest side of a picture that is read.
    static constexpr int longestSide = 8192;

    /// Nothing when the file cannot be opened.
    static std::optional<PictureFile> open(const std::string& path);
    /// Of bytes that outlive it.
    static std::optional<PictureFile> of(std::string_view bytes);
    /// The pixels of bytes in memory; nothing when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);

    /// From the header alone, which is all that is read; nothing when it is damaged.
    std::optional<Size> readSize();
    /// The whole file from its start; nothing when any of it is damaged.
    std::optional<Image> read();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    explicit PictureFile(std::FILE* file) : file_(file) {}
    /// Looks at the first byte without taking it.
    std::unique_ptr<PictureReader> readerOf();

    std::unique_ptr<std::FILE, Closer> file_;
};

} // namespace lantern
