#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// What analytics has counted and reported.
struct StorageBI final : StorageRecord<StorageBI> {
    StorageDictionary<std::string, int> finishedBI{
        SaveTiming::AtOnce}; ///< The events that are sent only once, by name.
    StorageDictionary<std::string, int> enterRoomCountAfterFinished{SaveTiming::AtOnce};  ///< By room id.
    StorageDictionary<std::string, int> changeNodeCountAfterFinished{SaveTiming::AtOnce}; ///< By node id.

    LORIMEL_DESCRIBE(StorageBI, void, finishedBI, enterRoomCountAfterFinished, changeNodeCountAfterFinished)
};

} // namespace lorimel
