/*
 * Measures waits, minimum intervals and code durations, each on its own clock. WaitWithDelay keeps
 * its state inside the returned condition, and the two classes keep theirs in members.
 * DelayedAccess compares UTC milliseconds, while ExecutionTimer counts from its construction and
 * collects checkpoints until Report.
 */
#include "match/board/kit/Timing.h"

#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

constexpr double kMillisPerSecond = 1000;

} // namespace

Until WaitWithDelay(std::function<bool()> predicate, float delay)
{
    return {[predicate = std::move(predicate), delay, trueSince = std::optional<double>{}]() mutable {
        if (!predicate())
            trueSince.reset();
        else if (!trueSince)
            trueSince = Time::Now();
        // The comparison is strict: with a delay of 0.5 and a predicate true since 10.0, a check
        // at 10.5 still waits.
        return trueSince && Time::Now() > *trueSince + delay;
    }};
}

DelayedAccess::DelayedAccess(float delaySecond, bool fromThisMoment)
    : intervalMillis_(RoundToInt(delaySecond * kMillisPerSecond))
{
    if (fromThisMoment)
        ResetTimer();
}

bool DelayedAccess::GetAccess()
{
    // A refused call leaves the timer alone, so asking often doesn't postpone the next access.
    if (nextTime_ && Time::UtcMillis() < *nextTime_)
        return false;
    ResetTimer();
    return true;
}

void DelayedAccess::ResetTimer()
{
    nextTime_ = Time::UtcMillis() + intervalMillis_;
}

ExecutionTimer::ExecutionTimer(std::string title) : title_(std::move(title)), start_(Time::RealNow()) {}

ExecutionTimer::~ExecutionTimer()
{
    DebugUtil::Log("{}", Report());
}

void ExecutionTimer::Flash(std::string name)
{
    if (name.empty())
        name = fmt::format("Checkpoint{}", checkpoints_.size());
    checkpoints_.push_back({std::move(name), ElapsedMillis()});
}

std::string ExecutionTimer::Report() const
{
    if (checkpoints_.empty())
        return fmt::format("{}: {} ms.", title_, ElapsedMillis());
    std::string report = fmt::format("{}:\nTotal: {} ms.", title_, ElapsedMillis());
    double previous = 0;
    // The exchange yields the previous mark and stores this one, so checkpoints at 5 and 12 ms are
    // reported as 5 and 7.
    for (const auto& [name, millis] : checkpoints_)
        report += fmt::format("\n{}: {} ms.", name, millis - std::exchange(previous, millis));
    return report;
}

double ExecutionTimer::ElapsedMillis() const
{
    return (Time::RealNow() - start_) * kMillisPerSecond;
}

} // namespace lorimel
