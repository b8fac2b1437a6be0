/*
 * Keeps colour and opacity in the node itself and fills the content rectangle with whatever state
 * the draw is given.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace lantern {

Ref<ColorLayer> ColorLayer::create(Color color)
{
    return make<ColorLayer>(color);
}

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fillRect({{}, contentSize()}, state);
}

} // namespace lantern
