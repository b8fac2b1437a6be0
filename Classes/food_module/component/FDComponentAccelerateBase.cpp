#include "food_module/component/FDComponentAccelerateBase.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace lantern {
namespace {

// Two bottles may wait to be tilted at once, and pouring one must not deafen the other.
int listeningComponents = 0;

} // namespace

FDComponentAccelerateBase::FDComponentAccelerateBase() : accelerationListener_(make<AccelerationListener>())
{
    setName(componentName);
    accelerationListener_->enabled = false;
    accelerationListener_->onAcceleration = [this](const Acceleration& acceleration) { accelerate(acceleration); };
}

FDComponentAccelerateBase::~FDComponentAccelerateBase()
{
    if (accelerationListener_->enabled)
        --listeningComponents;
}

void FDComponentAccelerateBase::setEnabled(bool enabled)
{
    if (std::exchange(accelerationListener_->enabled, enabled) != enabled)
        listeningComponents += enabled ? 1 : -1;
    if (enabled || listeningComponents == 0)
        input().setAccelerometerEnabled(enabled);
}

void FDComponentAccelerateBase::onAttach()
{
    owner()->addListener(accelerationListener_);
}

void FDComponentAccelerateBase::onDetach()
{
    accelerationListener_->remove();
}

} // namespace lantern
