// A pattern painter together with the mask picture that steers it, as the painting component and the painting prop
// both need them. The mask itself is never seen.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "framework/painting/ScribblePatternNode.h"

namespace lantern {

class PaintMask {
public:
    /// Comes before everything else. The canvas gets the size of the first mask, and keeps it.
    void load(std::string_view file);
    /// Both are centred on the parent's origin.
    void addTo(Node& parent) const;
    /// Lets the painter reach the mask's area under this point of the world. False where the mask is clear.
    bool takeColorAt(Vec2 point) const;

    ScribblePatternNode* painter() const { return scribbleNode_; }
    Sprite* sprite() const { return maskSprite_; }

private:
    Image maskImage_;
    Ref<Sprite> maskSprite_ = Sprite::create();
    Ref<ScribblePatternNode> scribbleNode_;
};

} // namespace lantern
