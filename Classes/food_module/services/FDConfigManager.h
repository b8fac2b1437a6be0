// The six values that set the pace of every dish, read once from "config/fdConfig.plist" when the first is asked for.
// Durations are seconds.
#pragma once

#include <string_view>

namespace lantern {

class FDConfigManager {
public:
    static FDConfigManager& getInstance();
    /// Stops the game, naming what is missing, unless the file holds all six values.
    explicit FDConfigManager(std::string_view file);

    /// A prop's slide into or out of the visible area.
    double getMoveDuration() const { return moveDuration_; }
    void setMoveDuration(double seconds) { moveDuration_ = seconds; }
    double getPourDuration() const { return pourDuration_; }
    void setPourDuration(double seconds) { pourDuration_ = seconds; }
    /// The finger's travel, in points, that completes one stage of a stir counted by distance.
    double getMixDistanceInterval() const { return mixDistanceInterval_; }
    void setMixDistanceInterval(double points) { mixDistanceInterval_ = points; }
    /// One stage of a stir counted by time.
    double getMixTimeInterval() const { return mixTimeInterval_; }
    void setMixTimeInterval(double seconds) { mixTimeInterval_ = seconds; }
    /// A timed stage without stirring: shaking, sieving, baking, boiling.
    double getMixDuration() const { return mixDuration_; }
    void setMixDuration(double seconds) { mixDuration_ = seconds; }
    double getFadeDuration() const { return fadeDuration_; }
    void setFadeDuration(double seconds) { fadeDuration_ = seconds; }

private:
    double moveDuration_ = 0;
    double pourDuration_ = 0;
    double mixDistanceInterval_ = 0;
    double mixTimeInterval_ = 0;
    double mixDuration_ = 0;
    double fadeDuration_ = 0;
};

inline FDConfigManager& tuning()
{
    return FDConfigManager::getInstance();
}

} // namespace lantern
