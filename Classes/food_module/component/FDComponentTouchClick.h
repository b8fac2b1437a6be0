// Turns a touch on its owner into a tap, which fires when the finger is lifted after travelling only a little.
#pragma once

#include "food_module/component/FDComponentTouchBase.h"

namespace lantern {

class FDComponentTouchClick : public FDComponentTouchBase {
public:
    static constexpr const char* componentName = "21FDComponentTouchClick";

    static Ref<FDComponentTouchClick> create();
    FDComponentTouchClick();

    Callback<void(const Touch&)> onClick;

    /// The most that the finger may travel, there and back counted together.
    virtual double getTriggerClickDistance() const { return triggerClickDistance_; }
    virtual void setTriggerClickDistance(double distance) { triggerClickDistance_ = distance; }

protected:
    bool onTouchBegin(const Touch& touch) override;
    bool onTouchTakeOver(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;

private:
    double triggerClickDistance_ = 10;
    double movedDistance_ = 0;
};

} // namespace lantern
