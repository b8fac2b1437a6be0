#include "food_module/component/FDComponentAccelerateRotate.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double degreesPerG = 90;

} // namespace

Ref<FDComponentAccelerateRotate> FDComponentAccelerateRotate::create(double targetAngle)
{
    return make<FDComponentAccelerateRotate>(targetAngle);
}

FDComponentAccelerateRotate::FDComponentAccelerateRotate(double targetAngle) : targetAngle_(targetAngle)
{
    setName(componentName);
}

void FDComponentAccelerateRotate::onAttach()
{
    FDComponentAccelerateBase::onAttach();
    startAngle_ = owner()->rotation();
}

void FDComponentAccelerateRotate::accelerate(const Acceleration& acceleration)
{
    logDebug("acceleration x: {:f}", acceleration.x);
    const auto [minAngle, maxAngle] = std::minmax(startAngle_, targetAngle_);
    const double angle = std::clamp(startAngle_ + acceleration.x * degreesPerG, minAngle, maxAngle);
    if (std::abs(std::abs(angle) - std::abs(targetAngle_)) > deviationAngle_) {
        owner()->setRotation(angle);
        return;
    }
    owner()->setRotation(targetAngle_);
    onTiltDone();
    setEnabled(false);
}

} // namespace lantern
