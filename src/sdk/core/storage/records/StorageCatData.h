#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The root record of the cat feeder. Days are local dates written "yyyyMMdd".
struct StorageCatData final : StorageRecord<StorageCatData> {
    SavedAtOnce<std::string> lastVideoShowDay;
    SavedAtOnce<std::string> lastVideoShowTick; ///< Milliseconds since 1970 as decimal text.
    SavedAtOnce<std::string> lastFreeDay;
    SavedAtOnce<int> todayVideoCount;
    SavedAtOnce<int> todayFreeCount;
    SavedAtOnce<int> currentStage; ///< Runs from 1 to 6 and round again.

    LORIMEL_DESCRIBE(StorageCatData, void, lastVideoShowDay, lastVideoShowTick, lastFreeDay, todayVideoCount,
                     todayFreeCount, currentStage)
};

} // namespace lorimel
