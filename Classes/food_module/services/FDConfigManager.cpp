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
    move_duration_ = required("move_duration");
    pour_duration_ = required("pour_duration");
    mix_distance_interval_ = required("mix_distance_interval");
    mix_time_interval_ = required("mix_time_interval");
    mix_duration_ = required("mix_duration");
    fade_duration_ = required("fade_duration");
}

} // namespace lantern
