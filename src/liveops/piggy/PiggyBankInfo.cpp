#include "liveops/piggy/PiggyBankInfo.h"

#include "engine/preferences/Preferences.h"
#include "framework/shell/GameBase.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {

namespace {

constexpr char kShowAnimKey[] = "key_isshowpiggyAnim";

void AddOnce(StorageList<std::string>& ids, const std::string& id)
{
    if (!ids.Contains(id))
        ids.Add(id);
}

} // namespace

StoragePiggyBankData& PiggyBankInfo::GetStorageMgr() const
{
    return GameBase::mStorageDeco().piggyBankData;
}

std::string PiggyBankInfo::currentActivityId() const
{
    return GetStorageMgr().currentActivityId;
}

void PiggyBankInfo::SetCurrentActivityId(std::string id) const
{
    GetStorageMgr().currentActivityId = std::move(id);
}

std::int64_t PiggyBankInfo::StartTime() const
{
    return GetStorageMgr().currentActivityStartTime;
}

void PiggyBankInfo::SetStartTime(std::int64_t time) const
{
    GetStorageMgr().currentActivityStartTime = time;
}

std::int64_t PiggyBankInfo::EndTime() const
{
    return GetStorageMgr().currentActivityEndTime;
}

void PiggyBankInfo::SetEndTime(std::int64_t time) const
{
    GetStorageMgr().currentActivityEndTime = time;
}

int PiggyBankInfo::OpenLevel() const
{
    return GetStorageMgr().currentActivityLevel;
}

void PiggyBankInfo::SetOpenLevel(int level) const
{
    GetStorageMgr().currentActivityLevel = level;
}

bool PiggyBankInfo::IsActived() const
{
    return GetStorageMgr().isActived;
}

void PiggyBankInfo::SetIsActived(bool active) const
{
    StoragePiggyBankData& record = GetStorageMgr();
    record.isActived = active;
    if (active)
        AddOnce(record.hasOpenActivityIds, record.currentActivityId);
}

bool PiggyBankInfo::IsShowOpenPanel() const
{
    return GetStorageMgr().needShowOpenPanel;
}

void PiggyBankInfo::SetIsShowOpenPanel(bool shown) const
{
    GetStorageMgr().needShowOpenPanel = shown;
}

bool PiggyBankInfo::IsShowClosePanel() const
{
    return GetStorageMgr().needShowEndPanel;
}

void PiggyBankInfo::SetIsShowClosePanel(bool shown) const
{
    StoragePiggyBankData& record = GetStorageMgr();
    if (shown)
        AddOnce(record.hasFinishActivityIds, record.currentActivityId);
    record.needShowEndPanel = shown;
}

int PiggyBankInfo::PlayCount() const
{
    return GetStorageMgr().activityPlayCount;
}

void PiggyBankInfo::SetPlayCount(int count) const
{
    GetStorageMgr().activityPlayCount = count;
}

int PiggyBankInfo::RewardTotalCount() const
{
    return GetStorageMgr().totalRewardCount;
}

void PiggyBankInfo::SetRewardTotalCount(int coins) const
{
    GetStorageMgr().totalRewardCount = coins;
}

int PiggyBankInfo::currentSaveBoxIndex() const
{
    return GetStorageMgr().currentSaveBoxIndex;
}

void PiggyBankInfo::SetCurrentSaveBoxIndex(int index) const
{
    GetStorageMgr().currentSaveBoxIndex = index;
}

bool PiggyBankInfo::IsShowAnim() const
{
    return Preferences::GetInt(kShowAnimKey) == 1;
}

void PiggyBankInfo::SetIsShowAnim(bool shown) const
{
    Preferences::SetInt(kShowAnimKey, shown ? 1 : 0);
}

bool PiggyBankInfo::hasOpenActivity() const
{
    const StoragePiggyBankData& record = GetStorageMgr();
    return record.isActived || record.hasOpenActivityIds.Contains(record.currentActivityId);
}

bool PiggyBankInfo::hasShowFinish() const
{
    const StoragePiggyBankData& record = GetStorageMgr();
    return record.needShowEndPanel || record.hasFinishActivityIds.Contains(record.currentActivityId);
}

} // namespace lorimel
