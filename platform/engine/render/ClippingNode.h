// Shows its children only where its stencil is or, inverted, only where it is not. The stencil is placed in the
// clipping node's space and its actions run with it, but it is no child: it is neither seen nor touched.
#pragma once

#include "engine/scene/Node.h"

namespace lantern {

class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(const Ref<Node>& stencil = {}, double alphaThreshold = 0.5);

    /// Without a stencil nothing is shown or, inverted, everything.
    void setStencil(const Ref<Node>& stencil) { setCompanion(stencil); }
    Node* stencil() const { return companion(); }
    /// 0 to 1. The stencil is where its alpha is above this.
    void setAlphaThreshold(double threshold) { alphaThreshold_ = threshold; }
    double alphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    double alphaThreshold_ = 0.5;
    bool inverted_ = false;
};

} // namespace lantern
