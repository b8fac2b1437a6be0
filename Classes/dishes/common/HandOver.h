// The way from a finished dish to the choice between serving and eating it.
#pragma once

#include "dishes/common/Dish.h"

namespace lantern {

/// The keys of the picks that go along with a fried dish.
constexpr std::string_view chopsticksKey = "chopstickIndex";
constexpr std::string_view teaKey = "teaIndex";

/// Tells ChooseServeOrEat what to show. The cookies leave its chopsticks and tea as they are.
void setOut(const Dish& dish);
/// Sets the dish out and opens ChooseServeOrEat.
void handOver(const Dish& dish);

} // namespace lantern
