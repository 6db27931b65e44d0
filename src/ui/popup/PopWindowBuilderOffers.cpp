/*
 * Offers a rewarded video after a failed level, for extra moves or for lives, and turns shop items
 * into queued boosters. For moves, the ad callback opens the paid notice or starts a delayed check
 * that opens the unpaid one, and the button of that notice writes the outcome into the current
 * SessionInfo. Two flags carry this state: they are set before the video starts and cleared by the
 * delayed check. For lives, the video starts from the offer window's OK button, and the reward
 * window credits what it earned.
 */
#include "ads/AubrellAdConfig.h"
#include "analytics/BIMonetizationAd.h"
#include "analytics/BIMonetizationIAP.h"
#include "engine/core/Strings.h"
#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/StoreManager.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/session/SessionInfo.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

using Placement = BIMonetizationAd::Placement;

// The moves offer and the lives offer share this position, both for the availability check and for
// playing.
constexpr AubrellPos kVideoPos = AubrellPos::VideoFromMatchFailClose;

const RewardAdConfig& VideoRules()
{
    return AubrellAdConfig::Instance().m_RewardConfig;
}

// The offer stands only before the first retry: a retryCount of 1 rules it out without asking the
// ads. The unlock level itself counts, so with unlock_level 10 a player at level 10 qualifies and
// one at 9 does not.
bool IsVideoOnOffer(int retryCount)
{
    return retryCount <= 0 && AubrellCommon::Instance().m_Ads->ShouldShowRV(kVideoPos) &&
           MUserInfoManager::Instance().GetLevel() >= VideoRules().unlock_level;
}

void GrantVideoMoves()
{
    DebugUtil::Log("watch video success");
    const int moves = VideoRules().failrewardmatchmoves_account;
    AddMoveBooster::Queue(moves);
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
    BIMonetizationAd::LogVideoRewardSuccess(Placement::RewardvideoFailedMove, moves, bi::Item::BoostMove5);
}

void LetFailedLevelEnd()
{
    DebugUtil::Log("watch video fail");
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
}

void GrantVideoLives()
{
    const int lives = VideoRules().video_recover_energy_count;
    MLifeManager::Instance().ResetCountDown();
    // The goods are handed over uncredited, so the reward window adds the lives; adding them here
    // as well would count them twice.
    PopWindowBuilder::Instance().ShowRewards({AddGoodData::Of(GoodId::Energy, lives)});
    DebugUtil::Log("play ads");
    BIMonetizationAd::LogVideoRewardSuccess(Placement::RewardvideoEnergy, lives,
                                            BIMonetizationIAP::ConvertGoodToItem(GoodId::Energy));
}

} // namespace

void PopWindowBuilder::ShowWatchVideoAddMoves(int retryCount)
{
    // The reports count every offer of moves for a video, also one that the player never gets to see.
    BIMonetizationAd::LogVideoShowSuccess(Placement::RewardvideoFailedMove);
    if (!IsVideoOnOffer(retryCount)) {
        LetFailedLevelEnd();
        return;
    }

    DebugUtil::Log("have ads");
    // Both flags are set before the ad call, because resetting them afterwards could wipe out the
    // result of a callback that came at once.
    WatchVideoRewardMoves = true;
    WatchVideoRewardMoveSuccess = false;
    AubrellCommon::Instance().m_Ads->TryShowRewardedVideo(kVideoPos, [this](bool rewarded, const std::string&) {
        if (rewarded) {
            WatchVideoRewardMoveSuccess = true;
            WatchVideoClose(true);
        } else {
            // A video that plays inside the window never sends the game to the background.
            CheckVideoFailed();
        }
    });
}

// Opening the notice changes nothing in the level yet: the moves are queued, or the level is let
// go, when the player presses its button.
void PopWindowBuilder::WatchVideoClose(bool success)
{
    const CommonPanelData paid{.title = "&key.UI_ADS_3MovesSuccess_Title",
                               .message = "&key.UI_ADS_3MovesSuccess_Msg",
                               .displayCloseBtn = false,
                               .okBtnName = "&key.UI_ADS_3MovesSuccess_Button",
                               .okListener = GrantVideoMoves,
                               .success = true};
    const CommonPanelData unpaid{.title = "&key.UI_ADS_3MovesFailed_Title",
                                 .message = "&key.UI_ADS_3MovesFailed_Msg",
                                 .displayCloseBtn = false,
                                 .okBtnName = "&key.UI_ADS_3MovesFailed_Close",
                                 .okListener = LetFailedLevelEnd};
    Pop(PopName::GameWatchAdsNoticePanel, {success ? paid : unpaid});
    if (!success)
        BIMonetizationAd::LogVideoShowFail(Placement::RewardvideoFailedMove,
                                           BIMonetizationAd::Reason::MonetizationEventReasonFail);
}

