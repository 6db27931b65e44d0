#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The piggy bank. Times are milliseconds since 1970 on the server's clock.
struct StoragePiggyBankData final : StorageRecord<StoragePiggyBankData> {
    SavedAtOnce<bool> needShowOpenPanel; ///< The opening panel has been shown.
    SavedAtOnce<bool> needShowEndPanel;  ///< The end panel has been shown.
    SavedAtOnce<int> totalRewardCount;   ///< The coins in the current box.
    SavedAtOnce<std::string> currentActivityId;
    SavedAtOnce<bool> isActived;
    StorageDictionary<std::string, int> exchangeRewardsGroup{SaveTiming::AtOnce};
    SavedAtOnce<int> activityPlayCount; ///< Boxes bought.
    StorageList<std::string> hasFinishActivityIds{SaveTiming::AtOnce};
    SavedAtOnce<int> currentActivityLevel; ///< The lowest level at which it is offered.
    SavedAtOnce<std::int64_t> currentActivityStartTime;
    SavedAtOnce<std::int64_t> currentActivityEndTime;
    SavedAtOnce<int> currentSaveBoxIndex;
    StorageList<std::string> hasOpenActivityIds{SaveTiming::AtOnce};

    LORIMEL_DESCRIBE(StoragePiggyBankData, void, needShowOpenPanel, needShowEndPanel, totalRewardCount,
                     currentActivityId, isActived, exchangeRewardsGroup, activityPlayCount, hasFinishActivityIds,
                     currentActivityLevel, currentActivityStartTime, currentActivityEndTime, currentSaveBoxIndex,
                     hasOpenActivityIds)
};

} // namespace lorimel
