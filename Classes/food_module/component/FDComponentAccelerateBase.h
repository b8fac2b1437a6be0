// The base of the components that answer the device's accelerometer. A new one hears nothing until it is switched on
// with `setEnabled`, which also starts the accelerometer; that stops again when the last of them is switched off or
// destroyed, and never while one of them listens.
#pragma once

#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class FDComponentAccelerateBase : public FDComponentBase {
public:
    static constexpr const char* componentName = "25FDComponentAccelerateBase";

    FDComponentAccelerateBase();
    ~FDComponentAccelerateBase() override;

    /// Switches the listening only; `isEnabled` does not follow it.
    void setEnabled(bool enabled) override;

    /// Switches the device's accelerometer off, unless a component of this kind is switched on.
    static void switchOffUnlessListened();

protected:
    void onAttach() override;
    void onDetach() override;

    virtual void accelerate(const Acceleration& /*acceleration*/) {}

private:
    Ref<AccelerationListener> accelerationListener_;
};

} // namespace lantern
