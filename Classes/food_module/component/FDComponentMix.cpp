/*
 * Measures stirring along two routes that meet in `count`: finger moves bring their length, a
 * timer brings its seconds, and only the route of the chosen type gets through. The timer runs
 * from construction on, finger or no finger, so `isTouching_` decides whether a tick counts. The
 * same flag pairs the start of the looping sound with its stop.
 */
#include "food_module/component/FDComponentMix.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/fdUtils.h"

namespace lantern {
namespace {

constexpr double tickSeconds = 0.5;
constexpr double triggerMargin = 10;

} // namespace

Ref<FDComponentMix> FDComponentMix::create()
{
    return make<FDComponentMix>();
}

FDComponentMix::FDComponentMix()
{
    const Size window = director().visibleSize();
    // The margin comes off both sides: a window of 960 by 640 gives an area of 940 by 620.
    triggerArea_ = Rect::around(window.centre(), {window.width - 2 * triggerMargin, window.height - 2 * triggerMargin});
    timer_.start(tickSeconds, [this](double seconds) { timeUpdate(seconds); });
}

FDComponentMix::~FDComponentMix()
{
    sounds().stopLoopEffect(mixSoundFile_);
}

void FDComponentMix::setMixType(MixType type, double value)
{
    mixType_ = type;
    (type == MixType::distance ? mixDistanceGoal_ : mixTimeGoal_) = value;
}

void FDComponentMix::setMixArea(Vec2 centre, Size size, Vec2 anchor)
{
    if (owner())
        fdUtils::changeAnchorPoint(owner(), anchor);
    setMoveArea(Rect::around(centre, size));
}

void FDComponentMix::onDetach()
{
    stopStirring();
    FDComponentTouchMove::onDetach();
}

bool FDComponentMix::onTouchBegin(const Touch& touch)
{
    if (!FDComponentTouchMove::onTouchBegin(touch))
        return false;
    sounds().playLoopEffect(mixSoundFile_);
    isTouching_ = true;
    return true;
}

void FDComponentMix::onTouchMove(const Touch& touch)
{
    FDComponentTouchMove::onTouchMove(touch);
    count(MixType::distance, mixedDistance_, mixDistanceGoal_, touch.delta().length());
}

void FDComponentMix::onTouchEnd(const Touch& touch)
{
    // The sound stops before the base class handles the release and tells the scene.
    stopStirring();
    FDComponentTouchMove::onTouchEnd(touch);
}

void FDComponentMix::timeUpdate(double seconds)
{
    // A tool that leaves the scene under the finger never hears it lifted.
    if (!owner() || !owner()->isRunning())
        stopStirring();
    count(MixType::time, mixedTime_, mixTimeGoal_, seconds);
}

void FDComponentMix::count(MixType type, double& mixed, double goal, double amount)
{
    if (type != mixType_ || !isTouching_ || !isEnabled())
        return;
    mixed += amount;
    if (mixed >= goal - timeTolerance) {
        // Whatever exceeds the goal is dropped: with a goal of 100, a move of 20 on top of 95
        // reports one stage, and the next starts from 0, not 15. The reset comes before the
        // callback, which thus finds the counter clear.
        mixed = 0;
        onMixDone();
    }
}

void FDComponentMix::stopStirring()
{
    // Repeated calls do nothing, which matters because `timeUpdate` calls this at every tick while
    // the owner is out of the scene.
    if (std::exchange(isTouching_, false))
        sounds().stopLoopEffect(mixSoundFile_);
}

} // namespace lantern
