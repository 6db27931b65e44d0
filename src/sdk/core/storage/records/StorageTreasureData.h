#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The daily treasure run. Its flags are the numbers 0 and 1.
struct StorageTreasureData final : StorageRecord<StorageTreasureData> {
    SavedAtOnce<int> treasureTaskCount;            ///< Runs completed.
    SavedAtOnce<std::string> lastOpenTreasuretime; ///< The local date and time at which the run began.
    SavedAtOnce<int> isOpenTreasureTask;
    SavedAtOnce<int> treasureLevelIndex;       ///< The place in the run of the level to play next.
    SavedAtOnce<int> isShowRedPoint;           ///< 1 once the panel has been opened, which hides the red dot.
    SavedAtOnce<std::string> treasureLevelstr; ///< The run's level numbers, joined by commas.
    SavedAtOnce<int> isCollectTreasure1;
    SavedAtOnce<int> isCollectTreasure2;
    SavedAtOnce<int> isCollectTreasure3;
    SavedAtOnce<int> isTreasureMode;

    LORIMEL_DESCRIBE(StorageTreasureData, void, treasureTaskCount, lastOpenTreasuretime, isOpenTreasureTask,
                     treasureLevelIndex, isShowRedPoint, treasureLevelstr, isCollectTreasure1, isCollectTreasure2,
                     isCollectTreasure3, isTreasureMode)
};

} // namespace lorimel
