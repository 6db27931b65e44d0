/*
 * Turns milliseconds into ticks, refusing what a tick count cannot hold.
 */
#include "engine/time/TimeSpan.h"

#include <limits>
#include <stdexcept>

namespace lorimel {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    constexpr auto kLongest = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
    // Negated so that NaN, which fails the comparison, throws as well.
    if (!(std::abs(milliseconds) <= kLongest))
        throw std::out_of_range("the time span is too long");
    return TimeSpan{std::llround(milliseconds) * kTicksPerMillisecond};
}

} // namespace lorimel
