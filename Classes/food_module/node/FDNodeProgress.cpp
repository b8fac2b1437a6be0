/*
 * Fills a bar from a timer that ticks every frame and does nothing while the bar is paused.
 * `setProgressInterval` arms it, `start` lets it run, and each tick either moves the bar and looks
 * for a passed threshold or completes it.
 */
#include "food_module/node/FDNodeProgress.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/ProgressBar.h"
#include "food_module/services/FDConfigManager.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr std::string_view fillTimer = "fill";
constexpr double full = 100;
constexpr double popSeconds = 0.3;

} // namespace

Ref<FDNodeProgress> FDNodeProgress::create(std::string_view backgroundFile, std::string_view barFile)
{
    return make<FDNodeProgress>(backgroundFile, barFile);
}

bool FDNodeProgress::init(std::string_view backgroundFile, std::string_view barFile)
{
    totalDuration_ = 4 * tuning().getPourDuration();
    const Sprite* background = add(Sprite::create(backgroundFile), 1);
    progressBar_ = add(ProgressBar::create(barFile), 2);
    return (backgroundFile.empty() || background->texture()) && (barFile.empty() || progressBar_->texture());
}

void FDNodeProgress::setProgressInterval(std::vector<double> thresholds)
{
    thresholds_ = std::move(thresholds);
    secondsLeft_ = totalDuration_;
    paused_ = true;
    startTimer(fillTimer, everyFrame, [this](double seconds) { timerUpdate(seconds); });
}

double FDNodeProgress::getPercentage() const
{
    return progressBar_->percent();
}

void FDNodeProgress::showSpriteInProgress(std::string_view file, double percent)
{
    Sprite* marker = progressBar_->add(Sprite::create(file), 1);
    marker->setPosition(progressBar_->contentSize().at({percent / full, 0.5}));
    marker->setScale(0);
    marker->run(scaleTo(popSeconds, 1));
}

void FDNodeProgress::timerUpdate(double seconds)
{
    if (paused_)
        return;
    // Ending here also keeps the division below away from zero seconds left.
    if (seconds >= secondsLeft_ - timeTolerance) {
        complete();
        return;
    }
    // Covers the share of the remaining way that the frame has of the remaining time, which keeps
    // the speed even. At 40 percent with 6 seconds left, a frame of 0.5 seconds leads to 45
    // percent with 5.5 left.
    progressBar_->setPercent(blend(getPercentage(), full, seconds / secondsLeft_));
    secondsLeft_ -= seconds;
    reportThreshold();
}

void FDNodeProgress::reportThreshold()
{
    const auto passed = std::ranges::find_if(thresholds_, [this](double mark) { return getPercentage() >= mark; });
    if (passed == thresholds_.end())
        return;
    const double threshold = *passed;
    // Erased before the call, so that each entry is reported once and the callback may set new
    // thresholds.
    thresholds_.erase(passed);
    onProgressReached(threshold);
}

void FDNodeProgress::complete()
{
    progressBar_->setPercent(full);
    // The timer stops before `onProgressDone`, or one started by that callback would be stopped
    // with it.
    stopTimer(fillTimer);
    pause();
    onProgressDone();
}

} // namespace lantern
