// Empties a container: the player tips it by tilting the device or with a tap, it stays tipped while the content
// flows, and it turns back upright. The scene plays the sound and shows the flow from the callbacks.
#pragma once

#include "engine/core/Callback.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class FDComponentAccelerateRotate;
class FDComponentTouchClick;

class FDComponentPour : public FDComponentBase {
public:
    static Ref<FDComponentPour> create();

    /// Asked once, when the container has tipped, for the seconds that it pours. Unset means one.
    Callback<double()> pourTimeGetter;
    /// Fires when that time is over, before the container turns back.
    Callback<> onPourTimeUp;
    /// Fires when it is upright again.
    Callback<> onPourFinished;

    /// Waits for a tilt or a tap to bring the owner to this angle, then pours. It leaves a tilt and a tap component on
    /// the owner; remove them before pouring from the same owner again.
    void beginAccelerate(double angle);
    /// Pours from the angle at which the owner stands.
    void beginPour();

private:
    void stopWaiting();
    void tipOver(double angle);

    Weak<FDComponentAccelerateRotate> tilt_;
    Weak<FDComponentTouchClick> tap_;
};

} // namespace lantern
