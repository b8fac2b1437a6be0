/*
 * Routes the four listener events through one stored finger id. `claim` decides on each new touch
 * and stores its id; moves pass only for that id, and an end or a cancel clears it in `letGo`
 * before the virtual handler runs. An overridden handler therefore hears only the finger that
 * holds the owner.
 */
#include "food_module/component/FDComponentTouchBase.h"

#include "engine/input/Input.h"
#include "food_module/services/fdUtils.h"

namespace lantern {

FDComponentTouchBase::FDComponentTouchBase() : touchListener_(make<TouchListener>())
{
    touchListener_->onBegan = [this](const Touch& touch) { return claim(touch); };
    touchListener_->onMoved = [this](const Touch& touch) {
        if (finger_ == touch.id)
            onTouchMove(touch);
    };
    touchListener_->onEnded = [this](const Touch& touch) {
        if (letGo(touch))
            onTouchEnd(touch);
    };
    touchListener_->onCancelled = [this](const Touch& touch) {
        if (letGo(touch))
            onTouchCancel(touch);
    };
}

void FDComponentTouchBase::onAttach()
{
    setSwallowTouches(true);
    owner()->addListener(touchListener_);
}

void FDComponentTouchBase::onDetach()
{
    touchListener_->remove();
    finger_.reset();
}

bool FDComponentTouchBase::onTouchBegin(const Touch& touch)
{
    if (!hitsOwner(touch))
        return false;
    // Recorded before the filter is asked, so a touch that the filter declines changes it too.
    setTouchBeginPosition(owner()->position());
    return !onTouchBeganFilter || onTouchBeganFilter(touch);
}

bool FDComponentTouchBase::onTouchTakeOver(const Touch& touch)
{
    return hitsOwner(touch);
}

bool FDComponentTouchBase::claim(const Touch& touch)
{
    // The finger may have been lifted unheard, while the owner was out of the scene.
    if (finger_ && (*finger_ == touch.id || !input().isFingerDown(*finger_)))
        finger_.reset();
    // With finger 1 held, a claimed finger 2 replaces it, and finger 1's later moves and lift no
    // longer match. A declined finger 2 leaves finger 1 in charge.
    const bool claimed = finger_ ? onTouchTakeOver(touch) : onTouchBegin(touch);
    if (claimed)
        finger_ = touch.id;
    return claimed;
}

bool FDComponentTouchBase::letGo(const Touch& touch)
{
    // An empty `finger_` differs from any id, so this also stops events after a detach.
    if (finger_ != touch.id)
        return false;
    finger_.reset();
    return true;
}

bool FDComponentTouchBase::hitsOwner(const Touch& touch) const
{
    return isActive() && fdUtils::isRecursionTouchInNode(owner(), touch);
}

} // namespace lantern
