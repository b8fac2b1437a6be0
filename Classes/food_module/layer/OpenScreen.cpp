/*
 * Makes the two fades a screen can open through, equally long; only fadeWithAd lets an ad be asked
 * for.
 */
#include "food_module/layer/OpenScreen.h"

#include "food_module/layer/FDTransitionFade.h"

namespace lantern {
namespace {

constexpr double fadeDuration = 0.5;

} // namespace

Ref<Transition> plainFade(const Ref<Scene>& next)
{
    return FadeTransition::create(fadeDuration, next);
}

Ref<Transition> fadeWithAd(const Ref<Scene>& next)
{
    return FDTransitionFade::create(fadeDuration, next, true);
}

} // namespace lantern