void PopWindowBuilder::CheckVideoFailed()
{
    constexpr float kGraceSeconds = 1;
    // The flags are read when the delay is over, not when the check is asked for, so a reward
    // reported in between still counts.
    TimeSheduler::Schedule(kGraceSeconds, [this] {
        // Reading also clears, so if two checks run for one video, the first reports the failure
        // and the second finds nothing started.
        const bool started = std::exchange(WatchVideoRewardMoves, false);
        const bool paid = std::exchange(WatchVideoRewardMoveSuccess, false);
        if (started && !paid)
            WatchVideoClose(false);
    });
}

void PopWindowBuilder::ShowWatchVideoAddEnergy(int retryCount)
{
    if (!IsVideoOnOffer(retryCount)) {
        DebugUtil::Log("no ads");
        checkShowRetryPanel();
        return;
    }

    DebugUtil::Log("have ads");
    const auto watch = [this] {
        WatchVideoRewardEnergy = true;
        AubrellCommon::Instance().m_Ads->TryShowRewardedVideo(kVideoPos, [this](bool rewarded, const std::string&) {
            WatchVideoRewardEnergySuccess = rewarded;
            if (rewarded)
                GrantVideoLives();
        });
    };
    BIMonetizationAd::LogVideoShowSuccess(Placement::RewardvideoEnergy);
    Pop(PopName::GameFreeEnergyPanel, {CommonPanelData{.title = "&key.UI_MATCH_QUIT_Energy",
                                                       .message = "&key.UI_ENERGY_POPUP_BUTTON_Free",
                                                       .okBtnName = "&key.UI_GENERAL_BUTTON_Claim",
                                                       .thirdBtnListener = [this] { checkShowRetryPanel(); },
                                                       .okListener = watch}});
}

void PopWindowBuilder::WatchAddEnergyVideoClose(bool success)
{
    constexpr int kLives = 3;
    // The lives are added on the button press, not when the message opens.
    const auto acknowledge = [success] {
        DebugUtil::Log("watch video {}", success ? "success" : "fail");
        if (success)
            MUserInfoManager::Instance().AddEnergy(kLives, AubrellPos::BuyItemAddItem);
    };
    ShowMsgBox("&key.Tips",
               success ? "&key.watch video then add three energy success"
                       : "&key.watch video then add three energy fail",
               "&key.UI_GENERAL_BUTTON_Yes", acknowledge, false);
}

int PopWindowBuilder::GetMoveCount(int boosterId) const
{
    constexpr int kUsualMoves = 5;
    const TableGlobal_Gameshop& item = *StoreManager::Instance().ShopItemById(boosterId);
    const std::vector<std::string> ids = Split(item.itemID, '|');
    const std::vector<std::string> counts = Split(item.itemNum, '|');
    // The two lists are read in parallel, and the shorter one ends the search. With itemID
    // "12|300" and itemNum "2|8", index 1 matches and gives 8. Without a 300, or with an
    // unreadable count beside it, the usual 5 is returned.
    for (std::size_t index = 0; index < std::min(ids.size(), counts.size()); ++index) {
        if (ParseNumber<int>(ids[index]) == AddMoveId)
            return ParseNumber<int>(counts[index]).value_or(kUsualMoves);
    }
    return kUsualMoves;
}

void PopWindowBuilder::AddItem(int boosterId)
{
    const TableGlobal_Gameshop& item = *StoreManager::Instance().ShopItemById(boosterId);
    // An unreadable first id falls back to PlayOn. The moves are looked up separately, so the
    // AddMoveId entry need not come first.
    const std::optional<int> goods = ParseNumber<int>(Split(item.itemID, '|').front());
    AddMoveBooster::Queue(GetMoveCount(boosterId), goods.value_or(static_cast<int>(GoodId::PlayOn)));
}

} // namespace lorimel
