// A prop that waits to be tapped.
#pragma once

#include "engine/core/Callback.h"

namespace lantern {

class FDComponentTouchClick;
class Node;

/// The first tap on the prop takes the tap hint away and runs the callback. Later touches pass through it, until
/// the returned component is enabled again.
FDComponentTouchClick* awaitTap(Node* prop, Callback<> onTapped);

} // namespace lantern
