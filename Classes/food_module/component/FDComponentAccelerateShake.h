// Reports when the device starts to be shaken and when it has calmed down. Switching it off drops a shake in progress
// without a report.
#pragma once

#include "engine/core/Timer.h"
#include "food_module/component/FDComponentAccelerateBase.h"

namespace lantern {

class FDComponentAccelerateShake : public FDComponentAccelerateBase {
public:
    static constexpr const char* componentName = "26FDComponentAccelerateShake";

    static Ref<FDComponentAccelerateShake> create();
    FDComponentAccelerateShake();

    Callback<> onShakeBegan;
    Callback<> onShakeEnded;

    void setEnabled(bool enabled) override;

protected:
    void accelerate(const Acceleration& acceleration) override;

private:
    void timeUpdate(double seconds);

    Timer timer_;
    bool isShaking_ = false;
    bool isCalm_ = true;
    double calmTime_ = 0;
};

} // namespace lantern
