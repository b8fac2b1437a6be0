// What the noodle steps hand to one another: the kind that the child chose, and the strainer that carries it.
#pragma once

#include "food_module/node/FDNodeBowl.h"

namespace lantern {

/// A kind is 0 to 4.
void chooseNoodles(int kind);
/// Kind 1 where none was chosen.
int chosenNoodles();

std::string noodlesInPotPicture(int kind);
/// Its content is named "noodle".
Ref<FDNodeBowl> createStrainer(int kind, int noodlesZ);

} // namespace lantern
