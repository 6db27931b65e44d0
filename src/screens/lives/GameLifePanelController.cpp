/*
 * Runs the lives window that offers a free video beside the refill for coins. The base class
 * drives it: its tick calls ShowLives, and its PayForRefill calls OpenShop when coins are short.
 * Both ways to get lives end in the base's grant methods, which pass the opener's callback on to
 * the reward window. Each stage of the video offer is reported through ReportVideo.
 */
#include "screens/lives/GameLifePanelController.h"

#include "ads/AubrellAdConfig.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "shop/GameShopPanelController.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

void ReportVideo(AubrellPos step)
{
    constexpr int kPlacement = 1;
    AubrellCommon::Instance().m_BI->Ads_BI(step, "video", kPlacement);
}

} // namespace

void GameLifePanelController::Initialize()
{
    // Must come first, as it loads the price that the refill button shows below.
    LivesWindow::Initialize();
    OnClick("BaseBoard/CloseButton", [this] { ButtonCloseClick(); });
    OnClick("FillLifeButton/GreenImage", &GameLifePanelController::refillLife);
    OnClick("FreeLifeButton/BlueImage", &GameLifePanelController::freeLife);
    SetText("FillLifeButton/GreenImage/CoinText", std::to_string(price_));
}

// The title is chosen once per showing: 0 lives give the "Out" text, 3 give "More". It is set
// before the base's Show, whose first tick may already close the window.
void GameLifePanelController::Show(const IntentData& objs)
{
    ReportVideo(AubrellPos::PopAdsWindow);
    const bool noLives = MUserInfoManager::Instance().GetEnergys() <= 0;
    SetText("BaseBoard/TitleText", noLives ? "&key.UI_ENERGY_POPUP_TITLE_Out" : "&key.UI_ENERGY_POPUP_TITLE_More");
    LivesWindow::Show(objs);
}

void GameLifePanelController::ShowLives(int lives, bool infinite)
{
    // The text and the number image share the heart, and exactly one is visible. With 3 lives the
    // image takes the sprite "num_3"; it is also set while hidden.
    SetText("BgImage/HeartImage/HeartText", "infinite");
    SetVisible("BgImage/HeartImage/HeartText", infinite);
    SetVisible("BgImage/HeartImage/NumImage", !infinite);
    SetVisible("FreeLifeButton", !infinite);
    SetSprite("BgImage/HeartImage/NumImage",
              AssetLoaderUtils::Instance().GetSpriteFromAtals("MatchCommon/MatchCommon", fmt::format("num_{}", lives)));
}

// Leaves the lives window open, unlike the simple panel's version.
void GameLifePanelController::OpenShop()
{
    GameShopPanelController::Show(ShopPanelSource::GameLifePanel);
}

void GameLifePanelController::refillLife()
{
    if (PayForRefill())
        GrantRefill();
}

void GameLifePanelController::freeLife()
{
    AubrellAdBase& adverts = *AubrellCommon::Instance().m_Ads;
    // Without a video to show, the player gets a message and the window stays as it is.
    if (!adverts.ShouldShowRV(AubrellPos::EnergyNotEnough))
        return ToastManager::Instance().ShowMessage("&key.UI_NETWORK_Error_Try_Again_Msg");

    // A watched video is paid even if the window has gone meanwhile.
    const auto onEnd = [this](bool success, const std::string&) { OnShowRewardCallback(success); };
    adverts.TryShowRewardedVideo(AubrellPos::EnergyNotEnough, KeepingAlive(this, onEnd));
    ReportVideo(AubrellPos::StartPlayAds);
}

// An unsuccessful video changes nothing, so the player can still refill or try again.
void GameLifePanelController::OnShowRewardCallback(bool success)
{
    if (!success)
        return;
    PopWindowBuilder::Instance().WatchVideoRewardEnergySuccess = true;
    // The window may have closed during the video, for example because the lives became full.
    // CloseButtonClick is used since ButtonCloseClick would tell the opener kNoLives just before
    // the lives are granted.
    if (mIsOpen)
        CloseButtonClick();
    GrantLives(AubrellAdConfig::Instance().m_RewardConfig.video_recover_energy_count,
               AubrellPos::WatchedRewardVideoGotEnergy);
    ReportVideo(AubrellPos::FinishRewarded);
}

} // namespace lorimel
