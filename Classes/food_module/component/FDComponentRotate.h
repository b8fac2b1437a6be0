// Turns a knob as a finger circles its anchor point, in one direction only. With the limit on, jerks are ignored, the
// knob stops at its target, and a release near or past the target snaps it there; then it answers no more touches.
#pragma once

#include "food_module/component/FDComponentTouchBase.h"

namespace lantern {

class FDComponentRotate : public FDComponentTouchBase {
public:
    static constexpr const char* componentName = "17FDComponentRotate";

    static Ref<FDComponentRotate> create();
    FDComponentRotate();

    /// Fires when a release snaps the knob onto the target, before `onRotateEnded`.
    Callback<void(const Touch&)> onReachTarget;
    /// Fires at every release, and when the touch is cancelled.
    Callback<void(const Touch&)> onRotateEnded;
    /// Receives 1 after the first full turn, 2 after the second and so on.
    Callback<void(int)> onTurnCompleted;
    Callback<> onRotating;

    virtual bool getIsClockWiseRotate() const { return isClockWiseRotate_; }
    virtual void setIsClockWiseRotate(bool clockwise) { isClockWiseRotate_ = clockwise; }
    virtual int getRotateTargetDegree() const { return rotateTargetDegree_; }
    virtual void setRotateTargetDegree(int degrees) { rotateTargetDegree_ = degrees; }
    virtual bool getIsLimit() const { return isLimit_; }
    virtual void setIsLimit(bool limit) { isLimit_ = limit; }

protected:
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override;

private:
    bool accepts(double step) const;
    void snapIfAtTarget(const Touch& touch);

    bool isClockWiseRotate_ = true;
    int rotateTargetDegree_ = 180;
    bool isLimit_ = true;
    double accumulatedAngle_ = 0;
    int nextTurn_ = 1;
};

} // namespace lantern
