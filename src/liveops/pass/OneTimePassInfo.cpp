/*
 * Gives the pass one face over three stores: the synced save record, the local preferences, and
 * the goods count that stands for medals. Nothing is cached here, so each read sees the latest
 * value and the setters can be const while they write through. The rules on when values may change
 * are kept by OneTimePassMgr.
 */
#include "liveops/pass/OneTimePassInfo.h"

#include "engine/preferences/Preferences.h"
#include "framework/shell/GameBase.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {

namespace {

constexpr char kRemainKey[] = "key_lastRewardLevel";
constexpr char kResetCoinKey[] = "key_ResetConsumeCoin";
constexpr char kShowAnimKey[] = "key_isshowOnePassAnim";

} // namespace

StorageOneTimePassData& OneTimePassInfo::GetStorageMgr() const
{
    return GameBase::mStorageDeco().oneTimePassData;
}

int OneTimePassInfo::RewardTotalCount() const
{
    return MUserInfoManager::Instance().GetGoodsCount(GoodId::event_blueprint);
}

int OneTimePassInfo::RewardRemainTotalCount() const
{
    return Preferences::GetInt(kRemainKey);
}

void OneTimePassInfo::SetRewardRemainTotalCount(int count) const
{
    Preferences::SetInt(kRemainKey, count);
}

int OneTimePassInfo::OneTimePlayCount() const
{
    return GetStorageMgr().activityPlayCount;
}

void OneTimePassInfo::SetOneTimePlayCount(int count) const
{
    GetStorageMgr().activityPlayCount = count;
}

int OneTimePassInfo::ResetConsumeCoin() const
{
    return Preferences::GetInt(kResetCoinKey);
}

void OneTimePassInfo::SetResetConsumeCoin(int coins) const
{
    Preferences::SetInt(kResetCoinKey, coins);
}

bool OneTimePassInfo::IsShowAnim() const
{
    // A value other than 1 reads as not shown.
    return Preferences::GetInt(kShowAnimKey) == 1;
}

void OneTimePassInfo::SetIsShowAnim(bool shown) const
{
    Preferences::SetInt(kShowAnimKey, shown ? 1 : 0);
}

int OneTimePassInfo::ResetCoinCount() const
{
    return GetStorageMgr().resetCoinCount;
}

void OneTimePassInfo::SetResetCoinCount(int coins) const
{
    GetStorageMgr().resetCoinCount = coins;
}

bool OneTimePassInfo::IsClaimed(int tier) const
{
    // Steps are keyed by their number as text, so step 3 is "3". An entry holding something other
    // than 1 is not claimed here, though HasClaimEntry still finds it.
    return GetStorageMgr().exchangeRewardsGroup.GetOr(std::to_string(tier)) == 1;
}

bool OneTimePassInfo::HasClaimEntry(int tier) const
{
    return GetStorageMgr().exchangeRewardsGroup.ContainsKey(std::to_string(tier));
}

void OneTimePassInfo::SetClaimed(int tier) const
{
    GetStorageMgr().exchangeRewardsGroup.Set(std::to_string(tier), 1);
}

// Drops the entries themselves instead of setting them to 0, since SendReward refuses a step as
// soon as an entry exists.
void OneTimePassInfo::ForgetClaims() const
{
    GetStorageMgr().exchangeRewardsGroup.Clear();
}

// The play count and the claimed steps are not touched here; OneTimePassMgr::Active starts those
// afresh.
void OneTimePassInfo::resetData() const
{
    StorageOneTimePassData& record = GetStorageMgr();
    record.currentActivityEndTime = 0;
    record.currentActivityId = "";
    record.currentActivityLevel = 0;
    record.hasOpenActivityIds.Clear();
    record.hasFinishActivityIds.Clear();
    record.currentActivityStartTime = 0;
    record.needShowOpenPanel = false;
    record.needShowEndPanel = false;
    record.isActived = false;
    record.totalRewardCount = 0;
    record.resetCoinCount = 0;
}

} // namespace lorimel
