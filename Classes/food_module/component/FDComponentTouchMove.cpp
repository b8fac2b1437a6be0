/*
 * Adds each step of the finger to the owner's position if the move area allows it, and reports
 * moves, ends and cancels while active.
 */
#include "food_module/component/FDComponentTouchMove.h"

#include "engine/scene/Director.h"

namespace lantern {

Ref<FDComponentTouchMove> FDComponentTouchMove::create()
{
    return make<FDComponentTouchMove>();
}

FDComponentTouchMove::FDComponentTouchMove() : moveArea_(director().visibleRect())
{
    setName(componentName);
}

void FDComponentTouchMove::onTouchMove(const Touch& touch)
{
    if (!isActive())
        return;
    // A step that would leave the area is dropped whole, not shortened: with the border at 100, an
    // owner at 95 ignores a step of 10.
    if (moveOwner_ && owner()->parent() && moveArea_.contains(owner()->worldPosition() + touch.delta()))
        owner()->setPosition(owner()->position() + touch.delta());
    onMoving(touch);
}

void FDComponentTouchMove::onTouchEnd(const Touch& touch)
{
    if (isActive())
        onMoveEnded(touch);
}

void FDComponentTouchMove::onTouchCancel(const Touch& /*touch*/)
{
    if (isActive())
        onMoveCancelled();
}

} // namespace lantern
