/*
 * Turns a change in the player's goods into one item-change record and passes it to
 * BIBase::Commit. The position in `data` is looked up in a constant table, which gives the reason
 * to report and says what each of the three detail texts is made of. TextOf then produces those
 * texts, from the position's own parameters, from the level in play or from fixed words.
 */
#include "analytics/BIItemChange.h"

#include "analytics/BIBase.h"
#include "gamedata/inventory/AubrellPosData.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

using Reason = bi::ItemChangeReason;

/// What goes into one of a record's three detail texts.
enum class Detail { None, Param0, Param1, Param2, Level, WonLevel, InLevel, InLobby, Challenge };
using enum Detail;

// One row of the table. The defaults matter twice: a row names only the details it needs, and a
// position without a row is reported with them alone.
struct Explanation {
    AubrellPos position;
    Reason reason = Reason::Ads;
    Detail data = None;
    Detail extraData = None;
    Detail data2 = None;
};

// Rows are positional: position, reason, data, extraData, data2. A row that needs data2 but no
// extraData must write None in between. For UseCoinPlayOn at level 12 of a treasure run, with a
// first parameter of "2", the texts are "12", "2" and "rnd_challenge".
constexpr Explanation kExplanations[] = {
    {AubrellPos::VideoFromShopClose, Reason::CloseshopPop},
    {AubrellPos::ItemChangeReasonIap, Reason::Iap},
    {AubrellPos::ItemChangeReasonDeadlockRestart, Reason::DeadlockRestart, Level},
    {AubrellPos::ItemChangeReason_PiggyDraw, Reason::PiggyDraw, Param0, Param1},
    {AubrellPos::ItemChangeReason_PassLevel, Reason::PassLevel, Param0},
    {AubrellPos::ItemChangeReason_ClaimEventReward, Reason::ClaimEventReward, Param0, Param1, Param2},
    {AubrellPos::ItemChangeReason_RefreshEventReward, Reason::RefreshEventReward, Param0, Param1, Param2},
    {AubrellPos::ItemChangeReasonAndLevelsReward, Reason::RndLevelsReward},
    {AubrellPos::ItemChangeReasonAndUpgradeApp, Reason::UpgradeApp},
    {AubrellPos::ChapterCompleteGetAwarded, Reason::CompleteRoom},
    {AubrellPos::PurchaseForCoinsOrItems, Reason::Iap, Param0, InLevel},
    {AubrellPos::PurchaseCoinInLobby, Reason::Iap, Param0, InLobby},
    {AubrellPos::Coin_Cash_EnergyWhenLogin, Reason::Login},
    {AubrellPos::CreateGot, Reason::CreateProfile},
    {AubrellPos::TutorialGot, Reason::Tutorial},
    {AubrellPos::TimeLengthGot, Reason::TimeEnergy},
    {AubrellPos::CompleteLevelGotCoin, Reason::PassLevel, WonLevel, None, Challenge},
    {AubrellPos::CompleteLevelGotCash, Reason::PassLevel, WonLevel, None, Challenge},
    {AubrellPos::CompleteLevelGotEnergy, Reason::PassLevel, WonLevel, None, Challenge},
    {AubrellPos::CompleteChapaterGot, Reason::CompleteRoom},
    {AubrellPos::AddEnergyByInfiniteEnergy, Reason::ByInfiniteEnergy},
    {AubrellPos::EachDayBonus, Reason::DailyBonus},
    {AubrellPos::BindFacebook, Reason::BindFacebook},
    {AubrellPos::Fanpage, Reason::LikeUs},
    {AubrellPos::FailedLevelAndWatchedRewardVideo, Reason::AdsAddMove},
    {AubrellPos::WatchedRewardVideoGotEnergy, Reason::AdsEnergy},
    {AubrellPos::OtherWatchAdsGot, Reason::Ads},
    {AubrellPos::Deeplink, Reason::Deeplink},
    {AubrellPos::ServerBgBonus, Reason::GmLetter, Param0},
    {AubrellPos::BuyEnergyAddEnergy, Reason::BuyEnergy},
    {AubrellPos::BuyEnergyCostCoin, Reason::BuyEnergy},
    {AubrellPos::BuyItemAddItem, Reason::BuyBoost, Level},
    {AubrellPos::BuyItemCostCoin, Reason::BuyBoost},
    {AubrellPos::EnterLevelCostEnergy, Reason::PlayLevel, Level, None, Challenge},
    {AubrellPos::BeforeEnterLevelUseItem, Reason::PlayLevel, Level, None, Challenge},
    {AubrellPos::UseItemInLevel, Reason::PlayLevel, Level, None, Challenge},
    {AubrellPos::UseCoinPlayOn, Reason::PlayOn, Level, Param0, Challenge},
    {AubrellPos::BuyFurnituresCostCash, Reason::PuchaseDecoration, Param0, Param1},
    {AubrellPos::TaskRewardGift, Reason::CompleteTaskPackage},
};

// Returns the first row for the position, so a second row for the same one would have no effect. A
// position that is not in the table comes back as reason Ads with three empty details.
Explanation Explain(AubrellPos position)
{
    const auto found = std::ranges::find(kExplanations, position, &Explanation::position);
    return found == std::end(kExplanations) ? Explanation{position} : *found;
}

std::string TextOf(Detail detail, const AubrellPosData& data)
{
    // There is no default case, so a new Detail value needs a case here, or it ends at the empty
    // text below.
    switch (detail) {
    case None:
        break;
    case Param0:
        return data.ParamText(0);
    case Param1:
        return data.ParamText(1);
    case Param2:
        return data.ParamText(2);
    case Level:
        return std::to_string(GameTreasureMgr::Instance().LevelInPlay());
    // With LevelInPlay() at 13, this gives "12" in ordinary play and "13" in treasure mode, where
    // nothing is subtracted.
    case WonLevel:
        // The player's own level has already moved on when its rewards are paid.
        return std::to_string(GameTreasureMgr::Instance().LevelInPlay() -
                              (GameTreasureMgr::Instance().IsTreasureMode() ? 0 : 1));
    case InLevel:
        return "level";
    case InLobby:
        return "lobby";
    case Challenge:
        return GameTreasureMgr::Instance().IsTreasureMode() ? "rnd_challenge" : "";
    }
    // Reached by None, which leaves the switch without a text.
    return "";
}

} // namespace

// The GoodId is accepted but not used: the record names the goods by `type` alone.
void BIItemChange::ItemChange_BI(bi::Item type, int originCount, int addCount, const AubrellPosData& data, GoodId)
{
    if (addCount == 0)
        return;
    const Explanation explanation = Explain(data.m_Pos);
    DebugUtil::Log("ItemChange==========={} reason:{}", DisplayName(type), DisplayName(explanation.reason));

    proto::BiEventLorimel event;
    proto::BiEventLorimel::ItemChange& info = *event.mutable_item_change();
    info.set_item(ToWire(type));
    // Signed as passed in, so the amount after the change is current + amount: 50 coins and a
    // change of -20 leave 30.
    info.set_amount(addCount);
    info.set_current(originCount);
    info.set_reason(ToWire(explanation.reason));
    info.set_data(TextOf(explanation.data, data));
    info.set_extra_data(TextOf(explanation.extraData, data));
    info.set_data2(TextOf(explanation.data2, data));
    BIBase::Commit(event);
}

} // namespace lorimel
