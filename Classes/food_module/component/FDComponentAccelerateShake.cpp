/*
 * Readings and a timer share the work: `accelerate` notes whether the latest reading was calm and
 * begins a shake on a strong one, while `timeUpdate` adds up the calm time and ends it.
 */
#include "food_module/component/FDComponentAccelerateShake.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double tickSeconds = 0.1;
constexpr double strongestCalmReading = 2;
constexpr double calmDownSeconds = 0.3;

} // namespace

Ref<FDComponentAccelerateShake> FDComponentAccelerateShake::create()
{
    return make<FDComponentAccelerateShake>();
}

FDComponentAccelerateShake::FDComponentAccelerateShake()
{
    setName(componentName);
    timer_.start(tickSeconds, [this](double seconds) { timeUpdate(seconds); });
}

void FDComponentAccelerateShake::setEnabled(bool enabled)
{
    FDComponentAccelerateBase::setEnabled(enabled);
    if (!enabled)
        isShaking_ = false;
}

void FDComponentAccelerateShake::accelerate(const Acceleration& acceleration)
{
    const auto [x, y, z] = acceleration;
    // One axis beyond the limit in either direction is enough: (0, -2.5, 0) is a shake, (1.9, 1.9,
    // 1.9) is not.
    isCalm_ = std::max({std::abs(x), std::abs(y), std::abs(z)}) <= strongestCalmReading;
    if (isCalm_)
        return;
    // Strong readings restart the count, so jerks 0.1 seconds apart belong to one shake and report
    // one beginning.
    calmTime_ = 0;
    if (!std::exchange(isShaking_, true))
        onShakeBegan();
}

void FDComponentAccelerateShake::timeUpdate(double seconds)
{
    if (!isShaking_ || !isCalm_ || !owner())
        return;
    calmTime_ += seconds;
    if (calmTime_ > calmDownSeconds) {
        isShaking_ = false;
        onShakeEnded();
    }
}

} // namespace lantern
