/*
 * Keeps the player's level and goods in the protected common storage and tells listeners through
 * `changed_`. `ItemChange` applies a gain or loss: it reads the old value, limits the new one,
 * stores it with `SetGoodsValue` and reports the difference to analytics. `SetLevel` hands out
 * gifts, stores the level and may ask for the inviter's reward. A failed request leaves a
 * preference key, by which `CheckInviteAwardRequest` sends it again.
 */
#include "gamedata/inventory/MUserInfo.h"

#include "analytics/BIItemChange.h"
#include "analytics/BIMonetizationIAP.h"
#include "engine/preferences/Preferences.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/PlayerRecord.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/PromptTables.h"
#include "protocol/account.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"

#include <limits>

namespace lorimel {

namespace {

constexpr char kInviteFailedKey[] = "InviteAwardRequestFailed";
constexpr int kInviteRow = 1;

struct LevelGift {
    int level;
    GoodId goods;
    int count;
};

// A level may have several entries, and `SetLevel` grants each one whose level is exactly the new
// one: 7 gives three kinds of booster, 8 gives nothing.
constexpr LevelGift kLevelGifts[] = {
    {7, GoodId::Rocket, 3}, {7, GoodId::Bomb, 3},     {7, GoodId::Disco, 3}, {10, GoodId::Hammer, 4},
    {13, GoodId::Rake, 3},  {17, GoodId::Trolley, 3}, {20, GoodId::TNT, 3},
};

/// Goods that analytics has no name for are reported as coins.
bi::Item AnalyticsItemOf(GoodId goods)
{
    // A number outside the enum has no name that parses back, so `GoodId{9999}` counts as unnamed.
    const bool named = goods != GoodId::NotDefined && ParseEnum<GoodId>(EnumName(goods)).has_value();
    return named ? BIMonetizationIAP::ConvertGoodToItem(goods) : bi::Item::Coin;
}

// Takes 64 bits so that a sum too large for an int is cut to the limit instead of overflowing.
// Nothing falls below 0, and lives also stop at `LifeMaxCount`.
int WithinLimits(GoodId goods, std::int64_t value)
{
    const int most = goods == GoodId::Energy ? MLife::LifeMaxCount : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, most));
}

} // namespace

int MUserInfo::Level() const
{
    // A stored level of 0 reads as level 1.
    return std::max<int>(GetProtectCommonStorage().level, 1);
}

void MUserInfo::SetLevel(int level)
{
    for (const LevelGift& gift : kLevelGifts) {
        if (gift.level == level)
            MUserInfoManager::Instance().AddGoods(gift.goods, gift.count, AubrellPos::TutorialGot);
    }

    GetProtectCommonStorage().level = level;
    changed_.Raise(kLevel, level, false);

    const auto invite = CachedTable<TableInvite>::Find(kInviteRow);
    // Strictly greater: with a `RewardLevel` of 10, reaching 10 sends nothing and 11 does.
    if (invite && level > invite->RewardLevel) {
        DebugUtil::Log("Level {} earns the inviter's reward", level);
        SendInviteAwardRequest();
    }
}

int MUserInfo::GetGoodsValue(GoodId goods) const
{
    const StorageAubrellCommonProtect& record = GetProtectCommonStorage();
    switch (goods) {
    case GoodId::Coin:
        return record.coin;
    case GoodId::Star:
        return record.diamond;
    case GoodId::Energy:
        return record.energy;
    default:
        return record.goods.GetOr(EnumName(goods), 0);
    }
}

void MUserInfo::SetGoodsValue(GoodId goods, int value, bool delay)
{
    value = WithinLimits(goods, value);

    // The three currencies have fields of their own, and a mirror among the goods.
    StorageAubrellCommonProtect& record = GetProtectCommonStorage();
    if (goods == GoodId::Coin)
        record.coin = value;
    else if (goods == GoodId::Star)
        record.diamond = value;
    else if (goods == GoodId::Energy)
        record.energy = value;
    record.goods.Set(EnumName(goods), value);

    // Raised after the record is written, so a listener that reads the value back gets the new
    // one.
    changed_.Raise(goods, value, delay);
}

void MUserInfo::ItemChange(GoodId goods, int amount, const AubrellPosData& data, bool delay)
{
    const int before = GetGoodsValue(goods);
    // Only a loss from a full stock starts the countdown; a loss from a lower count does not. The
    // record still holds the old count at this point.
    if (goods == GoodId::Energy && amount < 0 && before >= MLife::LifeMaxCount)
        MLifeManager::Instance().StartCountDown();

    // `before` is widened ahead of the addition; adding two ints first could overflow before the
    // limit applies.
    const int after = WithinLimits(goods, std::int64_t{before} + amount);
    SetGoodsValue(goods, after, delay);
    // Reports what really changed, not what was asked: taking 5 from a stock of 3 leaves 0 and is
    // reported as -3.
    BIItemChange::ItemChange_BI(AnalyticsItemOf(goods), before, after - before, data, goods);
}

void MUserInfo::SendInviteAwardRequest() const
{
    const auto common = StorageManager::Instance().GetStorage<StorageCommon>();
    // Without an invite code there is no inviter to reward, so nothing is sent.
    if (!common || common->inviteCode.Get().empty())
        return;

    proto::CInviteFinished request;
    request.set_invite_code(common->inviteCode.Get());
    APIManager::Instance().Send(
        request,
        [](const proto::SInviteFinished&) {
            DebugUtil::Log("The inviter's reward was requested");
            Preferences::DeleteKey(kInviteFailedKey);
        },
        [](ErrorCode code, const std::string& message, const proto::SInviteFinished*) {
            DebugUtil::LogError("The inviter's reward request failed: {} {}", DisplayName(code), message);
            // Only the presence of the key counts, as `CheckInviteAwardRequest` does not read its
            // value; a later success deletes it.
            Preferences::SetInt(kInviteFailedKey, 0);
        });
}

void MUserInfo::CheckInviteAwardRequest() const
{
    if (Preferences::HasKey(kInviteFailedKey))
        SendInviteAwardRequest();
}

} // namespace lorimel
