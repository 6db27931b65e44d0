/*
 * Shows and edits dates, time spans and Unix time stamps. Dates and spans are changed in place
 * through a reference to the value, whereas a time stamp is an integer scalar and is written by
 * ApplyValueIfNotEqual. Text that cannot be read as a date or span leaves the old value standing.
 */
#include "debug/inspector/visualizers/TimeVisualizers.h"

#include "debug/inspector/tools/GUITools.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <regex>

namespace lorimel::inspection {
namespace {

constexpr const char* kUnixLabel = "Unix Time Stamp";
// With seven digits the fraction of a second is a count of ticks, which SpanText and ParseSpan
// both rely on.
constexpr std::size_t kFractionDigits = 7;

std::string KindName(DateTimeKind kind)
{
    // Indexed by the enum's number, so the names must keep its order.
    constexpr const char* kNames[] = {"Unspecified", "Utc", "Local"};
    return kNames[static_cast<int>(kind)];
}

// The first test settles dates more than a day before 1970 without converting them. The second
// catches the rest: 01:00 on 1 January 1970 at two hours ahead of UTC is still 1969 there.
std::string UnixSecondsText(DateTime time)
{
    // Converting a reading of the year 1 could leave the range.
    const bool tooEarly = time < DateTime::UnixEpoch().AddDays(-1) || time.ToUniversalTime() < DateTime::UnixEpoch();
    return tooEarly ? "[Bad date: Under 1970 UTC]"
                    : std::to_string(static_cast<std::uint32_t>(time.ToUniversalTime().ToUnixSeconds()));
}

// The sign is written once in front, so every part loses its own. Minus one day, two hours, three
// minutes and 4.5 seconds reads "-1.02:03:04.5000000". Zero days and a zero fraction are left out.
std::string SpanText(TimeSpan span)
{
    std::string text = span.Ticks() < 0 ? "-" : "";
    if (span.Days() != 0)
        text += fmt::format("{}.", std::abs(span.Days()));
    text +=
        fmt::format("{:02}:{:02}:{:02}", std::abs(span.Hours()), std::abs(span.Minutes()), std::abs(span.Seconds()));
    if (const std::int64_t fraction = span.Ticks() % TimeSpan::kTicksPerSecond)
        text += fmt::format(".{:0{}}", std::abs(fraction), kFractionDigits);
    return text;
}

std::optional<TimeSpan> ParseSpan(const std::string& text)
{
    // These number the groups of the pattern in the order of their opening brackets, so both must
    // change together.
    enum Group { Sign = 1, BareDays, Days, Hours, Minutes, Seconds, Fraction };
    // A lone number means days, "1:30" is an hour and a half, and "2.03:04:05.25" has all the
    // parts. "24:00" does not match. Seven digits of days still fit into 64-bit ticks.
    static const std::regex kForm{
        R"(\s*(-)?(?:(\d{1,7})|(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?)\s*)"};
    std::smatch match;
    if (!std::regex_match(text, match, kForm))
        return std::nullopt;

    // A group that took no part is an empty text and counts as 0. That is why the two kinds of
    // days can simply be added.
    const auto number = [&](Group group) { return ParseNumber<std::int64_t>(match.str(group)).value_or(0); };
    std::string fraction = match.str(Fraction);
    // Zeros go on the right: "25" becomes "2500000" ticks, a quarter of a second.
    fraction.resize(kFractionDigits, '0');
    const TimeSpan span{(number(BareDays) + number(Days)) * TimeSpan::kTicksPerDay +
                        number(Hours) * TimeSpan::kTicksPerHour + number(Minutes) * TimeSpan::kTicksPerMinute +
                        number(Seconds) * TimeSpan::kTicksPerSecond + std::stoll(fraction)};
    return match[Sign].matched ? -span : span;
}

std::int64_t SecondsOf(const InspectedValue& data)
{
    return ScalarInteger(data.TypeAs<ScalarType>().Get(data.address));
}

} // namespace

std::string DateTimeVisualizer::GetLabelPostfix(const InspectedValue& data) const
{
    return data.IsEmpty() ? "" : " " + KindName(data.As<DateTime>().Kind());
}

bool DateTimeVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    if (data.IsEmpty())
        return false;
    auto& time = data.As<DateTime>();
    const GUIScope node = GUITools::Tools().Node(name + "/Text");
    const std::string entry = GUITools::Tools().TextField("", time.Format());
    // An untouched text is not parsed, so whatever the format leaves out stays in the value.
    const std::optional<DateTime> parsed = entry == time.Format() ? std::nullopt : DateTime::Parse(entry);
    // The entry replaces the reading but keeps the kind the value had.
    if (parsed)
        time = parsed->WithKind(time.Kind());
    return parsed.has_value();
}

bool DateTimeVisualizer::InspectChildren(Inspector&, const std::string& path, const InspectedValue& data) const
{
    GUITools::IGUITools& tools = GUITools::Tools();
    auto& time = data.As<DateTime>();
    {
        // The inner block ends this node before the next one opens, so the two are siblings.
        const GUIScope node = tools.Node(path + "/Seconds");
        tools.LabelField(kUnixLabel, UnixSecondsText(time));
    }
    const GUIScope node = tools.Node(path + "/Ticks");
    const std::int64_t ticks = tools.LongField("Ticks", time.Ticks());
    tools.LabelField("Kind", KindName(time.Kind()));

    // Ticks outside the range of a DateTime are dropped, and the old value stays.
    if (ticks == time.Ticks() || ticks < 0 || ticks > DateTime::kMaxTicks)
        return false;
    time = DateTime{ticks, time.Kind()};
    return true;
}

bool TimeSpanVisualizer::InspectSelf(Inspector&, const std::string& name, const InspectedValue& data) const
{
    if (data.IsEmpty())
        return false;
    auto& span = data.As<TimeSpan>();
    const TimeSpan entry = ParseSpan(GUITools::Tools().TextField(name, SpanText(span))).value_or(span);
    // Stores the entry and compares it with the span that was there before.
    return std::exchange(span, entry) != entry;
}

std::string UnixTimeStampVisualizer::GetLabelPostfix(const InspectedValue&) const
{
    // The clock knows the zone only by its offset.
    const TimeSpan offset = TimeSpan::FromSeconds(Clock::Current().UtcOffsetSeconds(Time::UtcMillis()));
    // A negative offset has negative hours and minutes, so the sign is written apart: -12600
    // seconds gives "[UTC-03:30]".
    return fmt::format(" [UTC{}{:02}:{:02}]", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

bool UnixTimeStampVisualizer::InspectSelf(Inspector&, const std::string&, const InspectedValue& data) const
{
    if (!data.IsEmpty())
        GUITools::Tools().Summary(
            DateTime::FromUnixSeconds(SecondsOf(data)).ToLocalTime().Format("MM/dd/yyyy HH:mm:ss"));
    return false;
}

bool UnixTimeStampVisualizer::InspectChildren(Inspector&, const std::string& path, const InspectedValue& data) const
{
    const GUIScope node = GUITools::Tools().Node(path + "/Seconds");
    const int seconds = static_cast<int>(SecondsOf(data));
    const int entry = GUITools::Tools().IntField(kUnixLabel, seconds);
    // The entry is first compared with the narrowed number that was shown. A stored value beyond
    // the range of int is thus not overwritten just by being displayed.
    return entry != seconds && ApplyValueIfNotEqual(data, std::int64_t{entry});
}

} // namespace lorimel::inspection
