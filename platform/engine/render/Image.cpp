#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

// After <cstdio>, which it needs.
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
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

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegMarker = "\xff\xd8";

bool hasJpegEnd(std::string_view bytes)
{
    // The decoder would quietly fill the rest of a truncated picture with grey.
    constexpr std::string_view endMarker = "\xff\xd9";
    return bytes.rfind(endMarker) != std::string_view::npos;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

/// libjpeg leaves by a long jump when the picture is damaged, so this frame holds nothing that needs destroying.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes, Image& image)
{
    if (setjmp(errors.escape))
        return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    if (std::max(jpeg.output_width, jpeg.output_height) > longestSide)
        return false;
    image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(image.row(static_cast<int>(jpeg.output_scanline)).data());
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    if (!hasJpegEnd(bytes))
        return std::nullopt;
    JpegErrors errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
    };
    // Warnings are not worth a line of the log; a picture that cannot be shown gets its error from the caller.
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
    Image image;
    const bool isWhole = readJpeg(jpeg, errors, bytes, image);
    jpeg_destroy_decompress(&jpeg);
    if (!isWhole)
        return std::nullopt;
    return image;
}

/// Big-endian, as both formats store their numbers.
std::size_t numberAt(std::string_view bytes, std::size_t at, int length)
{
    std::size_t number = 0;
    for (int i = 0; i < length; ++i)
        number = number << 8U | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

std::optional<Size> checkedSize(std::size_t width, std::size_t height)
{
    if (width == 0 || height == 0 || std::max(width, height) > longestSide)
        return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

/// The header comes first; the chunks are walked to the last, so that a truncated file is known at once.
std::optional<Size> measurePng(std::string_view bytes)
{
    constexpr std::size_t headerEnd = 24;
    if (!bytes.starts_with(pngSignature) || bytes.size() < headerEnd || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    for (std::size_t at = pngSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t next = at + 12 + numberAt(bytes, at, 4);
        if (next > bytes.size())
            return std::nullopt;
        if (bytes.substr(at + 4, 4) == "IEND")
            return checkedSize(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
        at = next;
    }
    return std::nullopt;
}

/// The size stands in the frame's header, which comes before the first scan.
std::optional<Size> measureJpeg(std::string_view bytes)
{
    if (!hasJpegEnd(bytes))
        return std::nullopt;
    constexpr unsigned fill = 0xff;
    constexpr unsigned firstScan = 0xda;
    const auto isFrameHeader = [](unsigned marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    };
    const auto standsAlone = [](unsigned marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8); };
    for (std::size_t at = jpegMarker.size(); at + 4 <= bytes.size();) {
        if (numberAt(bytes, at, 1) != fill)
            return std::nullopt;
        const std::size_t marker = numberAt(bytes, at + 1, 1);
        if (marker == fill || standsAlone(marker)) {
            at += marker == fill ? 1 : 2;
        } else if (isFrameHeader(marker)) {
            if (at + 9 > bytes.size())
                return std::nullopt;
            return checkedSize(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
        } else if (marker == firstScan) {
            return std::nullopt;
        } else {
            at += 2 + numberAt(bytes, at + 2, 2);
        }
    }
    return std::nullopt;
}

/// Says nothing when it fails, since it may run on a worker thread.
std::optional<std::string> encodePng(const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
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
    std::optional<Image> image = decode(*bytes);
    if (!image)
        reportDamaged(file);
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    return bytes.starts_with(jpegMarker) ? decodeJpeg(bytes) : decodePng(bytes);
}

std::optional<Size> Image::measure(std::string_view bytes)
{
    return bytes.starts_with(jpegMarker) ? measureJpeg(bytes) : measurePng(bytes);
}

void Image::reportDamaged(std::string_view file)
{
    logError("The picture {} is damaged", file);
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
    files().writeLater(file, [picture = *this] { return encodePng(picture); });
}

} // namespace lantern
