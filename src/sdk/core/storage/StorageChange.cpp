/*
 * Turns a reported change into a step of the save's version, which the storage manager compares
 * with the last saved one.
 */
#include "sdk/core/storage/StorageChange.h"

#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"

namespace lorimel {

void OnStorageChanged(SaveTiming timing)
{
    StorageManager& storage = StorageManager::Instance();
    storage.SetLocalVersion(storage.LocalVersion() + 1);
    // Soon leaves the flag alone, so it cannot cancel a write that an earlier AtOnce change still
    // waits for.
    if (timing == SaveTiming::AtOnce)
        storage.SetSyncForce(true);
}

void WarnOfStorageDeletion()
{
    DebugUtil::LogWarning(
        "You are deleting some of the contents of the storage, please double check if you really want to do this");
}

void WarnOfStorageReordering()
{
    DebugUtil::LogWarning(
        "You are changing some structures of the storage, please double check if you really want to do this");
}

} // namespace lorimel
