// Ties what goes on in the pot to the finger on the tool.
#pragma once

#include "food_module/component/FDComponentMix.h"
#include "food_module/node/FDNodeProgress.h"

#include <vector>

namespace lantern {

/// From now on the actions of these nodes run, and the bar fills, only while the tool is held. It takes the
/// component's `onTouchBeganFilter` and `onMoveEnded`. Once the component is switched off, nothing is paused again.
void runWhileHeld(FDComponentMix* stir, const std::vector<Weak<Node>>& nodes, const Weak<FDNodeProgress>& bar = {});

} // namespace lantern
