/*
 * Checks that Rng::Range leaves out its upper bound and that equal seeds give equal draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

TEST(RandomTest, IntegersCoverTheirRangeWithoutItsTopAndRepeatWithTheSeed)
{
    Rng first{42};
    Rng second{42};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-2, 3);
        EXPECT_EQ(drawn, second.Range(-2, 3));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(first.Range(5, 5), 5);
    EXPECT_EQ(first.Range(5, 1), 5);
}

} // namespace
} // namespace lorimel
