/*
 * Reads and writes the piggy bank's state straight in the shared save record, keeping no copy of
 * its own. That is why the setters can be const: they change the record, not this object.
 */
#include "liveops/piggy/PiggyBankInfo.h"

#include "engine/preferences/Preferences.h"
#include "framework/shell/GameBase.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel {

namespace {

// This flag lives in the preferences, apart from the save record, so replacing or clearing the
// record does not reset it.
constexpr char kShowAnimKey[] = "key_isshowpiggyAnim";

} // namespace

StoragePiggyBankData& PiggyBankInfo::GetStorageMgr() const
{
    return GameBase::mStorageDeco().piggyBankData;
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
    // A value other than 1 reads as not shown.
    return Preferences::GetInt(kShowAnimKey) == 1;
}

void PiggyBankInfo::SetIsShowAnim(bool shown) const
{
    Preferences::SetInt(kShowAnimKey, shown ? 1 : 0);
}

} // namespace lorimel
