#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// Which mails have been read.
struct StorageMailData final : StorageRecord<StorageMailData> {
    StorageDictionary<std::string, int> mailState{SaveTiming::AtOnce}; ///< By mail id; 0 or no entry is unread.

    LORIMEL_DESCRIBE(StorageMailData, void, mailState)
};

} // namespace lorimel
