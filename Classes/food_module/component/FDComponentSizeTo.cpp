/*
 * The sprite itself stays still; only its stencil moves down, so what shows is the overlap of the
 * sprite with its own lowered outline.
 */
#include "food_module/component/FDComponentSizeTo.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"

namespace lantern {

void FDComponentSizeTo::onAttach()
{
    auto* sprite = dynamic_cast<Sprite*>(owner());
    if (!expect(sprite && sprite->parent(), "FDComponentSizeTo", "the owner must be a sprite with a parent"))
        return;

    const auto stencil = Sprite::create(sprite->texture());
    stencil->setAnchor(sprite->anchor());
    stencil->setScale(sprite->scaleX(), sprite->scaleY());
    stencil->setRotation(sprite->rotation());
    stencilSprite_ = stencil;

    // The clipping node takes over the place and z of the sprite, which then sits at the node's
    // origin.
    clippingNode_ = sprite->parent()->add(ClippingNode::create(stencil, 0.1), sprite->z());
    clippingNode_->setPosition(sprite->position());
    sprite->removeFromParent();
    sprite->setPosition({});
    clippingNode_->addChild(sprite);
}

void FDComponentSizeTo::sizeTo(double duration, double distance, int tag)
{
    if (!expect(owner() && stencilSprite_, "FDComponentSizeTo", "owner must not be null!"))
        return;
    lastTag_ = tag;
    // The moves are relative and add up: 30 and then 20 leave the edge 50 lower. The action's Ref
    // keeps the component alive until the callback.
    stencilSprite_->run(sequence(moveBy(duration, {0, -distance}), call([self = Ref(this)] { self->onSizeToDone(); })));
}

} // namespace lantern
