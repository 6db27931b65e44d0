#pragma once

#include "engine/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar clock in the years 1 to 9999, with a note of whose clock it was.
///
/// Comparing and subtracting look at the reading alone, so convert first when the kinds differ. Whatever would leave
/// the range throws std::out_of_range. The present and the time zone come from the engine's Clock.
class DateTime {
public:
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    /// 0001-01-01, which is earlier than any other.
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// These three are UTC.
    static DateTime UnixEpoch() { return DateTime{kUnixEpochTicks, DateTimeKind::Utc}; }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads "2027-03-01", "2027-03-01 12:30" or "2027-03-01 12:30:05", with "/" or "T" allowed as separators.
    /// A closing "Z" makes the kind UTC; the reading is never shifted.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Since 0001-01-01.
    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// From 1 for the first of January.
    int DayOfYear() const;

    /// From 0 for Sunday.
    int DayOfWeek() const;

    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TimeSpan::kTicksPerDay}; }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// An unspecified reading is taken for one of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime{ticks_, kind}; }

    /// The instant, rounded down. A local reading is converted first; an unspecified one counts as UTC.
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const;

    /// Runs of y, M, d, H, m, s and f stand for year, month, day, hour, minute, second and fraction, padded to the
    /// length of the run; all else is copied. "u" alone is short for "yyyy-MM-dd HH:mm:ssZ".
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks_ - other.ticks_}; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace lorimel
