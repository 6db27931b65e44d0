/*
 * Reads the clock and converts between Unix times and dates. Day arithmetic counts UTC days, while
 * the date strings are in local time. Seconds and milliseconds both travel as plain numbers, so
 * callers must pick the function for their unit.
 */
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "sdk/core/Utils.h"

namespace lorimel::Utils {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

double SecondsSince1970()
{
    return static_cast<double>(Time::UtcMillis()) / 1000;
}

} // namespace

std::string GetTimeStampDateString(double timeStamp, std::string_view format)
{
    // The offset in force now is used for any time stamp, even one from a season with another
    // offset. The time stamp itself is in milliseconds.
    const int offsetNow = Clock::Current().UtcOffsetSeconds(Time::UtcMillis());
    return DateTime::UnixEpoch().AddSeconds(offsetNow).AddMilliseconds(timeStamp).Format(format);
}

std::string GetDateString()
{
    return DateTime::Now().Format();
}

std::int64_t TotalSeconds()
{
    // Rounds to the nearest second rather than down, so it can run up to half a second ahead.
    return std::llrint(SecondsSince1970());
}

std::int64_t TotalMilliseconds()
{
    return Time::UtcMillis();
}

DateTime Now()
{
    return DateTime::UtcNow();
}

DateTime ParseTime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

DateTime ParseTimeMilliSecond(std::int64_t milliseconds)
{
    return DateTime::FromUnixMilliseconds(milliseconds);
}

DateTime ParseTimeFromNow(std::int64_t countdown)
{
    return Now().AddSeconds(static_cast<double>(countdown));
}

double Countdown(DateTime time)
{
    // Positive while the time lies ahead and negative once it has passed.
    return (time - Now()).TotalSeconds();
}

double Countdown(std::int64_t seconds)
{
    return static_cast<double>(seconds) - SecondsSince1970();
}

double PastTime(DateTime pastTime)
{
    return -Countdown(pastTime);
}

int GetDayBySeconds(std::int64_t seconds)
{
    return static_cast<int>(seconds / kSecondsPerDay);
}

int GetDayInterval(std::int64_t seconds1, std::int64_t seconds2)
{
    // Counts midnights crossed, not elapsed time: 86,399 and 86,400 are a second apart, yet one
    // day.
    return std::abs(GetDayBySeconds(seconds1) - GetDayBySeconds(seconds2));
}

bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2)
{
    return GetDayInterval(seconds1, seconds2) == 0;
}

std::int64_t GetTomorrowTimestamp()
{
    return Now().Date().AddDays(1).ToUnixSeconds();
}

} // namespace lorimel::Utils
