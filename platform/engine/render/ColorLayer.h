// A rectangle in the node's colour and opacity, at first the size of the visible area.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the layer's opacity.
    static Ref<ColorLayer> create(Color color);
    explicit ColorLayer(Color color = colors::clear);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace lantern
