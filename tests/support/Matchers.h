// Comparing and printing the engine's values in tests: `EXPECT_THAT(egg->position(), isNear({320, 480}))`.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <gmock/gmock.h>

namespace lantern {

testing::Matcher<Vec2> isNear(Vec2 expected, double tolerance = 0.01);
/// Each channel, alpha included, is within the tolerance.
testing::Matcher<Color> isAbout(Color expected, int tolerance = 3);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color color);

} // namespace lantern
