#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "protocol/Fwd.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lorimel {

struct ItemData;

/// Turns the small structured texts of tables and server replies into values. Nothing here throws: a field that cannot
/// be read gives 0 in its place.
class StringUtils {
public:
    /// "1001,200;2001,1". Every semicolon starts an item, so even an empty text gives one.
    static std::vector<ItemData> StringToAwards(std::string_view award);

    /// Rewards other than currencies and items give id 0 and count 0.
    static ItemData RewardsToAward(const proto::Mail_Reward& reward);

    static int StringToInt(std::string_view text);
    static std::uint32_t StringToUInt(std::string_view text);

    /// "3,0,5".
    static std::vector<int> StringToIntList(std::string_view text);

    /// "1,2.5,3"; zero unless all three can be read.
    static Vec3 StringToVector3(std::string_view text);

    /// "position;Euler angles;field of view". When it answers false, the results are a default pose.
    static bool ParsePosAndRot(std::string_view text, Vec3& position, Quat& rotation, float& fov);

    /// "RRGGBB"; white when it is not hexadecimal.
    static Color StringToColor(std::string_view base16);
};

} // namespace lorimel
