/*
 * Takes the director's visible size once, at construction; later changes do not reach it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace lantern {

Ref<Layer> Layer::create()
{
    return make<Layer>();
}

Layer::Layer()
{
    Node::setContentSize(director().visibleSize());
}

} // namespace lantern
