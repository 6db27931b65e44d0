#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The stories that have been played to their end.
struct StorageDialog final : StorageRecord<StorageDialog> {
    StorageDictionary<std::string, int> finishedDialog{SaveTiming::AtOnce}; ///< Each id, under its decimal text.

    LORIMEL_DESCRIBE(StorageDialog, void, finishedDialog)
};

} // namespace lorimel
