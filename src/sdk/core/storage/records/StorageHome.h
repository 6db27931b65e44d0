#pragma once

#include "sdk/core/storage/StorageBase.h"
#include "sdk/core/storage/records/StorageDayTask.h"

namespace lorimel {

/// One room that has been opened.
struct StorageRoom final : StorageRecord<StorageRoom> {
    Saved<int> id;
    Saved<bool> isCleaned;
    Saved<bool> isFinished;
    Saved<bool> isRewarded;
    Saved<bool> isAutoBluePrint; ///< The blueprint of the first visit has been shown.
    Saved<bool> isAutoWatch;     ///< The show of the finished room has started.

    LORIMEL_DESCRIBE(StorageRoom, void, id, isCleaned, isFinished, isRewarded, isAutoBluePrint, isAutoWatch)
};

/// The decoration of one node of a room.
struct StorageNodeItem final : StorageRecord<StorageNodeItem> {
    Saved<int> id;
    Saved<int> itemIndex; ///< -2 open but bare, -1 cleared, 0 the default item, above 0 the chosen style.
    Saved<bool> isLit;

    LORIMEL_DESCRIBE(StorageNodeItem, void, id, itemIndex, isLit)
};

/// How far the house has come. An id below 1 means none.
struct StorageHome final : StorageRecord<StorageHome> {
    Saved<int> currentChapter;
    Saved<int> currentRoom;
    StorageDictionary<int, std::shared_ptr<StorageRoom>> rooms;     ///< A room is open when it has an entry.
    StorageDictionary<int, std::shared_ptr<StorageNodeItem>> nodes; ///< Node ids are unique across rooms.
    StorageDictionary<int, std::shared_ptr<StorageDayTask>> dayTasks;
    Saved<int> currentDayTaskId;

    LORIMEL_DESCRIBE(StorageHome, void, currentChapter, currentRoom, rooms, nodes, dayTasks, currentDayTaskId)
};

} // namespace lorimel
