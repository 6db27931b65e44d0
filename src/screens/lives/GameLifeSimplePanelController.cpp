/*
 * Runs the plainer lives window, whose behaviour depends on whether the player is on the way to a
 * retry. On a retry, paid lives are credited directly and the opener is answered at once;
 * otherwise they go through the reward window. Leaving by the close button may lead to a video
 * offer, while the back key uses the base's plain close.
 */
#include "screens/lives/GameLifeSimplePanelController.h"

#include "ads/AubrellAdConfig.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
#include "shop/ShopPanelSource.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

// Needs both a video to show and a high enough level; the unlock level itself counts.
bool IsVideoOnOffer()
{
    return AubrellCommon::Instance().m_Ads->ShouldShowRV(AubrellPos::VideoFromMatchFailClose) &&
           MUserInfoManager::Instance().GetLevel() >= AubrellAdConfig::Instance().m_RewardConfig.unlock_level;
}

} // namespace

void GameLifeSimplePanelController::Initialize()
{
    LivesWindow::Initialize();
    OnClick("FillLifeButton", &GameLifeSimplePanelController::RefillLifeButtonClick);
    OnClick("BaseBoard/CloseButton", &GameLifeSimplePanelController::showWatchVideoAds);
    SetText("FillLifeButton/QuantityText", std::to_string(price_));
    SetText("BaseBoard/TitleText", "&key.UI_ENERGY_POPUP_TITLE_More");
}

void GameLifeSimplePanelController::Show(const IntentData& objs)
{
    // Index 1, because the base reads the callback from index 0.
    fromRetry_ = objs.GetOr<int>(1);
    LivesWindow::Show(objs);
}

void GameLifeSimplePanelController::ShowLives(int lives, bool)
{
    SetText("BgImage/QuantityText", std::to_string(lives));
}

void GameLifeSimplePanelController::RefillLifeButtonClick()
{
    if (!PayForRefill())
        return;
    if (!fromRetry_)
        return GrantRefill();
    // No reward window opens here, so this path must credit the lives and give the answer itself.
    MUserInfoManager::Instance().AddEnergy(MLife::LifeMaxCount, AubrellPos::BuyEnergyAddEnergy);
    Answer(kGotLives);
}

void GameLifeSimplePanelController::OpenShop()
{
    // Closes without answering, so the opener does not hear kNoLives when the player leaves for
    // the shop.
    CloseButtonClick();
    PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::GameLifeSimplePanel, fromRetry_});
}

void GameLifeSimplePanelController::showWatchVideoAds()
{
    // A retry always takes the plain close, which answers kNoLives, and the video is not even
    // asked about.
    if (fromRetry_ || !IsVideoOnOffer())
        return ButtonCloseClick();
    CloseButtonClick();
    PopWindowBuilder::Instance().ShowWatchVideoAddEnergy(0);
}

void GameLifeSimplePanelController::OnRelease()
{
    // Done on release, so that the different ways of closing need not each repeat it.
    CommonUtil::allowClickItem = true;
    ReturnToHomeScreen();
}

} // namespace lorimel
