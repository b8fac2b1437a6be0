/*
 * Runs beside the component that drags the owner and reads the drag's result from the owner's
 * position. Depending on the type, it adds up the path between moves or lets a timer run while the
 * working point is in the area. Both sums end in `computeCompleteAndCallback`, which reports the
 * percentage and switches the mixer off once it is full.
 */
#include "food_module/component/FDComponentMixer.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "food_module/services/fdUtils.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int beforeTheDrag = -1;
constexpr double tickSeconds = 0.1;
constexpr double donePercent = 99.9;

} // namespace

Ref<FDComponentMixer> FDComponentMixer::create()
{
    return make<FDComponentMixer>();
}

FDComponentMixer::FDComponentMixer() : touchListener_(make<TouchListener>()), effectiveArea_(director().visibleRect())
{
    setName(componentName);
    touchListener_->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    touchListener_->onMoved = [this](const Touch&) { followOwner(); };
    touchListener_->onEnded = [this](const Touch&) { endTouch(); };
    touchListener_->onCancelled = touchListener_->onEnded;
}

void FDComponentMixer::onAttach()
{
    input().addListener(touchListener_, beforeTheDrag);
}

void FDComponentMixer::onDetach()
{
    touchListener_->remove();
    timer_.stop();
}

void FDComponentMixer::setEnabled(bool enabled)
{
    // A request to enable is ignored, so a finished mixer stays finished.
    if (enabled)
        return;
    touchListener_->enabled = false;
    timer_.stop();
}

bool FDComponentMixer::isOwnerInEffectArea() const
{
    return owner() && effectiveArea_.contains(owner()->toWorldFromAnchor(effectLocalPosition_));
}

bool FDComponentMixer::isTouchInRecursionChildren(const Node* node, const Touch& touch)
{
    return fdUtils::isRecursionTouchInNode(node, touch);
}

bool FDComponentMixer::beginTouch(const Touch& touch)
{
    // Taken afresh for each touch, so a shift of the owner between two touches does not count as
    // path.
    lastPosition_ = owner()->position();
    if (!isTouchInRecursionChildren(owner(), touch))
        return false;
    if (mixerType_ == MixerType::time)
        timer_.start(tickSeconds, [this](double seconds) { timerSchedule(seconds); });
    return true;
}

void FDComponentMixer::followOwner()
{
    // The position is updated outside the area too, or coming back in would add the whole detour.
    // A step counts in full when it ends inside: from 90, outside, to 120, inside, adds 30.
    const Vec2 before = std::exchange(lastPosition_, owner()->position());
    if (!isOwnerInEffectArea()) {
        // Paused, not stopped, so that the tool can resume the same timer when it returns.
        timer_.pause();
    } else if (mixerType_ == MixerType::time) {
        timer_.resume();
    } else {
        movedLength_ += before.distance(lastPosition_);
        computeCompleteAndCallback();
    }
}

void FDComponentMixer::endTouch()
{
    timer_.stop();
    onMixTouchEnded();
}

void FDComponentMixer::timerSchedule(double seconds)
{
    mixedTime_ += seconds;
    computeCompleteAndCallback();
}

void FDComponentMixer::computeCompleteAndCallback()
{
    // The sums have grown by now, so a callback set later still gets the earlier mixing in its
    // first report.
    if (!onMixPercent)
        return;
    const double mixed = mixerType_ == MixerType::time ? mixedTime_ : movedLength_;
    // With a goal of 5000, a path of 1250 gives 25, and anything beyond 5000 stays at 100. A goal
    // of zero counts as reached and is never divided by.
    mixPercent_ = mixDoneLength_ > 0 ? 100 * std::min(mixed / mixDoneLength_, 1.0) : 100;
    onMixPercent(mixPercent_);
    // With a goal of 5000 this holds from just above 4995, so rounding cannot keep the mixer on.
    // The callback has already had its last report.
    if (mixPercent_ > donePercent)
        setEnabled(false);
}

} // namespace lantern
