/*
 * Reads wall time, steady time and the zone offset from the system, unless a replacement clock is
 * set. Current looks for the replacement on every call, so Replace takes effect from the next one.
 * The steady count starts when the machine's clock object is made.
 */
#include "engine/time/Clock.h"

#include "engine/core/Immortal.h"

#include <chrono>
#include <ctime>

namespace lorimel {

namespace {

class MachineClock final : public Clock {
public:
    std::int64_t UtcMillis() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    double SteadySeconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    int UtcOffsetSeconds(std::int64_t utcMillis) const override
    {
        const std::time_t seconds = utcMillis / 1000;
        std::tm local{};
        // An instant that can't be converted counts as having no offset.
        return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Replacement {
    std::shared_ptr<Clock> clock;
};

} // namespace

Clock& Clock::Current()
{
    const std::shared_ptr<Clock>& replacement = Immortal<Replacement>().clock;
    return replacement ? *replacement : Immortal<MachineClock>();
}

// Current hands out a plain reference, so one taken earlier should not be kept across this call.
void Clock::Replace(std::shared_ptr<Clock> clock)
{
    Immortal<Replacement>().clock = std::move(clock);
}

} // namespace lorimel
