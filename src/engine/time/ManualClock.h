#pragma once

#include "engine/time/Clock.h"

#include <atomic>
#include <cmath>

namespace lorimel {

/// A clock that moves only when told to, for the driver and the tests. The local server's threads may read it.
class ManualClock final : public Clock {
public:
    /// Monday 2027-03-01, noon UTC.
    static constexpr std::int64_t kDefaultStartMillis = 1'803'902'400'000;

    explicit ManualClock(std::int64_t utcMillis = kDefaultStartMillis) : utcMicros_(utcMillis * 1000) {}

    void Advance(double seconds)
    {
        const std::int64_t micros = std::llround(seconds * 1e6);
        utcMicros_ += micros;
        steadyMicros_ += micros;
    }

    /// Sets the date as a player would, leaving steady time alone.
    void SetUtcMillis(std::int64_t utcMillis) { utcMicros_ = utcMillis * 1000; }
    void SetUtcOffsetSeconds(int seconds) { offsetSeconds_ = seconds; }

    std::int64_t UtcMillis() const override { return utcMicros_ / 1000; }
    double SteadySeconds() const override { return static_cast<double>(steadyMicros_) / 1e6; }
    int UtcOffsetSeconds(std::int64_t) const override { return offsetSeconds_; }

private:
    std::atomic<std::int64_t> utcMicros_;
    std::atomic<std::int64_t> steadyMicros_ = 0;
    std::atomic<int> offsetSeconds_ = 0;
};

} // namespace lorimel
