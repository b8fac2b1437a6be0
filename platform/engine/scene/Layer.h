// A node the size of the visible area, standing at its parent's origin.
#pragma once

#include "engine/scene/Node.h"

namespace lantern {

class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();
};

} // namespace lantern
