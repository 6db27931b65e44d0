/*
 * Sells extra moves for coins, or passes the player on to the video offer. Show reads the price
 * and move count of one shop row and lights the level at stake; buying then queues the item and
 * writes Use into the session, while declining leaves the answer to the video offer. answered_
 * ties these paths to OnCloseWindow, which writes UnUse when none of them has answered.
 */
#include "liveops/streak/GameWinStreekRecommentPanelController.h"

#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/flow/LevelHelper.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "shop/GameShopPanelController.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kBuyButton[] = "BuyItemButton/GreenImage";
constexpr int kLastNamedRetry = 4;

} // namespace

const BoundChildren GameWinStreekRecommentPanelController::kBoundChildren{"GameWinStreekRecommentPanel", {kBuyButton}};

// Retries count from 0 and names from 1: 0 gives AddMoveBooster_1, 4 and anything above give
// AddMoveBooster_5, and a negative count gives AddMoveBooster_1.
std::string GameWinStreekRecommentPanelController::BoosterName(int retryCount)
{
    return fmt::format("AddMoveBooster_{}", std::clamp(retryCount + 1, 1, kLastNamedRetry + 1));
}

void GameWinStreekRecommentPanelController::Initialize()
{
    for (int n = 1; n <= totalCount; ++n)
        levelObjs[n - 1] = Child(fmt::format("Level/Level{}", n));
    OnClick("BaseBoard/CloseButton", &GameWinStreekRecommentPanelController::closePanel);
    OnClick(kBuyButton, &GameWinStreekRecommentPanelController::continueBuyStep);
}

void GameWinStreekRecommentPanelController::Show(const IntentData& objs)
{
    if (!objs.empty())
        retryCount = objs.GetOr<int>(0);
    // Closing leaves this true, so a window shown again has to start over unanswered.
    answered_ = false;
    moveCount = PopWindowBuilder::Instance().GetMoveCount(boosterId);
    boosterName = BoosterName(retryCount);
    coin = StoreManager::Instance().ShopItemById(boosterId)->price;
    SetText(std::string{kBuyButton} + "/CoinNumberText", std::to_string(coin));
    SetText("Moves/Count", fmt::format("+{}", moveCount));
    showWinStreakRewards();
}

void GameWinStreekRecommentPanelController::showWinStreakRewards() const
{
    // A last level of 2 lights Level2 alone, and 0 lights none.
    const int atStake = WinStreekMgr::LastStreakLevel();
    for (int n = 1; n <= totalCount; ++n)
        levelObjs[n - 1]->SetActive(n == atStake);
}

bool GameWinStreekRecommentPanelController::OnBack()
{
    closePanel();
    return true;
}

void GameWinStreekRecommentPanelController::closePanel()
{
    // Set before the close, because OnCloseWindow would otherwise write UnUse and end the level as
    // lost before the video offer is made.
    answered_ = true;
    CloseButtonClick();
    LevelHelper::Instance().retrySelectBooster = boosterId;
    PopWindowBuilder::Instance().ShowWatchVideoAddMoves(retryCount);
}

void GameWinStreekRecommentPanelController::continueBuyStep()
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    PopWindowBuilder& popups = PopWindowBuilder::Instance();
    // Too few coins leads to the shop without closing this panel here; the reopen flag is cleared
    // again by OnCloseWindow.
    if (player.GetCoins() < coin) {
        LevelRule::gameFailUsedEnergy = false;
        GameShopPanelController::Show(ShopPanelSource::GameWinStreekRecommentPanel);
        popups.needReOpenRetryPanel = true;
        return;
    }
    if (coin <= 0) {
        popups.needReOpenRetryPanel = true;
        return;
    }

    LevelHelper::Instance().retrySelectBooster = boosterId;
    // A payment that fails leaves answered_ false, so the close below ends the level with UnUse
    // and gives no moves.
    if (player.ConsumeCoin(coin, {AubrellPos::UseCoinPlayOn, {boosterId}})) {
        popups.AddItem(boosterId);
        SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
        answered_ = true;
        PlaySound(Sound::PaidWithCoins);
    }
    CloseButtonClick();
}

void GameWinStreekRecommentPanelController::OnCloseWindow(bool destroy)
{
    PopWindow::OnCloseWindow(destroy);
    PopWindowBuilder::Instance().needReOpenRetryPanel = false;
    // Whatever closed it, a level that was not given moves ends as lost rather than waiting.
    if (!std::exchange(answered_, true) && SessionInfo::current)
        SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
}

} // namespace lorimel
