/*
 * Keeps the cat's stage and the day's free and video counts in one StorageCatData record, and
 * works out prices, allowances and rewards from config and tables. Checks and counts are separate
 * calls: CheckFree and CheckRV answer, and also start a new day's count, while the caller records
 * the use with CountFree or CountRV. Feed then moves the stage and credits its reward, without
 * asking whether the feed was allowed.
 */
#include "liveops/cat/KittySubSystem.h"

#include "engine/core/Strings.h"
#include "engine/time/DateTime.h"
#include "framework/text/StringUtils.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/ActivityTables.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/DataVisiter.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"

namespace lorimel {

namespace {

// With StageCount at 5 the round has 6 stages.
constexpr int kLastStage = KittySubSystem::StageCount + 1;

std::string Today()
{
    return DateTime::Now().Format("yyyyMMdd");
}

int Setting(const char* key)
{
    return DataVisiter::Instance().GetGlobalNumberConfig(key);
}

} // namespace

StorageCatData& KittySubSystem::GetStorage() const
{
    return *StorageManager::Instance().GetStorage<StorageCatData>();
}

int KittySubSystem::GetStage() const
{
    return GetStorage().currentStage;
}

int KittySubSystem::AddStage()
{
    // Goes 0 to 1, 5 to 6, and 6 back to 1, so 0 comes back only through ResetAll.
    GetStorage().currentStage = GetStage() % kLastStage + 1;
    return GetStage();
}

RewardList KittySubSystem::Feed()
{
    // Must come first: GetCurrentReward reads the stored stage, so the first feed pays stage 1.
    AddStage();
    RewardList paid;
    for (const ItemData& item : GetCurrentReward()) {
        paid.push_back(AddGoodData::Of(item.id, item.count));
        paid.back().credited = true;
        MUserInfoManager::Instance().AddGoods(item.id, item.count, paid.back().pos);
    }
    return paid;
}

std::vector<ItemData> KittySubSystem::GetCurrentReward() const
{
    // The result is used unchecked, so the stage needs a row in the table.
    const TableGlobal_Cat& row = *CachedTable<TableGlobal_Cat>::Find(GetStage());
    const std::vector<int> amounts = StringUtils::StringToIntList(row.reward_amount);
    std::vector<ItemData> reward;
    for (const int goods : StringUtils::StringToIntList(row.reward_item))
        reward.push_back({GoodId{goods}, amounts.at(reward.size())});
    // Goods and amounts are paired by place: goods 3, 4 with amounts 10, 2 give 10 of 3 and 2 of
    // 4. Too few amounts make at() throw.
    return reward;
}

int KittySubSystem::GetCostGem() const
{
    return Setting(ColorGlobalNumberConfigKey::cat_gem_cost);
}

bool KittySubSystem::CheckFree()
{
    if (GetStorage().lastFreeDay.Get() == Today())
        return GetStorage().todayFreeCount < Setting(ColorGlobalNumberConfigKey::cat_free_count_perday);
    ResetFree();
    return true;
}

void KittySubSystem::CountFree()
{
    ++GetStorage().todayFreeCount;
}

void KittySubSystem::ResetFree()
{
    GetStorage().lastFreeDay = Today();
    GetStorage().todayFreeCount = 0;
}

bool KittySubSystem::CheckRV()
{
    // The day is written by ResetRV, not CountRV, so it marks the last reset. A second check on
    // the same day gives the real answer.
    if (GetStorage().lastVideoShowDay.Get() == Today())
        return GetLeftRVCount() > 0 && GetLeftCDSecond() <= 0;
    ResetRV();
    return false;
}

void KittySubSystem::CountRV()
{
    GetStorage().lastVideoShowTick = std::to_string(DateTime::UtcNow().ToUnixMilliseconds());
    ++GetStorage().todayVideoCount;
}

void KittySubSystem::ResetRV()
{
    StorageCatData& record = GetStorage();
    record.lastVideoShowDay = Today();
    // Dropping the tick ends a cool-down left from the day before.
    record.lastVideoShowTick = "";
    record.todayVideoCount = 0;
}

int KittySubSystem::GetMaxRVCount() const
{
    return Setting(ColorGlobalNumberConfigKey::cat_video_count_perday);
}

int KittySubSystem::GetLeftRVCount() const
{
    // Falls below 0 if the allowance is lowered under the count already used.
    return GetMaxRVCount() - GetStorage().todayVideoCount;
}

double KittySubSystem::GetLeftCDSecond() const
{
    // A tick that does not parse means no cool-down. With 300 s set and 0.4 s gone, 299.6 is left.
    const auto tick = ParseNumber<std::int64_t>(GetStorage().lastVideoShowTick.Get());
    if (!tick)
        return 0;
    const double since = static_cast<double>(DateTime::UtcNow().ToUnixMilliseconds() - *tick) / 1000;
    return std::max(0.0, Setting(ColorGlobalNumberConfigKey::cat_video_cd_second) - since);
}

void KittySubSystem::ResetAll()
{
    ResetFree();
    ResetRV();
    GetStorage().currentStage = 0;
}

} // namespace lorimel
