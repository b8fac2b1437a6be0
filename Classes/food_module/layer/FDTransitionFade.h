// The game's own fade through black, for leaving a whole area of the game. It may ask for a cross-promotion ad as it
// ends; the game does not wait for that.
#pragma once

#include "engine/render/FadeTransition.h"

namespace lantern {

class FDTransitionFade : public FadeTransition {
public:
    static Ref<FDTransitionFade> create(double duration, const Ref<Scene>& nextScene, bool showAds);
    FDTransitionFade(double duration, const Ref<Scene>& nextScene, bool showAds);

    void onExit() override;

private:
    bool showAds_;
};

} // namespace lantern
