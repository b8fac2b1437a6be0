/*
 * Keeps pixels in one row-by-row array and carries them to and from files. Loading reads the bytes
 * and has PictureFile decode them; saving puts a texture in the cache first and leaves the
 * encoding to a later write. Access by column and row is bounds-checked, so reading outside gives
 * clear and writing there does nothing.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"

#include <png.h>

#include <algorithm>
#include <new>

namespace lantern {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to the codecs and the driver as they are");

/// Says nothing when it fails, since it may run on a worker thread.
std::optional<std::string> encodePng(const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the encoded size; the write replaces it with the real one, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace

// Negative sides become 0, which gives an empty picture. The count is widened before multiplying
// so that it cannot overflow an int.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{
}

std::optional<Image> Image::load(std::string_view file)
{
    const std::optional<std::string> bytes = files().read(file);
    if (!bytes)
        return std::nullopt;
    try {
        std::optional<Image> image = PictureFile::decode(std::string_view(*bytes));
        if (!image)
            reportDamaged(file);
        return image;
    } catch (const std::bad_alloc& error) {
        // Running out of memory while decoding costs only this picture.
        reportDamaged(file, error.what());
        return std::nullopt;
    }
}

void Image::reportDamaged(std::string_view file, std::string_view cause)
{
    if (cause.empty())
        logError("The picture {} is damaged", file);
    else
        logError("The picture {} cannot be decoded: {}", file, cause);
}

Color Image::at(int column, int row) const
{
    return contains(column, row) ? pixels_[offsetOf(column, row)] : colors::clear;
}

Color Image::colorAt(Vec2 point) const
{
    if (!Rect{{}, size()}.contains(point))
        return colors::clear;
    // Turns the y axis over: in a picture 10 high, y = 0.5 is row 9 and y = 9.5 is row 0.
    return at(static_cast<int>(point.x), height_ - 1 - static_cast<int>(point.y));
}

void Image::set(int column, int row, Color color)
{
    if (contains(column, row))
        pixels_[offsetOf(column, row)] = color;
}

std::string Image::toPng() const
{
    std::optional<std::string> bytes = encodePng(*this);
    if (!bytes) {
        logError("A picture of {} x {} pixels cannot be encoded", width_, height_);
        return {};
    }
    return std::move(*bytes);
}

void Image::save(std::string_view file) const
{
    const std::string path = files().writablePath(file);
    textures().keep(path, Texture::create(*this, path));
    // The closure holds its own copy of the picture, so this one may change or go before the file
    // is written.
    files().writeLater(file, [picture = *this] { return encodePng(picture); });
}

} // namespace lantern
