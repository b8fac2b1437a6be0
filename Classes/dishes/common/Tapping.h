// A prop that waits to be tapped.
#pragma once

#include "engine/core/Callback.h"

namespace lantern {

class Node;

/// The first tap on the prop takes the tap hint away and runs the callback. Later touches pass through it.
void awaitTap(Node* prop, Callback<> onTapped);

} // namespace lantern
