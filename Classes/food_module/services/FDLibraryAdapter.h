// The game's door to the app framework: the design offset, the more-games button, screen events and the store.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace lantern {

class NUVMoreGameButton;

class FDLibraryAdapter {
public:
    static FDLibraryAdapter& getInstance();

    /// Where the bottom-left corner of the 640 x 960 design area lies in the visible area.
    Vec2 getDesignOffset() const;
    /// Not yet placed; a tap opens the more-games view.
    Ref<NUVMoreGameButton> createMoreGameButton() const;
    void showMoreGames() const;
    void sendScreenEvent(std::string_view screenName) const;
    void rateUs() const;
};

inline FDLibraryAdapter& library()
{
    return FDLibraryAdapter::getInstance();
}

/// A point of the design area, in the world.
inline Vec2 at(Vec2 designPoint)
{
    return designPoint + library().getDesignOffset();
}

inline Vec2 at(double x, double y)
{
    return at({x, y});
}

} // namespace lantern
