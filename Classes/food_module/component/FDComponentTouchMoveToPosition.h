// A drag whose release decides between the target and home. Dropped near the target, the owner glides onto it and the
// component switches itself off; dropped elsewhere, it glides back to where the drag began and cannot be picked up
// until it is there: a touch on it meanwhile is swallowed and does nothing. `onMoveEnded` fires at every release but
// the one that starts the glide onto the target.
//
// A cancelled touch, which the phone sends when it takes the screen away, glides home too, unless the user answers
// `onMoveCancelled` itself: left where the finger was, the owner could lie out of reach under the menu's buttons.
#pragma once

#include "engine/action/Action.h"
#include "food_module/component/FDComponentTouchMove.h"

namespace lantern {

class FDComponentTouchMoveToPosition : public FDComponentTouchMove {
public:
    static constexpr const char* componentName = "30FDComponentTouchMoveToPosition";

    /// The target is in world space.
    static Ref<FDComponentTouchMoveToPosition> create(Vec2 target);
    explicit FDComponentTouchMoveToPosition(Vec2 target);

    /// Asked before each kind of glide; false leaves the owner where it was dropped. Unset means yes.
    Callback<bool()> canMoveBack;
    Callback<bool()> canSnapToTarget;
    /// Fired as each kind of glide ends.
    Callback<> onMovedBack;
    Callback<> onMoveToPositionDone;

    /// How far from the target a drop still counts as near.
    virtual double getMaxDistanceToPosition() const { return maxDistanceToPosition_; }
    virtual void setMaxDistanceToPosition(double distance) { maxDistanceToPosition_ = distance; }
    virtual Vec2 getTargetPosition() const { return targetPosition_; }
    virtual void setTargetPosition(Vec2 target) { targetPosition_ = target; }
    /// Home, in the parent's space. It is taken before `onTouchBeganFilter` is asked.
    virtual Vec2 getOriginalPosition() const { return originalPosition_; }
    virtual void setOriginalPosition(Vec2 position) { originalPosition_ = position; }

    virtual void moveToPositionDone() { onMoveToPositionDone(); }

protected:
    bool onTouchBegin(const Touch& touch) override;
    bool onTouchTakeOver(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override;

private:
    void glideToTarget();
    void glideHome();

    double maxDistanceToPosition_ = 600;
    Vec2 targetPosition_;
    Vec2 originalPosition_;
    ActionId homeGlide_ = 0;
    /// The touch landed while the owner glided home: it is swallowed, and nothing else comes of it.
    bool isIgnoringTouch_ = false;
};

} // namespace lantern
