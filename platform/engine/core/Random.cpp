/*
 * One generator, made and randomly seeded at first use, feeds both functions, so a seed repeats a
 * run only if the draws come in the same order.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace lantern {
namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

} // namespace

void seedRandom(std::uint64_t seed)
{
    generator().seed(seed);
}

int randomInt(int lowest, int highest)
{
    // A highest below lowest counts as lowest.
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(generator());
}

double randomReal(double lowest, double highest)
{
    return lowest + (highest - lowest) * std::uniform_real_distribution()(generator());
}

} // namespace lantern
