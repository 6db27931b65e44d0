/*
 * Formats time stamps as dates and counts of seconds as clock texts; the two clock formats share
 * one helper that turns seconds into a time span.
 */
#include "framework/text/TimeUtils.h"

#include "engine/time/Time.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

TimeSpan LengthOf(std::int64_t seconds)
{
    // Clamped here, so that neither format has to deal with a minus sign.
    return TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
}

} // namespace

std::uint64_t TimeUtils::GetTimeStampMilliseconds()
{
    return static_cast<std::uint64_t>(Time::UtcMillis());
}

std::string TimeUtils::GetDateTimeString(DateTime dateTime)
{
    return dateTime.ToLocalTime().Format("yyyy-MM-dd  HH:mm:ss");
}

std::string TimeUtils::GetDateByTimeStamp(std::int64_t milliseconds)
{
    return GetDateTimeString(GetDateTime(milliseconds));
}

std::string TimeSpanExtensions::GetTimeStringByHourMinSec(std::int64_t seconds)
{
    const TimeSpan span = LengthOf(seconds);
    // Whole days are folded into the hours: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, hence "25:01:01". The hours may grow past two digits.
    return fmt::format("{:02}:{:02}:{:02}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtensions::GetTimeStringBy_DHMS(std::int64_t seconds)
{
    const TimeSpan span = LengthOf(seconds);
    return fmt::format("{}D:{:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtensions::GetDateTimeString(std::int64_t unixSeconds)
{
    return DateTime::FromUnixSeconds(unixSeconds).Format("yyyy/M/d HH:mm:ss");
}

} // namespace lorimel
