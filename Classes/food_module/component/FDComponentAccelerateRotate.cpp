/*
 * Maps the sideways reading to an angle measured from the rotation found at attachment, and clamps
 * it between that start and the target. Reaching the target snaps the owner onto it, fires
 * `onTiltDone` and stops the listening.
 */
#include "food_module/component/FDComponentAccelerateRotate.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>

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
    std::tie(minAngle_, maxAngle_) = std::minmax(startAngle_, targetAngle_);
}

void FDComponentAccelerateRotate::accelerate(const Acceleration& acceleration)
{
    logDebug("acceleration x: {:f}", acceleration.x);
    // With a start of 0 and a target of -60, a reading of -0.5 turns the owner to -45, while -0.8
    // would give -72 and is held at -60.
    const double angle = std::clamp(startAngle_ + acceleration.x * degreesPerG, minAngle_, maxAngle_);
    if (std::abs(std::abs(angle) - std::abs(targetAngle_)) > deviationAngle_) {
        owner()->setRotation(angle);
        return;
    }
    owner()->setRotation(targetAngle_);
    onTiltDone();
    setEnabled(false);
}

} // namespace lantern
