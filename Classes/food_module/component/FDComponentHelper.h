// Shortcuts that attach a component and its callback in one call. Without a node they log an error and answer null.
#pragma once

#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {

namespace FDComponentHelper {

/// A tap that fires once. It takes the place of any tap component that the node has.
FDComponentTouchClick* addClickComponent(Node* node, Callback<void(const Touch&)> onTapped);
/// A drag onto the target. A node that already has one refuses it.
FDComponentTouchMoveToPosition* addMoveToComponent(Node* node, Vec2 target,
                                                   Callback<void(FDComponentTouchMoveToPosition*)> onArrived);

} // namespace FDComponentHelper

} // namespace lantern
