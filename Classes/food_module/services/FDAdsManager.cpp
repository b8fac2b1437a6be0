/*
 * Preloads banner and cross-promotion ads at start-up, each behind its own question; both
 * questions read the same launch setting, `adsEnabled`, so with that off neither kind is
 * preloaded.
 */
#include "food_module/services/FDAdsManager.h"

#include "engine/core/Application.h"
#include "framework/AdsManager.h"

namespace lantern {

FDAdsManager& FDAdsManager::getInstance()
{
    static FDAdsManager instance;
    return instance;
}

void FDAdsManager::startUp() const
{
    if (isShowBannerAds())
        AdsManager::getInstance().preloadAds(ADS_TYPE::banner);
    if (isShowCrossAds())
        AdsManager::getInstance().preloadAds(ADS_TYPE::crossPromotion);
}

bool FDAdsManager::isShowCrossAds() const
{
    return launchSettings().adsEnabled;
}

bool FDAdsManager::isShowBannerAds() const
{
    return launchSettings().adsEnabled;
}

} // namespace lantern
