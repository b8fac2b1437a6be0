// The chopsticks and the tea that go with a fried dish, of which there are twelve kinds each.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

constexpr auto chopsticksFormat = "res/fry rice/24-26/chopsticks%d.png";
constexpr auto teaCupFormat = "res/fry rice/24-26/tea%d.png";
constexpr auto steamParticles = "particle/smoke1.plist";
/// Of everything that stands on the table.
constexpr int tablewareZ = 3;

/// Lays the mat and, on it, the chopsticks.
Sprite* layChopsticks(FDBaseScene& screen, int kind, Vec2 matPosition, Vec2 position);
/// A steaming cup to look at; it cannot be drunk.
Sprite* layTeaCup(FDBaseScene& screen, int kind, Vec2 position);

} // namespace lantern
