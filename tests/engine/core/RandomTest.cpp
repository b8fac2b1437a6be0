/*
 * Checks that the seed alone decides the draws, that an integer range includes both ends, and that
 * a reversed one gives its first argument.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>
#include <set>

namespace lantern {
namespace {

TEST(RandomTest, ASeedReplaysTheSameRunAndBothEndsAreReached)
{
    const auto run = [](std::uint64_t seed) {
        seedRandom(seed);
        std::vector<double> drawn;
        for (int i = 0; i < 20; ++i)
            drawn.push_back(randomInt(0, 1000) + randomReal(0, 1));
        return drawn;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    // The runs above left a seed behind, so these 200 draws repeat too.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(randomInt(1, 4));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(randomInt(5, 2), 5);
    const double real = randomReal(2, 3);
    EXPECT_TRUE(real >= 2 && real < 3) << real;
}

} // namespace
} // namespace lantern
