/*
 * Checks calendar arithmetic, formatting, parsing and local time. A clock with one fixed change to
 * summer time stands in for the system clock, so the results do not depend on the machine's time
 * zone. Dates beyond the supported range must throw, while text that is no date must parse to
 * nothing.
 */
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"
#include "support/Restorer.h"

#include <gtest/gtest.h>

namespace lorimel {

namespace {

/// An hour ahead of UTC, and two from 2027-03-28 01:00 UTC.
class SummerTimeClock final : public Clock {
public:
    static inline const DateTime kChange{2027, 3, 28, 1, 0, 0, DateTimeKind::Utc};

    // 22.5 hours after the change is 23:30 UTC on 28 March, which the offset of two hours turns
    // into 01:30 on the 29th.
    std::int64_t UtcMillis() const override { return kChange.AddHours(22.5).ToUnixMilliseconds(); }
    double SteadySeconds() const override { return 0; }
    // The instant of the change itself already has the later offset.
    int UtcOffsetSeconds(std::int64_t at) const override { return at < kChange.ToUnixMilliseconds() ? 3600 : 7200; }
};

TEST(DateTime, KnowsTheCalendar)
{
    const DateTime noon = DateTime::FromUnixMilliseconds(ManualClock::kDefaultStartMillis + 5'007);
    EXPECT_EQ(noon.Format("yyyy/M/d HH:mm:ss.fff"), "2027/3/1 12:00:05.007");
    EXPECT_EQ(noon.DayOfWeek(), 1);
    // 31 days of January, 28 of February and the first of March.
    EXPECT_EQ(noon.DayOfYear(), 60);
    EXPECT_EQ(noon.Date(), (DateTime{2027, 3, 1}));
    EXPECT_EQ(DateTime{}.Format("u"), "0001-01-01 00:00:00Z");
    EXPECT_EQ(DateTime{DateTime::kMaxTicks}.Format("yyyyMMdd"), "99991231");
    // A day that the target month lacks becomes its last day, and the time of day is kept.
    EXPECT_EQ((DateTime{2028, 1, 31, 8}).AddMonths(1), (DateTime{2028, 2, 29, 8}));
    EXPECT_EQ((DateTime{2028, 1, 31}).AddMonths(-2), (DateTime{2027, 11, 30}));
    // Rounds down and not towards zero, which would give 0 for an instant before the epoch.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);
}

TEST(DateTime, LocalReadingsKeepTheirInstantAcrossSummerTime)
{
    Restorer restore;
    Clock::Replace(std::make_shared<SummerTimeClock>());
    // The clock is shared by the process, so its undoing is set up before anything is checked.
    restore.Then([] { Clock::Replace(nullptr); });
    EXPECT_EQ(DateTime::Now().Format(), "2027-03-29 01:30:00");
    // The hours lie on both sides of the change and on it, where local time jumps from 02:00 to
    // 03:00.
    for (const double hours : {-1.5, -0.5, 0.0, 0.5, 2.0}) {
        const DateTime utc = SummerTimeClock::kChange.AddHours(hours);
        EXPECT_EQ(utc.ToLocalTime().ToUnixMilliseconds(), utc.ToUnixMilliseconds()) << hours;
    }
}

TEST(DateTime, RefusesWhatIsNoDate)
{
    EXPECT_EQ(DateTime::Parse("2027-03-01 12:30:05Z"), (DateTime{2027, 3, 1, 12, 30, 5}));
    // 2027 is no leap year, so 29 February is refused like the malformed texts.
    for (const char* text : {"", "2027-02-29", "2027-03-01 24:00", "2027-03", "2027-03-01 12:xx:00", "99999-01-01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    EXPECT_THROW(DateTime{}.AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::UnixEpoch().AddSeconds(1e300), std::out_of_range);
    // Turning this many seconds into any finer unit would overflow 64 bits, so it must be refused
    // and not wrap around.
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
}

} // namespace

} // namespace lorimel
