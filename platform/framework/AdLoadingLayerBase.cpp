/*
 * The layer lives by the events of the ads service. Entering the scene subscribes it, load makes
 * the request, and hear shows the ad, pauses the game or removes the layer. Meanwhile update
 * counts the time and gives up when no ad opens. Leaving undoes the subscription and the pause,
 * whatever the cause.
 */
#include "framework/AdLoadingLayerBase.h"

#include "engine/action/Actions.h"
#include "engine/input/Listeners.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

namespace lantern {
namespace {

/// How long the layer waits for a load that neither succeeds nor fails.
constexpr double maxLoadingTime = 8;
constexpr Color veilColor{0, 0, 0, 120};

// True between onEnter and onExit of a layer; showNextFrame uses it to keep a second one out.
bool layerIsUp = false;

} // namespace

bool AdLoadingLayerBase::init()
{
    addChild(ColorLayer::create(veilColor));
    addListener(TouchListener::shield());
    return true;
}

void AdLoadingLayerBase::showNextFrame(Factory create, bool cross, Weak<Node> parent, int z)
{
    Scene* scene = director().runningScene();
    if (!scene || AdsManager::getInstance().isFullScreenShowing())
        return;
    // The flag is read when the action runs, so of two requests made in the same frame the second
    // finds the first one's layer. A parent that has gone by then leaves its weak reference null,
    // and the scene takes the layer.
    scene->run(call([=] {
        if (layerIsUp)
            return;
        if (const auto layer = create()) {
            (parent ? parent.get() : scene)->addChild(layer, z);
            // Comes after addChild: without a provider the failure is reported before preloadAds
            // returns, and the layer hears it only once onEnter has subscribed it.
            layer->load(cross ? ADS_TYPE::crossPromotion : ADS_TYPE::interstitial);
        }
    }));
}

void AdLoadingLayerBase::onEnter()
{
    layerIsUp = true;
    AdsManager::getInstance().onEvent = [this](ADS_TYPE kind, AdEvent event) {
        if (kind == kind_)
            hear(event);
    };
}

void AdLoadingLayerBase::onExit()
{
    layerIsUp = false;
    AdsManager::getInstance().onEvent = nullptr;
    // Resumes only what this layer paused, also when it is removed while the ad is still open.
    if (std::exchange(adIsOpen_, false))
        director().resume();
}

void AdLoadingLayerBase::load(ADS_TYPE kind)
{
    kind_ = kind;
    AdsManager::getInstance().preloadAds(kind);
}

void AdLoadingLayerBase::hear(AdEvent event)
{
    switch (event) {
    case AdEvent::loaded:
        AdsManager::getInstance().showAds(kind_);
        break;
    case AdEvent::failed:
        failed_ = true;
        break;
    case AdEvent::opened:
        adIsOpen_ = true;
        director().pause();
        break;
    case AdEvent::closed:
        removeFromParent();
        break;
    }
}

void AdLoadingLayerBase::update(double seconds)
{
    elapsed_ += seconds;
    // A failed load waits for minTime_, which is 0 by default, so the layer goes at the next
    // update. An ad that loaded but did not open falls under the longer limit; an open one has no
    // limit.
    if (!adIsOpen_ && elapsed_ >= (failed_ ? minTime_ : maxLoadingTime))
        removeFromParent();
}

} // namespace lantern
