#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// One task of a day.
struct StorageTask final : StorageRecord<StorageTask> {
    SavedAtOnce<int> id;
    SavedAtOnce<bool> finished;
    StorageList<bool> subsfinished{SaveTiming::AtOnce};

    LORIMEL_DESCRIBE(StorageTask, void, id, finished, subsfinished)
};

/// One day of the chain of tasks.
struct StorageDayTask final : StorageRecord<StorageDayTask> {
    SavedAtOnce<int> id;
    StorageDictionary<int, std::shared_ptr<StorageTask>> tasks{SaveTiming::AtOnce};
    SavedAtOnce<int> index; ///< The day's number.
    SavedAtOnce<int> finishCount;
    SavedAtOnce<int> totalCount;
    SavedAtOnce<bool> finished;
    SavedAtOnce<bool> awards; ///< The day's reward has been collected.
    SavedAtOnce<int> currentTaskId;
    StorageList<int> doingTaskIds{SaveTiming::AtOnce}; ///< On offer in the task list.
    StorageList<int> doneTaskIds{SaveTiming::AtOnce};  ///< Completed, but not yet marked finished.
    StorageList<int> todoTaskIds{SaveTiming::AtOnce};  ///< Unlocked, but not yet on offer.

    LORIMEL_DESCRIBE(StorageDayTask, void, id, tasks, index, finishCount, totalCount, finished, awards, currentTaskId,
                     doingTaskIds, doneTaskIds, todoTaskIds)
};

} // namespace lorimel
