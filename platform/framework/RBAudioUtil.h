// The framework's way to play a sound file, for props that know nothing of the game's sound table.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <string_view>

namespace lantern {

class RBAudioUtil {
public:
    static RBAudioUtil& getInstance();

    EffectId playEffect(std::string_view file, bool loop = false);
};

} // namespace lantern
