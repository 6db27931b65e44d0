#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The prize wheel.
struct StorageSpin final : StorageRecord<StorageSpin> {
    Saved<int> totalCount; ///< Spins towards the progress rewards.
    Saved<int> todayCount;
    Saved<int> rewardedID;   ///< The last progress reward paid.
    Saved<int> lastLoginDay; ///< The day of the year that `todayCount` belongs to.
    Saved<int> unrewardID;
    Saved<int> unrewardCount;

    LORIMEL_DESCRIBE(StorageSpin, void, totalCount, todayCount, rewardedID, lastLoginDay, unrewardID, unrewardCount)
};

} // namespace lorimel
