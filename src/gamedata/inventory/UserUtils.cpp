/*
 * Answers from the level table and the save, and keeps no state of its own.
 */
#include "gamedata/inventory/UserUtils.h"

#include "gamedata/tables/DataVisiter.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {

std::int64_t UserUtils::GetExpOfLevel(unsigned level)
{
    const auto& levels = DataVisiter::Instance().GetUserLevelCfg();
    const auto row = levels.find(level);
    return row == levels.end() ? 0 : row->second.SumExp;
}

unsigned UserUtils::GetMaxLevel()
{
    // The number of rows stands for the highest level, which holds while levels run from 1 without
    // a gap.
    return static_cast<unsigned>(DataVisiter::Instance().GetUserLevelCfg().size());
}

bool UserUtils::IsUserPayed()
{
    const auto common = StorageManager::Instance().GetStorage<StorageCommon>();
    // Without a loaded record the answer is false.
    return common && common->revenueCount.Get() != 0;
}

} // namespace lorimel
