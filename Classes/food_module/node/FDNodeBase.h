// The base of the kitchen props: a node that reports the size of its main child as its own, so that it is placed and
// slid about as if it were that picture. Its stored size stays zero; touches find it through its children.
#pragma once

#include "engine/scene/Node.h"

namespace lantern {

class FDNodeBase : public Node {
public:
    Size contentSize() const override { return mainNode ? mainNode->contentSize() : Size{}; }

protected:
    /// One of the children, chosen by the subclass's `init`.
    Weak<Node> mainNode;
};

} // namespace lantern
