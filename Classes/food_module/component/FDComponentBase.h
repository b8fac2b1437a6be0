// The root of the interaction components: behaviours that make one prop, their owner, answer the player. A component
// only moves or changes its owner and reports through callbacks; the scene decides what happens next.
//
//     auto* tap = egg->attach(FDComponentTouchClick::create());
//     tap->onClick = [this](const Touch&) { crackEgg(); };
//
// A node carries one component of each name. The pour, drink, bite, decoration and painting components share the empty
// name.
#pragma once

#include "engine/scene/Component.h"

namespace lantern {

class FDComponentBase : public Component {};

} // namespace lantern
