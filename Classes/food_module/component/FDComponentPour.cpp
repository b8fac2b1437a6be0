/*
 * Offers two ways to tip the container, a tilt component and a tap component; the first to be used
 * switches both off and leads to `beginPour`. From there one action sequence on the owner waits,
 * reports, turns back and reports again. The callbacks hold a strong reference to this component,
 * so it lives on while they wait.
 */
#include "food_module/component/FDComponentPour.h"

#include "engine/action/Actions.h"
#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {
namespace {

constexpr double turnSeconds = 0.3;
constexpr double defaultPourSeconds = 1;

} // namespace

Ref<FDComponentPour> FDComponentPour::create()
{
    return make<FDComponentPour>();
}

void FDComponentPour::beginAccelerate(double angle)
{
    if (!owner())
        return;
    if (const auto tilt = FDComponentAccelerateRotate::create(angle); owner()->addComponent(tilt)) {
        tilt_ = tilt;
        tilt->setEnabled(true);
        // The tilt itself has brought the owner to the angle, so pouring starts without the turn
        // that a tap needs.
        tilt->onTiltDone = [self = Ref(this)] {
            self->stopWaiting();
            self->beginPour();
        };
    }
    if (const auto tap = FDComponentTouchClick::create(); owner()->addComponent(tap)) {
        tap_ = tap;
        tap->onClick = [self = Ref(this), angle](const Touch&) { self->tipOver(angle); };
    }
}

void FDComponentPour::stopWaiting()
{
    tips().removeAllTips();
    if (tap_)
        tap_->setEnabled(false);
    if (tilt_)
        tilt_->setEnabled(false);
}

void FDComponentPour::tipOver(double angle)
{
    // Both inputs go off before the turn starts, or another tap or a tilt during it could start a
    // second pour.
    stopWaiting();
    if (owner())
        owner()->run(sequence(rotateTo(turnSeconds, angle), call([self = Ref(this)] { self->beginPour(); })));
}

void FDComponentPour::beginPour()
{
    Node* container = owner();
    if (!container)
        return;
    const double seconds = pourTimeGetter ? pourTimeGetter() : defaultPourSeconds;
    // With a getter that answers 2, `onPourTimeUp` fires after 2 seconds and `onPourFinished` 0.3
    // seconds later.
    container->run(sequence(after(seconds, [self = Ref(this)] { self->onPourTimeUp(); }), rotateTo(turnSeconds, 0),
                            call([self = Ref(this)] { self->onPourFinished(); })));
}

} // namespace lantern
