#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace lorimel {

/// One activity of the server's list, as the game keeps it. Its JSON form has exactly these keys, in this order.
struct ActivityServerConfig {
    /// Unique to one running of an activity, and compared exactly.
    std::string ActivityId;
    /// An `EActivityType` name, or its number.
    std::string ActivityType;
    /// Milliseconds since 1970.
    std::uint64_t StartTime = 0;
    std::uint64_t EndTime = 0;
    /// Kept, and read by nothing.
    std::uint64_t RewardEndTime = 0;
    /// The operator has ended it early.
    bool ManualEnd = false;
    /// The activity's own settings: a JSON object whose "activityconfig" array holds them in its first element.
    std::string Config;

    bool operator==(const ActivityServerConfig&) const = default;

    LORIMEL_DESCRIBE(ActivityServerConfig, void, ActivityId, ActivityType, StartTime, EndTime, RewardEndTime, ManualEnd,
                     Config)
};

} // namespace lorimel
