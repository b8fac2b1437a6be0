#include "food_module/services/FDConfigManager.h"

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"

namespace lantern {

FDConfigManager& FDConfigManager::getInstance()
{
    static FDConfigManager instance("config/fdConfig.plist");
    return instance;
}

FDConfigManager::FDConfigManager(std::string_view file)
{
    const ValueMap values = readValueMap(file);
    const auto required = [&](std::string_view key) {
        const Value& value = valueAt(values, key);
        if (!value.isNumber())
            stopWithError(fmt::format("{} gives no number for \"{}\"", file, key));
        return value.asDouble();
    };
    moveDuration_ = required("move_duration");
    pourDuration_ = required("pour_duration");
    mixDistanceInterval_ = required("mix_distance_interval");
    mixTimeInterval_ = required("mix_time_interval");
    mixDuration_ = required("mix_duration");
    fadeDuration_ = required("fade_duration");
}

} // namespace lantern
