#pragma once

#include <cstdint>
#include <memory>

namespace lorimel {

/// Where all real time comes from. Nothing else in the game asks the system for the time or the zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UtcMillis() const = 0;

    /// Seconds since some start; never runs backwards.
    virtual double SteadySeconds() const = 0;

    /// How far local time is ahead of UTC at that instant, summer time included.
    virtual int UtcOffsetSeconds(std::int64_t utcMillis) const = 0;

    static Clock& Current();

    /// Null brings the machine's own clock back.
    static void Replace(std::shared_ptr<Clock> clock);
};

} // namespace lorimel
