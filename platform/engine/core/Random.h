// The game's one random generator. Seeding it makes a run repeatable.
#pragma once

#include <cstdint>

namespace lantern {

void seedRandom(std::uint64_t seed);
/// Uniform over the whole numbers from lowest to highest, both included.
int randomInt(int lowest, int highest);
double randomReal(double lowest, double highest);

/// One element of a container that is not empty.
const auto& randomElement(const auto& container)
{
    return container[randomInt(0, static_cast<int>(container.size()) - 1)];
}

} // namespace lantern
