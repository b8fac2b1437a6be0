// The bar of the stirring and cooking steps. It fills from the left in a set time, but only while it is let run, and
// reports each threshold that it passes and its end. Its position is the centre of its pictures.
#pragma once

#include "food_module/node/FDNodeBase.h"

namespace lantern {

class ProgressBar;

class FDNodeProgress : public FDNodeBase {
public:
    /// Null when a picture cannot be loaded; an empty name asks for none.
    static Ref<FDNodeProgress> create(std::string_view backgroundFile, std::string_view barFile);
    bool init(std::string_view backgroundFile, std::string_view barFile);

    /// Receives the threshold's percent; at most one fires in a frame.
    Callback<void(double)> onProgressReached;
    Callback<> onProgressDone;

    /// Four pour durations until it is set, which must be before `setProgressInterval`.
    virtual double getTotalDuration() const { return totalDuration_; }
    virtual void setTotalDuration(double seconds) { totalDuration_ = seconds; }
    /// Arms the bar with its thresholds, in percent. It stays held until `start`.
    void setProgressInterval(std::vector<double> thresholds);
    void start() { paused_ = false; }
    /// Also what happens when the bar leaves the scene.
    virtual void pause() { paused_ = true; }
    double getPercentage() const;
    /// Pops a marker onto the bar.
    void showSpriteInProgress(std::string_view file, double percent);

protected:
    void onExit() override { pause(); }

private:
    using FDNodeBase::init;

    void timerUpdate(double seconds);
    void reportThreshold();
    void complete();

    Ref<ProgressBar> progressBar_;
    std::vector<double> thresholds_;
    double totalDuration_ = 0;
    double secondsLeft_ = 0;
    bool paused_ = true;
};

} // namespace lantern
