/*
 * Finds the player's record in the loaded save and gives it out by reference, so what callers
 * write lands in the save itself.
 */
#include "gamedata/inventory/PlayerRecord.h"

#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageDeco.h"

#include <optional>

namespace lorimel {

StorageAubrellCommonProtect& GetProtectCommonStorage()
{
    if (const auto save = StorageManager::Instance().GetStorage<StorageDeco>())
        return save->aubrellCommonProtect;

    DebugUtil::LogError("storage 还没有初始化就调用用户数据，此时应该是错误的数据");
    static std::optional<StorageAubrellCommonProtect> blank;
    // Replaces the earlier blank, so nothing written to that one shows up in a later call.
    return blank.emplace();
}

} // namespace lorimel
