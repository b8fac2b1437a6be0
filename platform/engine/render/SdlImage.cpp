/*
 * Turns an SDL surface into an image of four bytes a pixel, converting it first if its format
 * differs.
 */
#include "engine/render/SdlImage.h"

#include <SDL_surface.h>

#include <cstring>
#include <memory>

namespace lantern {

std::optional<Image> imageFromSurface(SDL_Surface* surface)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(surface, SDL_FreeSurface);
    // The conversion reads the old surface before `reset` frees it; if it fails, the old one is
    // still freed and the result is nothing.
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32)
        source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!source)
        return std::nullopt;

    Image image(source->w, source->h);
    const auto* line = static_cast<const std::byte*>(source->pixels);
    // Lines may be padded, so the source steps by its pitch while only the image's row is copied.
    for (int row = 0; row < source->h; ++row, line += source->pitch)
        std::memcpy(image.row(row).data(), line, image.row(row).size_bytes());
    return image;
}

} // namespace lantern
