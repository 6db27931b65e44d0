#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// Free text settings, beside counters that older saves carry.
struct StorageTinyGame final : StorageRecord<StorageTinyGame> {
    StorageList<int> items{SaveTiming::AtOnce};
    StorageDictionary<std::string, std::string> rewardLastShowDay{SaveTiming::AtOnce};
    StorageDictionary<std::string, int> rewardTodayCounter{SaveTiming::AtOnce};
    StorageList<int> claimedChapter{SaveTiming::AtOnce};
    StorageDictionary<std::string, int> levelEnterTime{SaveTiming::AtOnce};
    SavedAtOnce<bool> isShowRedPoint;
    StorageDictionary<std::string, std::string> extension{SaveTiming::AtOnce}; ///< Any feature may keep a text here.
    SavedAtOnce<int> pendingBufferFlyCount;

    LORIMEL_DESCRIBE(StorageTinyGame, void, items, rewardLastShowDay, rewardTodayCounter, claimedChapter,
                     levelEnterTime, isShowRedPoint, extension, pendingBufferFlyCount)
};

} // namespace lorimel
