/*
 * Hands the renderer two callbacks, one that draws the stencil as a mask and one that draws the
 * children through it.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace lantern {

Ref<ClippingNode> ClippingNode::create(const Ref<Node>& stencil, double alphaThreshold)
{
    auto node = make<ClippingNode>();
    node->setStencil(stencil);
    node->setAlphaThreshold(alphaThreshold);
    return node;
}

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state)
{
    if (children().empty())
        return;
    // White instead of the state's own colour, so that fading this node does not lower the
    // stencil's alpha and shift its outline.
    const auto drawStencil = [&] {
        if (stencil())
            stencil()->visit(renderer, {state.transform, colors::white});
    };
    renderer.drawMasked({drawStencil, alphaThreshold_, inverted_}, [&] { Node::drawWithChildren(renderer, state); });
}

} // namespace lantern
