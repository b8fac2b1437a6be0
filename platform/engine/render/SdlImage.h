// Takes over a surface that one of SDL's libraries has made.
#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace lantern {

/// Frees the surface. Nothing for a null one, or one whose pixels cannot be converted.
std::optional<Image> imageFromSurface(SDL_Surface* surface);

} // namespace lantern
