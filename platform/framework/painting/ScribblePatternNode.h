// Painting by areas, as in a colouring book: the pattern is a picture of flat-coloured areas, centred on the canvas,
// and the brush reaches only the area of the pattern colour. Until a colour is set it reaches all of them.
#pragma once

#include "framework/painting/ScribbleNode.h"

namespace lantern {

class ScribblePatternNode : public ScribbleNode {
public:
    static Ref<ScribblePatternNode> create(Size size);
    using ScribbleNode::ScribbleNode;

    void setPattern(std::string_view file);
    void setPatternColor(Color color);

protected:
    void withinPaintableArea(const Callback<>& draw) override;

private:
    std::optional<Image> pattern_;
    std::optional<Color> patternColor_;
    Ref<Texture> area_;
};

} // namespace lantern
