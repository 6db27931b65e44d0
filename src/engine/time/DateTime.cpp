/*
 * Converts between a count of ticks and calendar fields, text, Unix time and zones. The count and
 * its kind are the whole state; calendar fields are worked out from it through chrono days when
 * asked for. The constructors throw outside the valid range, while zone conversions clamp to it
 * and Parse returns nothing for bad text. The present moment and the zone offsets come from the
 * current Clock, so replacing that changes both.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Strings.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace lorimel {

namespace {

namespace chrono = std::chrono;

constexpr chrono::days kDaysBeforeUnixEpoch{DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay};
constexpr int kLastYear = 9999;

[[noreturn]] void ThrowOutOfRange()
{
    throw std::out_of_range("there is no such date");
}

// The plain range checks come first because chrono's month and day hold only small numbers, and a
// large int could turn into a valid one. After them, ok() refuses days such as 30 February.
bool IsValid(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year{year} / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

chrono::sys_days DayOf(std::int64_t ticks)
{
    return chrono::sys_days{chrono::days{ticks / TimeSpan::kTicksPerDay} - kDaysBeforeUnixEpoch};
}

DateTime AfterUnixEpoch(std::int64_t count, std::int64_t ticksEach)
{
    // Compared by division, because the product itself could overflow.
    if (count > DateTime::kMaxTicks / ticksEach || count < -DateTime::kMaxTicks / ticksEach)
        ThrowOutOfRange();
    return DateTime::UnixEpoch() + TimeSpan{count * ticksEach};
}

std::int64_t UnixMillisOf(std::int64_t utcTicks)
{
    // Dividing before subtracting rounds down on both sides of 1970: half a millisecond before the
    // epoch gives -1, where subtracting first would give 0.
    return utcTicks / TimeSpan::kTicksPerMillisecond - DateTime::kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

std::int64_t ZoneTicksAt(std::int64_t utcTicks)
{
    return Clock::Current().UtcOffsetSeconds(UnixMillisOf(utcTicks)) * TimeSpan::kTicksPerSecond;
}

/// The earliest and latest readings stay what they are in every zone.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime{std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind};
}

std::string FormatRun(const DateTime& time, char letter, std::size_t length)
{
    // The run's length is the least number of digits, so a longer number is not cut.
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
    case 'y':
        return padded(length > 2 ? time.Year() : time.Year() % 100);
    case 'M':
        return padded(time.Month());
    case 'd':
        return padded(time.Day());
    case 'H':
        return padded(time.Hour());
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        // Digits are cut off, not rounded: a fraction of 1239000 gives "123" for three letters.
        // More than seven letters still give seven digits.
        return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, length);
    default:
        // Separators and letters without a meaning here are copied as they stand.
        return std::string(length, letter);
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind)
{
    if (ticks < 0 || ticks > kMaxTicks)
        ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind)
{
    if (!IsValid(year, month, day, hour, minute, second))
        ThrowOutOfRange();
    const chrono::days days =
        chrono::sys_days{chrono::year{year} / month / day}.time_since_epoch() + kDaysBeforeUnixEpoch;
    ticks_ = days.count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::UtcNow()
{
    return FromUnixMilliseconds(Clock::Current().UtcMillis());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return AfterUnixEpoch(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return AfterUnixEpoch(milliseconds, TimeSpan::kTicksPerMillisecond);
}

// Every separator becomes a colon, so "2024-05-01T08:30Z" is read as the five parts 2024, 05, 01,
// 08 and 30, in UTC. Without the Z the kind is left unspecified.
std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::string digits{Trim(text)};
    const bool utc = digits.ends_with('Z');
    if (utc)
        digits.pop_back();
    std::ranges::replace_if(digits, [](char c) { return c == '-' || c == '/' || c == 'T' || c == ' '; }, ':');

    const std::vector<std::string> parts = Split(digits, ':');
    std::array<int, 6> fields{};
    // A date may come alone, with hour and minute, or with seconds too; an hour alone is refused.
    // Left-out fields stay 0.
    if (parts.size() != 3 && parts.size() != 5 && parts.size() != fields.size())
        return std::nullopt;
    // A part that isn't a number becomes -1, which IsValid refuses in every field.
    std::ranges::transform(parts, fields.begin(), [](const auto& part) { return ParseNumber<int>(part).value_or(-1); });

    const auto [year, month, day, hour, minute, second] = fields;
    if (!IsValid(year, month, day, hour, minute, second))
        return std::nullopt;
    return DateTime{year, month, day, hour, minute, second, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

int DateTime::Year() const
{
    return static_cast<int>(chrono::year_month_day{DayOf(ticks_)}.year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(ticks_)}.month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(ticks_)}.day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime{Year(), 1, 1}).Days() + 1;
}

int DateTime::DayOfWeek() const
{
    // From 0 for Sunday to 6 for Saturday.
    return static_cast<int>(chrono::weekday{DayOf(ticks_)}.c_encoding());
}

DateTime DateTime::AddMonths(int months) const
{
    // Months counted through from year 0, in 64 bits so that the sum can't overflow. For 31
    // January 2024 plus one this is 24289, which splits into year 2024 and month 2.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    if (index / 12 < 1 || index / 12 > kLastYear)
        ThrowOutOfRange();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const auto lastDay = static_cast<unsigned>((chrono::year{year} / month / chrono::last).day());
    // A day that the new month lacks becomes its last, here 29 February. The time of day and the
    // kind are kept.
    return DateTime{year, month, std::min(Day(), static_cast<int>(lastDay)), 0, 0, 0, kind_} + TimeOfDay();
}

// An unspecified time is taken for UTC here, but for local time by ToUniversalTime.
DateTime DateTime::ToLocalTime() const
{
    return kind_ == DateTimeKind::Local ? *this : Clamped(ticks_ + ZoneTicksAt(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;

    // The offset depends on the instant that is sought, so a first guess at the instant picks it.
    const std::int64_t guess = ticks_ - ZoneTicksAt(ticks_);
    // Where the offset goes from 1 to 2 hours at 01:00 UTC, a local 01:30 first picks 2 hours and
    // the guess 23:30; the offset there is 1 hour, which gives the right 00:30.
    return Clamped(ticks_ - ZoneTicksAt(guess), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // Unspecified times are taken for UTC.
    return UnixMillisOf(kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // Rounds down, so that -1 millisecond gives -1 second rather than 0.
    return chrono::floor<chrono::seconds>(chrono::milliseconds{ToUnixMilliseconds()}).count();
}

std::string DateTime::Format(std::string_view pattern) const
{
    // The Z is only copied into the text; the time isn't converted to UTC.
    if (pattern == "u")
        pattern = "yyyy-MM-dd HH:mm:ssZ";

    std::string text;
    while (!pattern.empty()) {
        // Takes one run of equal characters at a time: "yyyy-MM" is handled as "yyyy", "-" and
        // "MM". The last run has nothing after it, so its end is capped at the pattern's size.
        const std::size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(*this, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // A huge span is refused before the sum could overflow. A negative one can't overflow, as
    // ticks_ is at least 0, and the constructor refuses a sum outside the range.
    if (span.Ticks() > kMaxTicks)
        ThrowOutOfRange();
    return DateTime{ticks_ + span.Ticks(), kind_};
}

} // namespace lorimel
