#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The player's level, currencies, goods and lives. Only `MUserInfoManager` and `MLifeManager` write to it.
struct StorageAubrellCommonProtect final : StorageRecord<StorageAubrellCommonProtect> {
    SavedAtOnce<int> id;
    SavedAtOnce<int> level;
    SavedAtOnce<int> coin;
    SavedAtOnce<int> diamond;                                      ///< Stars.
    StorageDictionary<std::string, int> goods{SaveTiming::AtOnce}; ///< Counts by the name of the `GoodId`.
    SavedAtOnce<int> energy;                                       ///< Lives.
    SavedAtOnce<int> infiniteLifeTimeSpan;                         ///< Seconds.
    SavedAtOnce<int> maxChapter;
    SavedAtOnce<bool> syncFromOldStorage;
    SavedAtOnce<int> infiniteLifeStartTime; ///< Seconds on the game clock.
    SavedAtOnce<int> countDownTime;         ///< When, on the game clock, the wait for the next life began.

    LORIMEL_DESCRIBE(StorageAubrellCommonProtect, void, id, level, coin, diamond, goods, energy, infiniteLifeTimeSpan,
                     maxChapter, syncFromOldStorage, infiniteLifeStartTime, countDownTime)
};

} // namespace lorimel
