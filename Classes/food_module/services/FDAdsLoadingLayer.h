// The game's ad-loading layer, shown when the app comes back to the foreground. It keeps the back key quiet.
#pragma once

#include "framework/AdLoadingLayerBase.h"

namespace lantern {

class FDAdsLoadingLayer : public AdLoadingLayerBase {
public:
    /// False while such a layer is in the scene.
    static inline bool s_enableBackClick = true;

    static Ref<FDAdsLoadingLayer> create();
    bool init() override;

protected:
    void onEnter() override;
    void onExit() override;
};

} // namespace lantern
