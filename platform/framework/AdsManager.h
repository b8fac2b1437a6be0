// The ads service. It passes requests on to a provider, which answers through `report`. The shipped game has no
// provider: nothing goes over a network, every load fails and nothing is ever shown.
#pragma once

#include "engine/core/Callback.h"

namespace lantern {

enum class ADS_TYPE { banner = 2720, interstitial = 2722, crossPromotion = 2723 };

enum class AdEvent { loaded, failed, opened, closed };

class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void preload(ADS_TYPE kind) = 0;
    virtual void show(ADS_TYPE kind) = 0;
    virtual void setVisible(ADS_TYPE kind, bool visible) = 0;
    virtual void setBannerLayout(int layoutCode) = 0;
};

class AdsManager {
public:
    static AdsManager& getInstance();

    /// The provider stays the caller's, who takes it away again with null.
    void setProvider(AdProvider* provider);

    void preloadAds(ADS_TYPE kind);
    void showAds(ADS_TYPE kind);
    void setVisiable(ADS_TYPE kind, bool visible);
    void setLayoutBanner(int layoutCode);
    bool isFullScreenShowing() const { return fullScreenShowing_; }

    void report(ADS_TYPE kind, AdEvent event);
    /// Hears every report. The ad-loading layer holds it while it is up.
    Callback<void(ADS_TYPE, AdEvent)> onEvent;

private:
    AdProvider* provider_ = nullptr;
    bool fullScreenShowing_ = false;
};

} // namespace lantern
