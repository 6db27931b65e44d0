#pragma once

#include "engine/routine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace lorimel {

/// A wait that ends once `predicate` has held without a break for longer than `delay` seconds of game time.
Until WaitWithDelay(std::function<bool()> predicate, float delay);

/// Lets something happen at most once in an interval of real time.
class DelayedAccess {
public:
    /// With `fromThisMoment` the first interval starts now; otherwise the first access is free.
    explicit DelayedAccess(float delaySecond, bool fromThisMoment = true);

    bool GetAccess();
    void ResetTimer();
    /// Makes the next access free.
    void Break() { nextTime_.reset(); }

private:
    std::int64_t intervalMillis_;
    std::optional<std::int64_t> nextTime_;
};

/// A stopwatch for development, which reports to the debug log when it goes out of scope.
class ExecutionTimer {
public:
    explicit ExecutionTimer(std::string title);
    ExecutionTimer(const ExecutionTimer&) = delete;
    ~ExecutionTimer();

    void Flash(std::string name = {});
    std::string Report() const;

private:
    struct Checkpoint {
        std::string name;
        double millis;
    };

    double ElapsedMillis() const;

    std::string title_;
    double start_;
    std::vector<Checkpoint> checkpoints_;
};

} // namespace lorimel
