#include "engine/core/Background.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace lorimel {
namespace {

// A result that takes a moment to store widens the gap between the work's end and its result being ready.
using Wide = std::array<int, 4096>;

TEST(BackgroundTest, SettledWorkHasItsResultOrItsFailureReady)
{
    constexpr int kRounds = 3000;
    for (int round = 0; round < kRounds; ++round) {
        auto job = Background::Run([round] {
            if (round % 3 == 0)
                throw std::runtime_error{"no result"};
            Wide wide{};
            wide.back() = round;
            return wide;
        });
        Background::Settle();
        ASSERT_EQ(Background::InFlight(), 0u);
        ASSERT_EQ(job.wait_for(std::chrono::seconds{0}), std::future_status::ready) << "round " << round;
        if (round % 3 == 0)
            EXPECT_THROW(job.get(), std::runtime_error);
        else
            EXPECT_EQ(job.get().back(), round);
    }
}

TEST(BackgroundTest, DroppingOrReplacingAJobWaitsForItsWork)
{
    std::atomic<int> done = 0;
    const auto work = [&done] {
        for (int spin = 0; spin < 100'000; ++spin)
            std::atomic_signal_fence(std::memory_order_seq_cst);
        ++done;
    };
    BackgroundJob<void> job = Background::Run(work);
    job = Background::Run(work);
    EXPECT_GE(done, 1);
    {
        const BackgroundJob<void> dropped = std::move(job);
    }
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(job.valid());
}

TEST(BackgroundTest, AThreadThatHoldsACountIsWaitedForAsAJobIs)
{
    std::atomic<bool> done = false;
    // Counted before the thread runs, and let go only as it ends, as the start's walk beneath the data folder is.
    std::thread thread{[&done](Background::Counting) {
                           std::this_thread::sleep_for(std::chrono::milliseconds{20});
                           done = true;
                       },
                       Background::Counting{}};
    Background::Settle();
    EXPECT_TRUE(done);
    thread.join();

    {
        Background::Counting held;
        const Background::Counting moved = std::move(held);
        EXPECT_EQ(Background::InFlight(), 1u) << "a count that was handed on is not counted twice";
    }
    EXPECT_EQ(Background::InFlight(), 0u);
}

} // namespace
} // namespace lorimel
