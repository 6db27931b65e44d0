/*
 * Gives the current UTC time in seconds with a fraction, and adds up fixed steps into the
 * one-second tick.
 */
#include "gamedata/lives/SystemClock.h"

#include "engine/core/FrameLoop.h"
#include "engine/time/Time.h"
#include "framework/events/EventBusManager.h"

namespace lorimel {

double SystemClock::Now()
{
    return static_cast<double>(Time::UtcMillis()) / 1000;
}

DateTime SystemClock::SecondToDateTime(double second)
{
    return DateTime::UnixEpoch().AddSeconds(second);
}

int SystemClock::Day()
{
    return DateTime::Now().Day();
}

void SystemClock::OnFixedStep()
{
    // Without the allowance, rounding could make a second one step longer.
    constexpr double kAllowance = 1e-4;

    sumTime_ += FrameLoop::kFixedStepSeconds;
    if (sumTime_ + kAllowance < 1)
        return;
    // Starting again from 0 drops the rounding error of the past second, so that it cannot pile up
    // over a long session.
    sumTime_ = 0;
    EventBusManager::Fire(EventManagerType::PassOneSecond, Now());
}

} // namespace lorimel
