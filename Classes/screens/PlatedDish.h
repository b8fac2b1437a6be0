// A finished dish as it lies on the slanted plate, for the serve-or-eat choice and the serving.
#pragma once

#include "engine/render/Sprite.h"

namespace lantern {

constexpr std::string_view servingPlatePicture = "res/fry rice/24-26/plate2_1.png";
constexpr std::string_view fortuneCookiePicture = "res/fortune cookie_cut/9/cookie.png";

/// A fried dish was saved from above and is squeezed to the plate's slant; the cookie is drawn at that slant already.
Ref<Sprite> createPlatedDish(std::string_view file);

} // namespace lantern
