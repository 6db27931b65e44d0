/*
 * Turns seconds into countdown texts, converts between dates and Unix time, tests event windows
 * against the server's clock and builds the invitation link. The texts start from ClockFields, and
 * both conversions to a date go through AfterEpoch, which holds the range check. The window tests
 * and CountDown compare whole seconds since the epoch.
 */
#include "framework/util/CommonUtil.h"

#include "ads/IDataStatProvider.h"
#include "ads/SDK.h"
#include "engine/animation/clip/Animator.h"
#include "gamedata/text/Localize.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/crypto/Base64.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"

#include <cctype>

namespace lorimel {

namespace {

// Splits 3725 into 1, 2 and 5. Hours do not roll over into days, so 90000 gives 25. Division
// rounds towards zero, so the parts of a negative time are negative or zero: -65 gives 0, -1 and
// -5.
struct ClockFields {
    explicit ClockFields(int total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    int hours;
    int minutes;
    int seconds;
};

DateTime AfterEpoch(std::uint64_t count, std::int64_t ticksEach)
{
    // Checked by division before multiplying, so the product below cannot overflow.
    if (count > static_cast<std::uint64_t>((DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / ticksEach)) {
        DebugUtil::LogError("datetime exception {} is beyond the calendar", count);
        return DateTime::UnixEpoch();
    }
    return DateTime::UnixEpoch() + TimeSpan{static_cast<std::int64_t>(count) * ticksEach};
}

// Encodes byte by byte for use in a query: "a b/c" becomes "a+b%2Fc", and a UTF-8 letter of two
// bytes becomes two escapes.
std::string FormEncode(std::string_view text)
{
    constexpr std::string_view kPlainMarks = "-_.!*()";
    std::string encoded;
    for (const char c : text) {
        // Character functions such as isalnum accept no negative values, which a plain char may
        // hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || kPlainMarks.find(c) != kPlainMarks.npos)
            encoded += c;
        else
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// At least two digits, with the sign in front of them: -5 is "-05".
std::string TwoDigits(int value)
{
    // Widened before the sign is turned, because the smallest int has no positive counterpart.
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

} // namespace

std::string CommonUtil::displayTimeStr(int second)
{
    const ClockFields time{second};
    if (time.hours != 0)
        return TwoDigits(time.hours) + ":" + TwoDigits(time.minutes) + ":" + TwoDigits(time.seconds);
    return TwoDigits(time.minutes) + ":" + TwoDigits(time.seconds);
}

// Only seconds are padded: 3605 gives "1H05S". Zero and negative times give an empty text.
std::string CommonUtil::TimeFormat(int secondTime)
{
    const ClockFields time{secondTime};
    std::string text;
    if (time.hours > 0)
        text += fmt::format("{}H", time.hours);
    if (time.minutes > 0)
        text += fmt::format("{}M", time.minutes);
    if (time.seconds > 0)
        text += fmt::format("{:02}S", time.seconds);
    return text;
}

// Seconds are dropped, so anything under a minute gives an empty text.
std::string CommonUtil::TimeFormatForInfiniteLife(int second)
{
    const ClockFields time{second};
    std::string text;
    if (time.hours > 0)
        text += std::to_string(time.hours) + Localize("&key.UI_HUD_CURRENCY_Energies_Hour");
    if (time.minutes > 0)
        text += std::to_string(time.minutes) + Localize("&key.UI_HUD_CURRENCY_Energies_Minute");
    return text;
}

std::string CommonUtil::fillFormat(int value)
{
    return fmt::format("{:02}", value);
}

std::int64_t CommonUtil::ServerTimeMillsecond()
{
    return static_cast<std::int64_t>(APIManager::Instance().GetServerTime());
}

// Rounds to the nearest second, whereas ServerTimeSecond cuts the fraction off.
std::int64_t CommonUtil::DateTime2Seconds(DateTime time)
{
    return std::llrint((time - UtcStartTime()).TotalSeconds());
}

DateTime CommonUtil::Millisecond2Datetime(std::uint64_t utc)
{
    return AfterEpoch(utc, TimeSpan::kTicksPerMillisecond);
}

DateTime CommonUtil::Second2Datetime(std::int64_t utc)
{
    // A negative count turns into a huge unsigned one, fails the range check and comes back as the
    // epoch.
    return AfterEpoch(static_cast<std::uint64_t>(utc), TimeSpan::kTicksPerSecond);
}

std::string CommonUtil::CountDown(DateTime endTime, bool& isCountEnd)
{
    const std::int64_t remaining = DateTime2Seconds(endTime) - ServerTimeSecond();
    isCountEnd = remaining < 1;
    if (isCountEnd)
        return "Finished";
    // Capped before the cast, so that a very distant end shows the longest time an int can hold
    // instead of a wrapped one.
    return displayTimeStr(static_cast<int>(std::min<std::int64_t>(remaining, std::numeric_limits<int>::max())));
}

bool CommonUtil::IsActivityTimeZone(DateTime startTime, DateTime endTime)
{
    const std::int64_t now = ServerTimeSecond();
    return DateTime2Seconds(startTime) <= now && now <= DateTime2Seconds(endTime);
}

// In the very second of the end this is true while IsActivityTimeZone is still true as well.
bool CommonUtil::IsActivityEndZone(DateTime endTime)
{
    return ServerTimeSecond() >= DateTime2Seconds(endTime);
}

std::string CommonUtil::ToBase64String(std::string_view value)
{
    return Base64::Encode(value);
}

std::string CommonUtil::UnBase64String(std::string_view value)
{
    return Base64::Decode(value);
}

void CommonUtil::Log(std::string_view message)
{
    // The message goes in as an argument, so braces in it are printed as they are.
    DebugUtil::Log("{}", message);
}

std::string CommonUtil::CombineUrl(const std::string& urlName)
{
    const std::string page = "share/invite/index.html";
    const std::uint64_t player = StorageManager::Instance().GetStorage<StorageCommon>()->playerId;
    // Encoded as a whole further down, so that its own "?" and "&" are not taken for parts of the
    // outer link.
    const std::string deepLink = fmt::format("quellmoor://b?route={}&invitor={}", page, player);

    std::string redirect;
    // For "Invite" the redirect part is left out altogether.
    if (urlName != "Invite")
        redirect = "&redirect=" + FormEncode(ConfigurationController::Instance().Res_Server_URL_Release + page);

    // The "?" is added here, so the tracker address must come without a query of its own.
    return fmt::format("{}?label={}{}&deeplink={}", SDK::GetInstance().DataProvider()->GetTrackerUrl(urlName), player,
                       redirect, FormEncode(deepLink));
}

float CommonUtil::GetAnimTime(const Handle<Animator>& animator, std::string_view clipName)
{
    constexpr float kUnknownSeconds = 0.5f;
    if (!animator || clipName.empty() || !animator->Controller())
        return kUnknownSeconds;
    // With no clips there is nothing to wait for, hence 0 rather than the half second for an
    // unknown clip.
    if (animator->Controller()->Clips().All().empty())
        return 0;
    return animator->ClipLength(clipName).value_or(kUnknownSeconds);
}

} // namespace lorimel
