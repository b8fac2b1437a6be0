// A joint of a skeleton. Its origin is the point that it turns about. It shows its own picture, if it has one, until
// it is given another display; bones of negative z hang under that, the others over it.
#pragma once

#include "engine/scene/Node.h"

namespace lantern {

class Sprite;

class Bone : public Node {
public:
    static Ref<Bone> create();
    Bone();

    /// Shows the node for good, whatever pictures the animations ask for. It keeps its own position, scale and
    /// rotation, which now count from the bone.
    void setDisplay(const Ref<Node>& display);
    Sprite& picture() const { return *picture_; }

private:
    Ref<Node> slot_;
    Ref<Sprite> picture_;
};

} // namespace lantern
