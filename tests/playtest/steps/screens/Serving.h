// For scripts and tours that begin where the cooking ends.
#pragma once

#include "playtest/Playtest.h"

namespace lantern {

/// Fills the statics of ChooseServeOrEat and ServeScene as a finished fried rice would.
void prepareSampleDish(ScriptedPlayer& player);

Rule handOverPlate();
Rule tapHeart();

} // namespace lantern
