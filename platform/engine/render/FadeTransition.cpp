#include "engine/render/FadeTransition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {

Ref<FadeTransition> FadeTransition::create(double duration, const Ref<Scene>& nextScene)
{
    return make<FadeTransition>(duration, nextScene);
}

void FadeTransition::draw(Renderer& renderer, Scene& oldScene, double progress)
{
    const bool isOldShown = progress < 0.5;
    (isOldShown ? oldScene : *nextScene()).visit(renderer);
    renderer.drawPostponed();
    // Not in the first frame, which made the new scene: that is work enough. In the quarter of a second after it, the
    // new scene's pictures are handed over as they come, a share of each frame.
    if (isOldShown && progress > 0 && !isHandedOver_)
        isHandedOver_ = renderer.handOver(*nextScene());

    const double darkness = std::clamp(1 - std::abs(2 * progress - 1), 0.0, 1.0);
    Color veil = colors::black;
    veil.a = static_cast<std::uint8_t>(std::lround(veil.a * darkness));
    renderer.fillRect(director().visibleRect(), {{}, veil});
}

} // namespace lantern
