// Screen events. This is a children's game: they go to the developer's log and nowhere else.
#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace lantern {

class Analytics {
public:
    static Analytics& getInstance();

    void sendScreenEvent(std::string_view screenName);
    /// For tests to listen in.
    Callback<void(std::string_view screenName)> onScreenEvent;
};

} // namespace lantern
