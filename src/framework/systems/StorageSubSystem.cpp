/*
 * Registers four record types with the storage manager and gives access to two of them through one
 * shared template, which makes sure of the registration first.
 */
#include "framework/systems/StorageSubSystem.h"

#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

void StorageSubSystem::Init()
{
    StorageManager::Instance().Init<StorageCommon, StorageMain, StorageDeco, StorageCatData>();
}

StorageMain& StorageSubSystem::mStorageMain()
{
    return Record<StorageMain>();
}

StorageDeco& StorageSubSystem::mStorageDeco()
{
    return Record<StorageDeco>();
}

// Defined here, so it can be instantiated only in this source; another record needs its own
// accessor beside these.
template <class T>
T& StorageSubSystem::Record()
{
    if (!StorageManager::Instance().Inited())
        Init();
    return *StorageManager::Instance().GetStorage<T>();
}

} // namespace lorimel
