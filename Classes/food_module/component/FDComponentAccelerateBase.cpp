#include "food_module/component/FDComponentAccelerateBase.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace lantern {
namespace {

// Two bottles may wait to be tilted at once, and pouring one must not deafen the other; nor may the screen that is
// leaving, whose last moment comes after the next screen has set up its own.
int listeningComponents = 0;

} // namespace

void FDComponentAccelerateBase::switchOffUnlessListened()
{
    if (listeningComponents == 0)
        input().setAccelerometerEnabled(false);
}

FDComponentAccelerateBase::FDComponentAccelerateBase() : accelerationListener_(make<AccelerationListener>())
{
    setName(componentName);
    accelerationListener_->enabled = false;
    accelerationListener_->onAcceleration = [this](const Acceleration& acceleration) { accelerate(acceleration); };
}

FDComponentAccelerateBase::~FDComponentAccelerateBase()
{
    if (accelerationListener_->enabled) {
        --listeningComponents;
        switchOffUnlessListened();
    }
}

void FDComponentAccelerateBase::setEnabled(bool enabled)
{
    if (std::exchange(accelerationListener_->enabled, enabled) != enabled)
        listeningComponents += enabled ? 1 : -1;
    if (enabled)
        input().setAccelerometerEnabled(true);
    else
        switchOffUnlessListened();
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
