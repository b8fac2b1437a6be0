// The six values that set the pace of every dish, read once from "config/fdConfig.plist" when the first is asked for.
// Durations are seconds.
#pragma once

#include <span>
#include <string_view>

namespace lantern {

class FDConfigManager {
public:
    /// A key of the file, and the setter of its value.
    struct Key {
        std::string_view name;
        void (FDConfigManager::*set)(double);
    };

    static FDConfigManager& getInstance();
    /// The six, in the file's order.
    static std::span<const Key> keys();
    /// Stops the game, naming what is missing, unless the file holds all six values.
    explicit FDConfigManager(std::string_view file);
    virtual ~FDConfigManager() = default;

    /// A prop's slide into or out of the visible area.
    virtual double getMoveDuration() const { return move_duration_; }
    virtual void setMoveDuration(double seconds) { move_duration_ = seconds; }
    virtual double getPourDuration() const { return pour_duration_; }
    virtual void setPourDuration(double seconds) { pour_duration_ = seconds; }
    /// The finger's travel, in points, that completes one stage of a stir counted by distance.
    virtual double getMixDistanceInterval() const { return mix_distance_interval_; }
    virtual void setMixDistanceInterval(double points) { mix_distance_interval_ = points; }
    /// One stage of a stir counted by time.
    virtual double getMixTimeInterval() const { return mix_time_interval_; }
    virtual void setMixTimeInterval(double seconds) { mix_time_interval_ = seconds; }
    /// A timed stage without stirring: shaking, sieving, baking, boiling.
    virtual double getMixDuration() const { return mix_duration_; }
    virtual void setMixDuration(double seconds) { mix_duration_ = seconds; }
    virtual double getFadeDuration() const { return fade_duration_; }
    virtual void setFadeDuration(double seconds) { fade_duration_ = seconds; }

private:
    // Each is named after its key in the file.
    double move_duration_ = 0;
    double pour_duration_ = 0;
    double mix_distance_interval_ = 0;
    double mix_time_interval_ = 0;
    double mix_duration_ = 0;
    double fade_duration_ = 0;
};

inline FDConfigManager& tuning()
{
    return FDConfigManager::getInstance();
}

} // namespace lantern
