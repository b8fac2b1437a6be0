/*
 * Hangs a bone's picture in an inner node, so that a new display replaces only that node's
 * children and leaves the bone's other children alone.
 */
#include "engine/animation/Bone.h"

#include "engine/render/Sprite.h"

namespace lantern {

Ref<Bone> Bone::create()
{
    return make<Bone>();
}

Bone::Bone() : slot_(Node::create()), picture_(Sprite::create())
{
    slot_->setCascadeOpacity(true);
    slot_->addChild(picture_);
    addChild(slot_);
}

void Bone::setDisplay(const Ref<Node>& display)
{
    slot_->removeAllChildren();
    slot_->addChild(display);
}

} // namespace lantern
