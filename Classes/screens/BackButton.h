// The button under the home button that leads from a meal or a serving back to the serve-or-eat choice.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

void addBackButton(FDBaseScene& screen, Callback<> onPressed);

} // namespace lantern
