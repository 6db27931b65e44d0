#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// A log of adverts played. No save holds one at present.
struct StorageAdData final : StorageRecord<StorageAdData> {
    SavedAtOnce<std::string> lastResetTime;
    StorageDictionary<int, std::string> adPlayTimeDic{SaveTiming::AtOnce};
    StorageDictionary<int, int> adPlayCountDic{SaveTiming::AtOnce};

    LORIMEL_DESCRIBE(StorageAdData, void, lastResetTime, adPlayTimeDic, adPlayCountDic)
};

} // namespace lorimel
