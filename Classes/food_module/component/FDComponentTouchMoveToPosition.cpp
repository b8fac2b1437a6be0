#include "food_module/component/FDComponentTouchMoveToPosition.h"

#include "engine/action/Actions.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {
namespace {

constexpr double glideSeconds = 0.3;

bool allows(const Callback<bool()>& veto)
{
    return !veto || veto();
}

} // namespace

Ref<FDComponentTouchMoveToPosition> FDComponentTouchMoveToPosition::create(Vec2 target)
{
    return make<FDComponentTouchMoveToPosition>(target);
}

FDComponentTouchMoveToPosition::FDComponentTouchMoveToPosition(Vec2 target) : targetPosition_(target)
{
    setName(componentName);
}

bool FDComponentTouchMoveToPosition::onTouchBegin(const Touch& touch)
{
    tips().removeMoveTip();
    if (!owner())
        return false;
    // Half way home the owner's position must not become its new home, nor may the touch reach what lies below.
    isIgnoringTouch_ = owner()->hasAction(homeGlide_);
    if (isIgnoringTouch_)
        return hitsOwner(touch);
    originalPosition_ = owner()->position();
    return FDComponentTouchMove::onTouchBegin(touch);
}

bool FDComponentTouchMoveToPosition::onTouchTakeOver(const Touch& touch)
{
    if (!isIgnoringTouch_)
        return FDComponentTouchMove::onTouchTakeOver(touch);
    // A finger that lands beside an ignored one starts afresh, once the owner is home. One that misses leaves the
    // ignored finger ignored: its gesture never began, so it must not move the owner, nor end as a drop on the target.
    const bool claimed = onTouchBegin(touch);
    if (!claimed)
        isIgnoringTouch_ = true;
    return claimed;
}

void FDComponentTouchMoveToPosition::onTouchMove(const Touch& touch)
{
    if (!isIgnoringTouch_)
        FDComponentTouchMove::onTouchMove(touch);
}

void FDComponentTouchMoveToPosition::onTouchEnd(const Touch& touch)
{
    if (!isActive() || isIgnoringTouch_)
        return;
    const bool isNear = owner()->worldPosition().distance(targetPosition_) <= maxDistanceToPosition_;
    // The scene's answer may come with the component taken off its owner.
    if (allows(isNear ? canSnapToTarget : canMoveBack) && owner()) {
        if (isNear)
            glideToTarget();
        else
            glideHome();
    }
    FDComponentTouchMove::onTouchEnd(touch);
}

void FDComponentTouchMoveToPosition::onTouchCancel(const Touch& touch)
{
    if (isIgnoringTouch_)
        return;
    if (isActive() && !onMoveCancelled && allows(canMoveBack) && owner())
        glideHome();
    FDComponentTouchMove::onTouchCancel(touch);
}

void FDComponentTouchMoveToPosition::glideToTarget()
{
    setEnabled(false);
    const Node* parent = owner()->parent();
    owner()->run(sequence(moveTo(glideSeconds, parent ? parent->toLocal(targetPosition_) : targetPosition_),
                          call([self = Ref(this)] { self->moveToPositionDone(); })));
}

void FDComponentTouchMoveToPosition::glideHome()
{
    homeGlide_ = owner()->run(
        sequence(moveTo(glideSeconds, originalPosition_), call([self = Ref(this)] { self->onMovedBack(); })));
}

} // namespace lantern
