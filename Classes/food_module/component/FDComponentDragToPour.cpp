/*
 * Attaches a drag component to the same owner and starts the pour's tilt once that drag has
 * reached the spot. The drag is switched off first, so the container stays put while it is tilted.
 */
#include "food_module/component/FDComponentDragToPour.h"

#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {

Ref<FDComponentDragToPour> FDComponentDragToPour::create(Vec2 pourSpot, double angle)
{
    return make<FDComponentDragToPour>(pourSpot, angle);
}

void FDComponentDragToPour::setEnabled(bool enabled)
{
    FDComponentPour::setEnabled(enabled);
    if (dragComponent_)
        dragComponent_->setEnabled(enabled);
}

void FDComponentDragToPour::onAttach()
{
    dragComponent_ = owner()->attach(FDComponentTouchMoveToPosition::create(pourSpot_));
    // The callbacks hold this component strongly while `dragComponent_` is weak, so the two do not
    // keep each other alive.
    dragComponent_->onTouchBeganFilter = [self = Ref(this)](const Touch&) { return self->pickUp(); };
    dragComponent_->onMoveToPositionDone = [self = Ref(this)] { self->settle(); };
}

bool FDComponentDragToPour::pickUp()
{
    tips().removeAllTips();
    onDragBegan();
    return true;
}

void FDComponentDragToPour::settle()
{
    // Those references can outlast the attachment, so the drag may report when there is no owner
    // left.
    if (!owner())
        return;
    tips().showAccelarateTip(owner(), {}, true);
    dragComponent_->setEnabled(false);
    onArrived();
    beginAccelerate(pourAngle_);
}

} // namespace lantern
