#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The home guides that the player has seen.
struct StorageGuide final : StorageRecord<StorageGuide> {
    StorageDictionary<std::string, int> guideFinished{SaveTiming::AtOnce}; ///< Each id, under its decimal text.

    LORIMEL_DESCRIBE(StorageGuide, void, guideFinished)
};

} // namespace lorimel
