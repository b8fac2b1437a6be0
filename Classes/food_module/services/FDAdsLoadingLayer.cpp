/*
 * Turns the shared `s_enableBackClick` off when the layer enters the scene and on again when it
 * leaves; `init` sets the base layer's minimum loading time.
 */
#include "food_module/services/FDAdsLoadingLayer.h"

namespace lantern {

Ref<FDAdsLoadingLayer> FDAdsLoadingLayer::create()
{
    return make<FDAdsLoadingLayer>();
}

bool FDAdsLoadingLayer::init()
{
    if (!AdLoadingLayerBase::init())
        return false;
    setLoadingMinTime(4);
    return true;
}

void FDAdsLoadingLayer::onEnter()
{
    AdLoadingLayerBase::onEnter();
    s_enableBackClick = false;
}

void FDAdsLoadingLayer::onExit()
{
    s_enableBackClick = true;
    AdLoadingLayerBase::onExit();
}

} // namespace lantern
