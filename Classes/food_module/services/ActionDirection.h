// A side of the visible area, or of a picture. The process plists give it by its number.
#pragma once

namespace lantern {

enum class ActionDirection { top = 1, bottom = 2, left = 3, right = 4 };

} // namespace lantern
