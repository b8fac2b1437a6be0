// The four customers, who take turns. ChooseFoodScene::npcIndex says whose turn it is.
//
// A customer's position is at the waist, and unmirrored it faces left. Its animations are "run", "breath", "bring_up"
// (a cheer) and "take" (walking with a plate on the bone "Layer1").
#pragma once

#include "engine/animation/Skeleton.h"

namespace lantern {

/// The customer whose turn it is, playing this animation for ever.
Ref<Skeleton> createCurrentCustomer(std::string_view animation);

/// Ends a meal or a serving: opens the street, with the next customer on it. Does nothing while a change of scene is
/// under way, so nobody's turn is skipped.
void moveOnToNextCustomer();

} // namespace lantern
