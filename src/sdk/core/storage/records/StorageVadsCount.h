#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// Counters of video adverts, kept as part of the save format.
struct StorageVadsCount final : StorageRecord<StorageVadsCount> {
    SavedAtOnce<int> vAdsRating;
    SavedAtOnce<int> vAdsPurchase;
    SavedAtOnce<int> vAdsDaily;

    LORIMEL_DESCRIBE(StorageVadsCount, void, vAdsRating, vAdsPurchase, vAdsDaily)
};

} // namespace lorimel
