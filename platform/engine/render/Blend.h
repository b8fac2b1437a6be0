// How a picture is combined with what lies under it.
#pragma once

namespace lantern {

enum class Blend {
    normal,
    /// Adds its light, as fire and sparks do.
    additive,
    /// Takes away as much as it would have covered; for canvases.
    erase,
    /// Takes the place of what was there, where it is see-through too.
    replace
};

} // namespace lantern
