/*
 * Keeps the wheel's rules as free functions over one saved record, with prices, cells and gifts
 * read from tables. Draw writes the prize into the record, OnPrizeClaimed clears its count,
 * OnGiftClaimed moves the gift mark on, and Settle clears the prize's ID. CheckResetSpinProgress
 * does nothing until Settle has run.
 */
#include "liveops/wheel/PrizeWheel.h"

#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/UserUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

StorageSpin& PrizeWheel::Record()
{
    return StorageSubSystem::Instance().mStorageMain().spinData;
}

bool PrizeWheel::IsUnlocked()
{
    return MUserInfoManager::Instance().GetLevel() >=
           DataVisiter::Instance().GetGlobalNumberConfig(ColorGlobalNumberConfigKey::spin_unlcok_level);
}

// True only on the first call of a day, since that call stores the day. Later calls leave the
// count alone.
bool PrizeWheel::BeginDay()
{
    StorageSpin& record = Record();
    const int today = DateTime::Now().DayOfYear();
    if (record.lastLoginDay == today)
        return false;
    record.lastLoginDay = today;
    record.todayCount = 0;
    return true;
}

const TableWheel_Expend& PrizeWheel::GetSpinCost(int currentCount)
{
    const auto& rows = CachedTable<TableWheel_Expend>::Rows();
    // Rows are keyed by the spin's number in the day, from 1: after two spins today, the third
    // spin's row is looked up.
    const auto row = CachedTable<TableWheel_Expend>::Find(currentCount + 1);
    return row ? *row : rows.at(rows.size() - 1);
}

const TableWheel_Expend& PrizeWheel::NextCost()
{
    return GetSpinCost(Record().todayCount);
}

int PrizeWheel::GetRandomRewardIndex(bool isVip, bool isFree)
{
    // A free spin has its own weights, whoever the player is; only for a paid spin does `isVip`
    // choose between the other two columns.
    const auto weight = isFree ? &TableWheel::Weights_free : isVip ? &TableWheel::Weight_p : &TableWheel::Weights_f;
    const auto& cells = CachedTable<TableWheel>::Rows();
    float sum = 0;
    for (const TableWheel& cell : cells)
        sum += static_cast<float>(cell.*weight);

    // Takes each weight off the drawn number until it falls below zero. With weights 10, 30 and 60
    // and a draw of 25, the first cell leaves 15 and the second -15, so index 1 wins.
    float rest = Random::Range(0.0f, sum);
    for (int index = 0; index < std::ssize(cells); ++index) {
        rest -= static_cast<float>(cells[index].*weight);
        if (rest < 0)
            return index;
    }
    // Reached when nothing goes below zero, as when the weights are all zero or the draw equals
    // the sum.
    return 0;
}

int PrizeWheel::Draw(bool isFree)
{
    const int index = GetRandomRewardIndex(UserUtils::IsUserPayed(), isFree);
    const TableWheel& cell = CachedTable<TableWheel>::Rows().at(index);
    StorageSpin& record = Record();
    // The two counts serve different ends: the total leads to the gifts, and today's sets the next
    // price.
    ++record.totalCount;
    ++record.todayCount;
    record.unrewardID = cell.Item_ID;
    record.unrewardCount = cell.Item_num;
    return index;
}

bool PrizeWheel::IsUnsettled()
{
    return Record().unrewardID != 0;
}

// The count, not the ID, tells whether the prize is still owed. After the claim the ID stays, so
// the spin remains unsettled while a gift may follow.
std::optional<ItemData> PrizeWheel::UnclaimedPrize()
{
    const StorageSpin& record = Record();
    if (record.unrewardCount < 1)
        return std::nullopt;
    return ItemData{GoodId{record.unrewardID.Get()}, record.unrewardCount};
}

void PrizeWheel::OnPrizeClaimed()
{
    Record().unrewardCount = 0;
}

Checked<const TableWheelProgress_Reward> PrizeWheel::DueGift()
{
    return CachedTable<TableWheelProgress_Reward>::FindIf([&record = Record()](const TableWheelProgress_Reward& gift) {
        // Gifts come in order of ID: with `rewardedID` at 0 only gift 1 can be due. Claiming it
        // raises the mark, so the same count does not give it twice.
        return gift.id == record.rewardedID + 1 && gift.Open_Required_Count == record.totalCount;
    });
}

void PrizeWheel::OnGiftClaimed(int giftId)
{
    Record().rewardedID = giftId;
}

void PrizeWheel::Settle()
{
    Record().unrewardID = 0;
}

float PrizeWheel::Progress()
{
    // The last gift's count is the full bar: 5 spins towards a goal of 20 give 0.25.
    const int goal = CachedTable<TableWheelProgress_Reward>::Rows().at(kGiftCount - 1).Open_Required_Count;
    return static_cast<float>(Record().totalCount) / static_cast<float>(goal);
}

bool PrizeWheel::CheckResetSpinProgress()
{
    // An unsettled spin may still owe the last gift, and zeroing the counts now would lose it.
    if (IsUnsettled() || Progress() < 1)
        return false;
    Record().rewardedID = 0;
    Record().totalCount = 0;
    return true;
}

} // namespace lorimel
