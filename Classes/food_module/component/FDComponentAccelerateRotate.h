// Turns its owner as the device leans sideways, between the rotation it had when attached and the target angle. At the
// target it reports and switches itself off.
#pragma once

#include "food_module/component/FDComponentAccelerateBase.h"

namespace lantern {

class FDComponentAccelerateRotate : public FDComponentAccelerateBase {
public:
    static constexpr const char* componentName = "27FDComponentAccelerateRotate";

    static Ref<FDComponentAccelerateRotate> create(double targetAngle);
    explicit FDComponentAccelerateRotate(double targetAngle);

    Callback<> onTiltDone;

    /// How close to the target counts as reached, in degrees.
    virtual double getDeviationAngle() const { return deviationAngle_; }
    virtual void setDeviationAngle(double degrees) { deviationAngle_ = degrees; }

protected:
    void onAttach() override;
    void accelerate(const Acceleration& acceleration) override;

private:
    double deviationAngle_ = 0.2;
    double targetAngle_;
    /// The start and the target, the smaller first; both are taken at attachment.
    double minAngle_ = 0;
    double maxAngle_ = 0;
    double startAngle_ = 0;
};

} // namespace lantern
