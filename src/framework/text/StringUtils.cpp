/*
 * Parses delimited texts by splitting them and reading each field as a number. The integer readers
 * turn a bad field into 0, while the vector, pose and colour readers replace the whole value or a
 * whole part of it.
 */
#include "framework/text/StringUtils.h"

#include "engine/core/Strings.h"
#include "gamedata/inventory/ItemData.h"
#include "protocol/mail.pb.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

std::vector<ItemData> StringUtils::StringToAwards(std::string_view award)
{
    std::vector<ItemData> items;
    for (const std::string& item : Split(award, ';'))
        items.push_back(ItemData::Parse(item));
    return items;
}

ItemData StringUtils::RewardsToAward(const proto::Mail_Reward& reward)
{
    // The reward type serves only as a filter; the result carries just the id and the count.
    if (reward.reward_type() != "cur" && reward.reward_type() != "item")
        return {};
    return {static_cast<GoodId>(reward.reward_id()), static_cast<int>(reward.reward_value())};
}

int StringUtils::StringToInt(std::string_view text)
{
    return ParseNumber<int>(text).value_or(0);
}

std::uint32_t StringUtils::StringToUInt(std::string_view text)
{
    return ParseNumber<std::uint32_t>(text).value_or(0);
}

std::vector<int> StringUtils::StringToIntList(std::string_view text)
{
    std::vector<int> numbers;
    // A bad field keeps its place as 0, so positions stay aligned: "3,x,5" gives 3, 0, 5.
    for (const std::string& field : Split(text, ','))
        numbers.push_back(StringToInt(field));
    return numbers;
}

Vec3 StringUtils::StringToVector3(std::string_view text)
{
    const std::vector<std::string> fields = Split(text, ',');
    Vec3 vector = kZero;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A missing field counts as an unreadable one, so "1,2" gives zero, not a partly filled
        // vector. Fields after the third are ignored.
        const auto value = axis < std::ssize(fields) ? ParseNumber<float>(fields[axis]) : std::nullopt;
        if (!value) {
            DebugUtil::LogError("not a vector: {}", text);
            return kZero;
        }
        vector[axis] = *value;
    }
    return vector;
}

bool StringUtils::ParsePosAndRot(std::string_view text, Vec3& position, Quat& rotation, float& fov)
{
    constexpr float kDefaultFov = 55;

    const std::vector<std::string> parts = Split(text, ';');
    // The field of view alone decides success, and only when there are exactly three parts. In
    // "1,0,0;x;60" the angles become zero through StringToVector3, and the answer is still true.
    const auto parsedFov = parts.size() == 3 ? ParseNumber<float>(parts[2]) : std::nullopt;
    position = parsedFov ? StringToVector3(parts[0]) : kOne;
    rotation = parsedFov ? FromEuler(StringToVector3(parts[1])) : kNoRotation;
    fov = parsedFov.value_or(kDefaultFov);
    if (!parsedFov)
        DebugUtil::LogError("not a pose: {}", text);
    return parsedFov.has_value();
}

Color StringUtils::StringToColor(std::string_view base16)
{
    std::uint32_t rgb = 0;
    const char* last = base16.data() + base16.size();
    const auto [end, error] = std::from_chars(base16.data(), last, rgb, 16);
    // from_chars stops at the first character that is no digit, so without the check of the end
    // "12xy" would pass as 12. The length is free: "FF" reads the same as "0000FF", but a leading
    // "#" gives white.
    return error == std::errc{} && end == last ? Color::FromHex(rgb) : Color::White();
}

} // namespace lorimel
