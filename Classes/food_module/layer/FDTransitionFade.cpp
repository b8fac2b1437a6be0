/*
 * Adds one step to the plain fade: a possible request for an ad as the transition exits.
 */
#include "food_module/layer/FDTransitionFade.h"

#include "food_module/services/FDAdsManager.h"
#include "framework/AdsManager.h"

namespace lantern {

Ref<FDTransitionFade> FDTransitionFade::create(double duration, const Ref<Scene>& nextScene, bool showAds)
{
    return make<FDTransitionFade>(duration, nextScene, showAds);
}

FDTransitionFade::FDTransitionFade(double duration, const Ref<Scene>& nextScene, bool showAds)
    : FadeTransition(duration, nextScene), showAds_(showAds)
{
}

void FDTransitionFade::onExit()
{
    // The manager is asked only now, so a setting changed during the fade still counts. The base
    // class's exit runs either way.
    if (showAds_ && FDAdsManager::getInstance().isShowCrossAds())
        AdsManager::getInstance().showAds(ADS_TYPE::crossPromotion);
    FadeTransition::onExit();
}

} // namespace lantern
