/*
 * Sums the length of each move from the beginning of the touch and compares the sum with the limit
 * on release.
 */
#include "food_module/component/FDComponentTouchClick.h"

namespace lantern {

Ref<FDComponentTouchClick> FDComponentTouchClick::create()
{
    return make<FDComponentTouchClick>();
}

FDComponentTouchClick::FDComponentTouchClick()
{
    setName(componentName);
}

bool FDComponentTouchClick::onTouchBegin(const Touch& touch)
{
    if (!FDComponentTouchBase::onTouchBegin(touch))
        return false;
    // Reset only after the claim, so a declined second finger leaves the first one's sum alone.
    movedDistance_ = 0;
    return true;
}

bool FDComponentTouchClick::onTouchTakeOver(const Touch& touch)
{
    // A tap has nothing to continue: the new finger starts its own.
    return onTouchBegin(touch);
}

void FDComponentTouchClick::onTouchMove(const Touch& touch)
{
    if (isActive())
        movedDistance_ += touch.delta().length();
}

void FDComponentTouchClick::onTouchEnd(const Touch& touch)
{
    // The limit itself still counts: at 10, moves of 6 and 4 fire the tap, 6 and 5 do not.
    if (isActive() && movedDistance_ <= triggerClickDistance_)
        onClick(touch);
}

} // namespace lantern
