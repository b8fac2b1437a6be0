// Lowers the visible top edge of a sprite, as the level of a liquid sinks. Attaching moves the sprite, which needs a
// parent, into a clipping node whose stencil has the sprite's own shape; there it stays, also after detaching.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class ClippingNode;

class FDComponentSizeTo : public FDComponentBase {
public:
    static constexpr const char* componentName = "P17FDComponentSizeTo";

    FDComponentSizeTo() { setName(componentName); }

    Callback<> onSizeToDone;

    /// Sinks the edge by the distance. The tag is only kept, for `onSizeToDone` to tell which sinking has ended.
    void sizeTo(double duration, double distance, int tag = 0);
    int lastTag() const { return lastTag_; }

protected:
    void onAttach() override;

private:
    Weak<ClippingNode> clippingNode_;
    Weak<Sprite> stencilSprite_;
    int lastTag_ = 0;
};

} // namespace lantern
