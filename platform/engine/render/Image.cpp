#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/SdlImage.h"
#include "engine/render/TextureCache.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

namespace lantern {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to the codecs and the driver as they are");

/// No driver is sure to take more, and a damaged header must not be able to ask for all the memory.
constexpr unsigned longestSide = 8192;

/// libpng's own reader writes straight into the image, and keeps its complaints off standard error.
std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    if (std::max(png.width, png.height) > longestSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    // The decoder would quietly fill the rest of a truncated picture with grey.
    constexpr std::string_view endMarker = "\xff\xd9";
    if (bytes.rfind(endMarker) == std::string_view::npos)
        return std::nullopt;
    return imageFromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

} // namespace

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
    constexpr std::string_view jpegMarker = "\xff\xd8";
    std::optional<Image> image = bytes->starts_with(jpegMarker) ? decodeJpeg(*bytes) : decodePng(*bytes);
    if (!image)
        logError("The picture {} is damaged", file);
    return image;
}

Color Image::at(int column, int row) const
{
    return contains(column, row) ? pixels_[offsetOf(column, row)] : colors::clear;
}

Color Image::colorAt(Vec2 point) const
{
    if (!Rect{{}, size()}.contains(point))
        return colors::clear;
    return at(static_cast<int>(point.x), height_ - 1 - static_cast<int>(point.y));
}

void Image::set(int column, int row, Color color)
{
    if (contains(column, row))
        pixels_[offsetOf(column, row)] = color;
}

std::string Image::toPng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        logError("A picture of {} x {} pixels cannot be encoded: {}", width_, height_, png.message);
        return {};
    }
    return bytes.substr(0, size);
}

void Image::save(std::string_view file) const
{
    std::string bytes = toPng();
    if (bytes.empty())
        return;
    files().write(file, std::move(bytes));
    textures().evict(files().writablePath(file));
}

} // namespace lantern
