/*
 * Checks that the generator repeats its sequence for a given seed, covers its whole range about
 * evenly and copes with ranges of one value or none.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> draws(uint64_t seed, int count, int lo, int hi) {
    // A new generator for each call, so the numbers depend on nothing but the arguments.
    eng::Random random;
    random.seed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.uniformInt(lo, hi));
    return out;
}

TEST(Random, TheSameSeedGivesTheSameRunAndEveryValueOfTheRange) {
    EXPECT_EQ(draws(7, 50, 0, 6), draws(7, 50, 0, 6));
    EXPECT_NE(draws(7, 50, 0, 6), draws(8, 50, 0, 6));
    std::vector<int> seen(7, 0);
    for (int v : draws(3, 700, 0, 6)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 6);
        ++seen[v];
    }
    // 700 draws over 7 values average 100 each, so 50 leaves ample room for chance.
    for (int n : seen) EXPECT_GT(n, 50) << "roughly uniform";
    EXPECT_EQ(draws(1, 3, 4, 4), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(draws(1, 1, 5, 2), (std::vector<int>{5})) << "an empty range gives its low end";
}

}  // namespace
