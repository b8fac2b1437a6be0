#include "playtest/Tuning.h"

#include "food_module/services/FDConfigManager.h"

#include <algorithm>

namespace lantern {
namespace {

struct Value {
    std::string_view key;
    void (*set)(double);
};

constexpr Value values[] = {
    {"move_duration", [](double value) { tuning().setMoveDuration(value); }},
    {"pour_duration", [](double value) { tuning().setPourDuration(value); }},
    {"mix_distance_interval", [](double value) { tuning().setMixDistanceInterval(value); }},
    {"mix_time_interval", [](double value) { tuning().setMixTimeInterval(value); }},
    {"mix_duration", [](double value) { tuning().setMixDuration(value); }},
    {"fade_duration", [](double value) { tuning().setFadeDuration(value); }},
};

} // namespace

const std::vector<std::string>& tuningKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const Value& value : values)
            all.emplace_back(value.key);
        return all;
    }();
    return keys;
}

void retune(const std::string& key, double value)
{
    std::ranges::find(values, key, &Value::key)->set(value);
}

} // namespace lantern
