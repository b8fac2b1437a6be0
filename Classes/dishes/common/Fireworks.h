// The burst of stars that tells the child a step is done.
#pragma once

#include "food_module/services/fdUtils.h"

namespace lantern {

/// At a point of the parent's own space.
inline void showFireworks(Node* parent, Vec2 position)
{
    fdUtils::showParticle(parent, position, "particle/yanhua3.plist");
}

/// In the middle of the parent.
inline void showFireworks(Node* parent)
{
    showFireworks(parent, parent->contentSize().centre());
}

} // namespace lantern
