#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The win streak. Times are milliseconds since 1970 on the server's clock.
struct StorageWinstreakData final : StorageRecord<StorageWinstreakData> {
    SavedAtOnce<int> playWinStreekCount;
    SavedAtOnce<bool> isWinStreekActived;
    SavedAtOnce<bool> isShowOpenPanel;
    SavedAtOnce<bool> isShowClosePanel;
    SavedAtOnce<int> winStreekLevel; ///< 0 while a level is being played, so that leaving it ends the streak.
    SavedAtOnce<std::string> currentWinStreakId;
    StorageList<std::string> hasFinishActivityIds{SaveTiming::AtOnce};
    SavedAtOnce<std::int64_t> currentActivityStartTime;
    SavedAtOnce<std::int64_t> currentActivityEndTime;
    SavedAtOnce<int> currentActivityLevel; ///< The lowest level at which it is offered.
    StorageList<std::string> hasOpenActivityIds{SaveTiming::AtOnce};

    LORIMEL_DESCRIBE(StorageWinstreakData, void, playWinStreekCount, isWinStreekActived, isShowOpenPanel,
                     isShowClosePanel, winStreekLevel, currentWinStreakId, hasFinishActivityIds,
                     currentActivityStartTime, currentActivityEndTime, currentActivityLevel, hasOpenActivityIds)
};

} // namespace lorimel
