/*
 * Fills the tuned values through a table that pairs each key with its setter. The constructor
 * walks that table over the parsed file, so a new value needs a row here and a larger array size,
 * besides its field and accessors.
 */
#include "food_module/services/FDConfigManager.h"

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"

#include <array>

namespace lantern {

std::span<const FDConfigManager::Key> FDConfigManager::keys()
{
    static constexpr std::array<Key, 6> all{{
        {"move_duration", &FDConfigManager::setMoveDuration},
        {"pour_duration", &FDConfigManager::setPourDuration},
        {"mix_distance_interval", &FDConfigManager::setMixDistanceInterval},
        {"mix_time_interval", &FDConfigManager::setMixTimeInterval},
        {"mix_duration", &FDConfigManager::setMixDuration},
        {"fade_duration", &FDConfigManager::setFadeDuration},
    }};
    return all;
}

FDConfigManager& FDConfigManager::getInstance()
{
    static FDConfigManager instance("config/fdConfig.plist");
    return instance;
}

FDConfigManager::FDConfigManager(std::string_view file)
{
    const ValueMap values = readValueMap(file);
    for (const Key& key : keys()) {
        const Value& value = valueAt(values, key.name);
        // A zero or negative number passes; only a key that is missing or holds something other
        // than a number stops the game.
        if (!value.isNumber())
            stopWithError(fmt::format("{} gives no number for \"{}\"", file, key.name));
        (this->*key.set)(value.asDouble());
    }
}

} // namespace lantern
