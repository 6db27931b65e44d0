/*
 * Runs the advert entries of the command menu: offers with a video behind them, direct plays, and
 * resets of the limits. An offer is a popup whose accept button shows a toast and then asks for a
 * rewarded video. When the video completes, the callback receives the paid flag and decides what
 * to grant. The direct plays ask the advert service for permission first, and grant nothing
 * afterwards. The counters reset here belong to the saved common data.
 */
#include "ads/AubrellAdConfig.h"
#include "analytics/BIMonetizationAd.h"
#include "analytics/BIMonetizationIAP.h"
#include "debug/menu/MenuCommands.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel::MenuCommands {
namespace {

constexpr char kPlayingVideo[] = "播放视频广告";
constexpr int kVideoLives = 3;

AubrellAdBase& Ads()
{
    return *AubrellCommon::Instance().m_Ads;
}

/// The answer to an offer: a toast, and a video whose completion is told whether it paid.
std::function<void()> Playing(std::string toast, AubrellPos pos, void (*completed)(bool))
{
    // Everything is captured by value, because the button is pressed after this function has
    // returned and its parameters are gone.
    return [=] {
        ToastManager::Instance().ShowMessage(toast);
        // Just the paid flag is passed on; the text that comes with it is dropped.
        Ads().TryShowRewardedVideo(pos, [completed](bool paid, const std::string&) { completed(paid); });
    };
}

void GrantCoins(bool paid)
{
    if (!paid)
        return;
    const int coins = AubrellAdConfig::Instance().m_RewardConfig.shoprewardcoins_account;
    // The starting value is worked out backwards from the present balance: with 150 coins held and
    // a reward of 50, beforeValue is 100 and addValue is 50.
    PopWindowBuilder::Instance().ShowRewards(
        {{.type = GoodId::Coin, .beforeValue = MUserInfoManager::Instance().GetCoins() - coins, .addValue = coins}});
}

// The flag is left unnamed because both results lead to the same grant and the same log entry. The
// lives shown and the lives logged share one constant, so they cannot drift apart.
void GrantLivesPaidOrNot(bool)
{
    MLifeManager::Instance().ResetCountDown();
    PopWindowBuilder::Instance().ShowRewards({AddGoodData::Of(GoodId::Energy, kVideoLives)});
    BIMonetizationAd::LogVideoRewardSuccess(BIMonetizationAd::Placement::RewardvideoEnergy, kVideoLives,
                                            BIMonetizationIAP::ConvertGoodToItem(GoodId::Energy));
}

} // namespace

void OfferCoinsVideo()
{
    // Declining shows a toast and then lets the popup builder check whether to offer a retry.
    const auto declined = [] {
        ToastManager::Instance().ShowMessage("close ");
        PopWindowBuilder::Instance().checkShowRetryPanel();
    };
    const CommonPanelData offer{.thirdBtnListener = declined,
                                .okListener = Playing("play ad", AubrellPos::VideoFromShopClose, GrantCoins)};
    PopWindowBuilder::Instance().Pop(PopName::GameFreeCoinsPanel, {offer});
}

// The completion callback is empty, so watching to the end grants nothing, whatever the paid flag
// says.
void OfferUnpaidVideo()
{
    const CommonPanelData offer{.title = "&key.UI_ADS_50coinsAdd_Title",
                                .message = "&key.UI_ADS_50coinsAdd_Msg",
                                .okBtnName = "&key.UI_ADS_50coinsAdd_Button",
                                .okListener = Playing(kPlayingVideo, AubrellPos::VideoFromShopClose, [](bool) {})};
    PopWindowBuilder::Instance().Pop(PopName::GameFreeCoinsPanel, {offer});
}

void OfferLivesVideo()
{
    const CommonPanelData offer{.title = "&key.Tips",
                                .message = "&key.watch video then add three energy",
                                .okBtnName = "&key.UI_GENERAL_BUTTON_Claim",
                                .thirdBtnListener = [] {},
                                .okListener =
                                    Playing(kPlayingVideo, AubrellPos::VideoFromMatchFailClose, GrantLivesPaidOrNot)};
    PopWindowBuilder::Instance().Pop(PopName::GameFreeEnergyPanel, {offer});
}

void OfferLivesAsInGame()
{
    PopWindowBuilder::Instance().ShowWatchVideoAddEnergy(0);
}

void ShowVideoResult(bool success)
{
    PopWindowBuilder::Instance().WatchVideoClose(success);
}

void PlayRewardedVideo()
{
    // The check and the play name the same position, so the answer applies to the advert that is
    // then requested.
    if (!Ads().ShouldShowRV(AubrellPos::EnergyNotEnough))
        return;
    Ads().TryShowRewardedVideo(AubrellPos::EnergyNotEnough,
                               [](bool, const std::string&) { DebugUtil::Log("reward video complete"); });
}

void PlayInterstitial()
{
    // One position object serves both the check and the play. When the check refuses, the entry
    // does nothing.
    const AubrellPosData pos{AubrellPos::ChapinFromHome};
    if (Ads().ShouldShowInterstitial(pos))
        Ads().TryShowInterstitial(pos, [](bool, const std::string&) {});
}

void ClearAdvertCounters()
{
    // A reference is needed here: with a copy, the resets would not reach the saved record.
    StorageOldCommonData& common = GameBase::mStorageDeco().commonData;
    common.interstialLastShowDay = "";
    common.rewardLastShowDay = "";
    common.interstitialTodayCounter = 0;
    common.rewardTodayCounter = 0;
}

void ClearInterstitialCoolDown()
{
    Ads().ClearInterstitialCD();
}

} // namespace lorimel::MenuCommands
