#pragma once

#include "engine/time/DateTime.h"

namespace lorimel {

/// Time stamps since 1970-01-01 UTC, and how the player reads them.
class TimeUtils {
public:
    static std::uint64_t GetTimeStampMilliseconds();
    static std::uint64_t GetTimeStamp() { return GetTimeStampMilliseconds() / 1000; }

    static DateTime GetDateTime(std::int64_t milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }

    /// In local time, as "2027-03-01  12:30:05".
    static std::string GetDateTimeString(DateTime dateTime);
    static std::string GetDateByTimeStamp(std::int64_t milliseconds);
};

/// Counts of seconds as text. A negative length counts as none.
class TimeSpanExtensions {
public:
    /// "25:01:01".
    static std::string GetTimeStringByHourMinSec(std::int64_t seconds);

    /// "1D:01:01:01".
    static std::string GetTimeStringBy_DHMS(std::int64_t seconds);

    /// In UTC, as "2027/3/1 12:30:05".
    static std::string GetDateTimeString(std::int64_t unixSeconds);
};

} // namespace lorimel
