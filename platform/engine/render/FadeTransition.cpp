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
    (progress < 0.5 ? oldScene : *nextScene()).visit(renderer);
    renderer.drawPostponed();

    const double darkness = std::clamp(1 - std::abs(2 * progress - 1), 0.0, 1.0);
    Color veil = colors::black;
    veil.a = static_cast<std::uint8_t>(std::lround(veil.a * darkness));
    renderer.fillRect(director().visibleRect(), {{}, veil});
}

} // namespace lantern
