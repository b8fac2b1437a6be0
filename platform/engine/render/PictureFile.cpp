#include "engine/render/PictureFile.h"

#include "engine/render/PictureReader.h"

namespace lantern {

std::optional<PictureFile> PictureFile::open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    return PictureFile(file);
}

std::optional<PictureFile> PictureFile::of(std::string_view bytes)
{
    // Read only: the stream never writes to the bytes that it is given.
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!file)
        return std::nullopt;
    return PictureFile(file);
}

std::optional<Image> PictureFile::decode(std::string_view bytes)
{
    std::optional<PictureFile> picture = of(bytes);
    return picture ? picture->read() : std::nullopt;
}

std::optional<Size> PictureFile::readSize()
{
    const std::unique_ptr<PictureReader> reader = readerOf();
    if (!reader->readHeader())
        return std::nullopt;
    return reader->size();
}

std::optional<Image> PictureFile::read()
{
    std::rewind(file_.get());
    const std::unique_ptr<PictureReader> reader = readerOf();
    if (!reader->readHeader())
        return std::nullopt;
    return reader->readPixels();
}

std::unique_ptr<PictureReader> PictureFile::readerOf()
{
    // A JPEG file begins with the byte FF and a PNG file with 89; libpng checks the rest of its signature itself.
    constexpr int jpegStart = 0xff;
    const int first = std::getc(file_.get());
    std::ungetc(first, file_.get());
    return first == jpegStart ? PictureReader::jpeg(file_.get()) : PictureReader::png(file_.get());
}

} // namespace lantern
