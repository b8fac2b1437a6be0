// What the tours of the four dishes share. Each cooks its dish twice in one run, from the street and back to it: the
// first is eaten, and the second, made in the second style, is served.
#pragma once

#include "dishes/common/Dish.h"
#include "playtest/steps/screens/Street.h"

namespace lantern {

/// Plays from the dish's first step as far as it likes, and makes the tour's own claims. The step scripts do the rest.
using Cook = Callback<void(ScriptedPlayer&, Style)>;

/// Checks that each round hands over its own dish, newly saved, and ends with the next customer.
void tourDish(ScriptedPlayer& player, FoodHouse house, const Dish& dish, const Cook& cook = {});

} // namespace lantern
