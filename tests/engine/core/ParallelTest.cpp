/*
 * Checks that ForEachInParallel calls its function once for each index and returns, or throws,
 * only after the other calls are done.
 */
#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace lorimel {
namespace {

TEST(ParallelTest, CallsEachIndexOnceAndWaitsForAll)
{
    for (const std::size_t count : {0, 1, 2, 7, 1000}) {
        for (int round = 0; round < 20; ++round) {
            // Plain ints do, since each index touches only its own element; a second call would
            // leave a 2.
            std::vector<int> calls(count);
            ForEachInParallel(count, [&](std::size_t index) { ++calls[index]; });
            EXPECT_EQ(std::ranges::count(calls, 1), count) << count;
        }
    }
}

TEST(ParallelTest, AFailureComesBackOnceTheRestAreDone)
{
    std::atomic<int> done = 0;
    EXPECT_THROW(ForEachInParallel(100,
                                   [&](std::size_t index) {
                                       if (index == 3)
                                           throw std::runtime_error("broken");
                                       ++done;
                                   }),
                 std::runtime_error);
    // Index 3 throws before its increment, so 100 calls leave 99.
    EXPECT_EQ(done, 99);
}

} // namespace
} // namespace lorimel
