/*
 * Requests go down to the provider and events come back through report, which updates the
 * full-screen flag before it calls onEvent, so a listener sees the new state.
 */
#include "framework/AdsManager.h"

namespace lantern {

AdsManager& AdsManager::getInstance()
{
    static AdsManager instance;
    return instance;
}

void AdsManager::setProvider(AdProvider* provider)
{
    provider_ = provider;
    // A provider that has been replaced may not report the closing any more, which would leave the
    // flag set.
    fullScreenShowing_ = false;
}

void AdsManager::preloadAds(ADS_TYPE kind)
{
    if (provider_)
        provider_->preload(kind);
    else
        report(kind, AdEvent::failed);
}

void AdsManager::showAds(ADS_TYPE kind)
{
    if (provider_)
        provider_->show(kind);
}

void AdsManager::setVisiable(ADS_TYPE kind, bool visible)
{
    if (provider_)
        provider_->setVisible(kind, visible);
}

void AdsManager::setLayoutBanner(int layoutCode)
{
    if (provider_)
        provider_->setBannerLayout(layoutCode);
}

void AdsManager::report(ADS_TYPE kind, AdEvent event)
{
    // Loading and failing leave the flag alone, and so does anything a banner does.
    if (kind != ADS_TYPE::banner && (event == AdEvent::opened || event == AdEvent::closed))
        fullScreenShowing_ = event == AdEvent::opened;
    onEvent(kind, event);
}

} // namespace lantern
