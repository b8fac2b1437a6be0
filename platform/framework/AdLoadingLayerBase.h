// A veil that takes every touch while a full-screen ad loads. It shows the ad once it is loaded, pauses the game while
// the ad is open, and removes itself when the ad has closed or none comes. There is at most one.
#pragma once

#include "engine/scene/Layer.h"
#include "framework/AdsManager.h"

namespace lantern {

class AdLoadingLayerBase : public Layer {
public:
    bool init() override;

    /// On the next frame, puts a new layer of this class on the parent, or else on the running scene, and loads a
    /// cross-promotion ad or else an interstitial. Does nothing while a full-screen ad or another such layer is up.
    template <class LoadingLayer>
    static void showLoading(bool cross, Node* parent = nullptr, int z = 0)
    {
        showNextFrame([] { return Ref<AdLoadingLayerBase>(LoadingLayer::create()); }, cross, parent, z);
    }

    /// How long the layer stays when the load fails.
    void setLoadingMinTime(double seconds) { minTime_ = seconds; }

protected:
    void onEnter() override;
    void onExit() override;
    void update(double seconds) override;

private:
    using Factory = Ref<AdLoadingLayerBase> (*)();

    static void showNextFrame(Factory create, bool cross, Weak<Node> parent, int z);
    void load(ADS_TYPE kind);
    void hear(AdEvent event);

    ADS_TYPE kind_ = ADS_TYPE::interstitial;
    double minTime_ = 0;
    double elapsed_ = 0;
    bool failed_ = false;
    bool adIsOpen_ = false;
};

} // namespace lantern
