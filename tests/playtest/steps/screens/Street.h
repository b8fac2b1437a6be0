// How a tour finds its dish on the street.
#pragma once

#include "playtest/Playtest.h"

namespace lantern {

/// In their order along the street.
enum class FoodHouse { chicken, rice, noodles, cookies };

/// Drags the street until the house is in view and picks it: by a tap, or in the second style by carrying the customer
/// there. Returns as the dish's first step fades in.
void pickDish(ScriptedPlayer& player, FoodHouse house, Style style = Style::first);

} // namespace lantern
