/*
 * Gathers helpers for the save, dates, text and colours. The pre-unlocked goods are kept as one
 * comma-separated text among the save's extension entries, and are split and joined again on each
 * change.
 */
#include "framework/util/ColorUtils.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/time/Time.h"
#include "framework/shell/GameBase.h"
#include "gamedata/constants/WordCommonConst.h"
#include "gamedata/inventory/GoodId.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"

#include <fmt/ranges.h>

#include <regex>

namespace lorimel {

namespace {

std::vector<std::string> PreUnlockedGoods()
{
    const std::string stored = ColorUtils::GetColorExtensionData(WordCommonConst::PreUnlockGoodsType);
    // Splitting an empty text would give one empty id, so that case is answered with no goods at
    // all.
    return stored.empty() ? std::vector<std::string>{} : Split(stored, ',');
}

} // namespace

void ColorUtils::SetColorExtensionData(const std::string& key, std::string value)
{
    GameBase::mStorageDeco().tinyGame.extension.Set(key, std::move(value));
}

std::string ColorUtils::GetColorExtensionData(const std::string& key)
{
    return GameBase::mStorageDeco().tinyGame.extension.GetOr(key);
}

bool ColorUtils::IsWordGoodPreUnlock(GoodId goodType)
{
    // Compares whole ids, so that good 12 is not found inside 112.
    return std::ranges::count(PreUnlockedGoods(), std::to_string(static_cast<int>(goodType))) > 0;
}

void ColorUtils::AddPreUnlockWordGood(const std::string& itemType)
{
    if (itemType.empty())
        return;
    // The first list is stored just as it came. Later ones are merged below: "3,5" stored and
    // "5,7" added give "3,5,7".
    if (!GameBase::mStorageDeco().tinyGame.extension.ContainsKey(WordCommonConst::PreUnlockGoodsType))
        return SetColorExtensionData(WordCommonConst::PreUnlockGoodsType, itemType);

    std::vector<std::string> goods = PreUnlockedGoods();
    for (std::string& id : Split(itemType, ',')) {
        if (std::ranges::find(goods, id) == goods.end())
            goods.push_back(std::move(id));
    }
    SetColorExtensionData(WordCommonConst::PreUnlockGoodsType, fmt::format("{}", fmt::join(goods, ",")));
}

int ColorUtils::GetPaymentCap()
{
    struct Tier {
        std::uint64_t fromCents;
        int cap;
    };
    // Must stay in descending order, because the first tier reached wins: 5000 cents give 20, 500
    // give 10, 200 give 5 and 198 give 0. A missing record also gives 0.
    constexpr Tier kTiers[] = {{4999, 20}, {499, 10}, {199, 5}};

    const auto common = StorageManager::Instance().GetStorage<StorageCommon>();
    for (const Tier& tier : kTiers) {
        if (common && common->revenueUSDCents.Get() >= tier.fromCents)
            return tier.cap;
    }
    return 0;
}

DateTime ColorUtils::UnixMsToDateTime(std::int64_t unixMs)
{
    return DateTime::FromUnixMilliseconds(unixMs).WithKind(DateTimeKind::Unspecified);
}

std::int64_t ColorUtils::DateTimeToUnixMs(DateTime dateTime)
{
    // Setting the kind to UTC takes the date's figures as they stand, with no shift from local
    // time. The clamp comes first, so the result is never negative.
    return std::max(dateTime, UnixEpoch()).WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

std::int64_t ColorUtils::GetTimeStamp()
{
    return Time::UtcMillis();
}

void ColorUtils::GetStartAndEndValue(std::string valueStr, int& start, int& end)
{
    std::erase_if(valueStr, [](char c) { return c == '[' || c == ']'; });
    const std::vector<std::string> fields = Split(valueStr, ',');
    // A missing field throws from at, an unreadable one from value. By the time the second number
    // fails, `start` has already been overwritten.
    start = ParseNumber<int>(fields.at(0)).value();
    end = ParseNumber<int>(fields.at(1)).value();
}

bool ColorUtils::IsEmail(std::string_view email)
{
    // Each piece can match in one way only, and the length is bounded: a near miss must not take for ever.
    constexpr std::size_t kLongestAddress = 254;
    static const std::regex kAddress{
        R"([0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])?@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})"};

    // Surrounding blanks are forgiven, and do not count towards the length. The length is tested
    // first, so the expression never runs on a longer text.
    email = Trim(email);
    return email.size() <= kLongestAddress && std::regex_match(email.begin(), email.end(), kAddress);
}

std::string ColorUtils::FirstCharToUpper(std::string_view text)
{
    return ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string ColorUtils::GetFormatString(std::string_view text, std::string_view value)
{
    // Both older marks become "{0}" first and the value goes in last, so a "%s" inside the value
    // itself is left alone.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%s", "{0}"), "%S", "{0}"), "{0}", value);
}

std::string ColorUtils::ColorToHex(Color color)
{
    // Clamping before scaling keeps each channel within two digits: 1.5 gives FF, not a longer
    // number. Alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color ColorUtils::HexToColor(std::string_view hex)
{
    return Color::Parse(hex).value_or(Color::Clear());
}

int ColorUtils::RandomPickFromArray(const std::vector<int>& numbers)
{
    // The upper bound is the size itself, so this relies on Range leaving it out. There is nothing
    // to pick from an empty list, and at throws.
    return numbers.at(Random::Range(0, static_cast<int>(numbers.size())));
}

} // namespace lorimel
