// A name kept free in the toolkit: a step scene that adds nothing to its base.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeButter : public FDBaseScene {};

} // namespace lantern
