// The old scene darkens to black in the first half of the time, and the new one comes out of it in the second. While
// the old one shows, the new one's pictures go to the driver as they are unpacked.
#pragma once

#include "engine/scene/Transition.h"

namespace lantern {

class FadeTransition : public Transition {
public:
    static Ref<FadeTransition> create(double duration, const Ref<Scene>& nextScene);
    using Transition::Transition;

    void draw(Renderer& renderer, Scene& oldScene, double progress) override;

private:
    bool isHandedOver_ = false;
};

} // namespace lantern
