#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The one-time pass. Times are milliseconds since 1970 on the server's clock.
struct StorageOneTimePassData final : StorageRecord<StorageOneTimePassData> {
    SavedAtOnce<bool> needShowOpenPanel;
    SavedAtOnce<bool> needShowEndPanel; ///< The end panel has been shown.
    SavedAtOnce<int> totalRewardCount;
    SavedAtOnce<std::string> currentActivityId;
    SavedAtOnce<bool> isActived;
    StorageDictionary<std::string, int> exchangeRewardsGroup{
        SaveTiming::AtOnce};            ///< The reward levels paid out, as decimal text.
    SavedAtOnce<int> activityPlayCount; ///< Paid restarts.
    StorageList<std::string> hasFinishActivityIds{SaveTiming::AtOnce};
    SavedAtOnce<std::int64_t> currentActivityStartTime;
    SavedAtOnce<std::int64_t> currentActivityEndTime;
    SavedAtOnce<int> currentActivityLevel; ///< The lowest level at which it is offered.
    SavedAtOnce<int> resetCoinCount;       ///< What a restart costs.
    StorageList<std::string> hasOpenActivityIds{SaveTiming::AtOnce};

    LORIMEL_DESCRIBE(StorageOneTimePassData, void, needShowOpenPanel, needShowEndPanel, totalRewardCount,
                     currentActivityId, isActived, exchangeRewardsGroup, activityPlayCount, hasFinishActivityIds,
                     currentActivityStartTime, currentActivityEndTime, currentActivityLevel, resetCoinCount,
                     hasOpenActivityIds)
};

} // namespace lorimel
