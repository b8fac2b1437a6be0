#include "food_module/component/FDComponentRotate.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>

namespace lantern {
namespace {

constexpr int fullTurn = 360;
constexpr double largestStep = 20;
constexpr int snapRange = 14;

} // namespace

Ref<FDComponentRotate> FDComponentRotate::create()
{
    return make<FDComponentRotate>();
}

FDComponentRotate::FDComponentRotate()
{
    setName(componentName);
}

void FDComponentRotate::onTouchMove(const Touch& touch)
{
    if (!isActive())
        return;
    Node& knob = *owner();
    const double step = knob.toLocalFromAnchor(touch.previousLocation).angleTo(knob.toLocalFromAnchor(touch.location));
    if (!accepts(step))
        return;

    accumulatedAngle_ += step;
    if (std::abs(accumulatedAngle_) > nextTurn_ * fullTurn)
        onTurnCompleted(nextTurn_++);
    onRotating();
    knob.setRotation(knob.rotation() + step);
}

bool FDComponentRotate::accepts(double step) const
{
    if (isClockWiseRotate_ ? step < 0 : step > 0)
        return false;
    return !isLimit_ || (owner()->rotation() <= rotateTargetDegree_ && step <= largestStep);
}

void FDComponentRotate::onTouchEnd(const Touch& touch)
{
    if (!isActive())
        return;
    if (isLimit_)
        snapIfAtTarget(touch);
    onRotateEnded(touch);
}

void FDComponentRotate::onTouchCancel(const Touch& touch)
{
    if (isActive())
        onRotateEnded(touch);
}

void FDComponentRotate::snapIfAtTarget(const Touch& touch)
{
    // Not cut to whole degrees: a turn of 171.99999 would otherwise snap the knob a degree past its mark.
    const double turned = std::fmod(std::fmod(accumulatedAngle_, fullTurn) + fullTurn, fullTurn);
    // The last step can carry the knob beyond the snap range, from where it turns neither way.
    const bool isPastTarget = isClockWiseRotate_ && owner()->rotation() >= rotateTargetDegree_;
    if (std::abs(turned - rotateTargetDegree_) > snapRange && !isPastTarget)
        return;
    owner()->setRotation(owner()->rotation() + rotateTargetDegree_ - turned);
    stopListening();
    onReachTarget(touch);
}

} // namespace lantern
