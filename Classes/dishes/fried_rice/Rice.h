// The kind of rice that the child chose, 1 to 5, and the bowls in which it goes from step to step.
#pragma once

#include "food_module/node/FDNodeBowl.h"

namespace lantern {

/// The first kind until one is stored.
int storedRice();
void storeRice(int riceIndex);

/// Both are full, with a content named "rice".
Ref<FDNodeBowl> createRawRiceBowl(int riceIndex);
Ref<FDNodeBowl> createCookedRiceBowl(int riceIndex);
/// The bowl of the cooked rice with nothing in it, as the eggs use it.
Ref<FDNodeBowl> createPorcelainBowl();

} // namespace lantern
