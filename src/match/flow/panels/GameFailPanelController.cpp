/*
 * Offers more moves when a level is failed and passes the player's decision to the waiting
 * session. Giving up closes the panel and may hand the decision to a further offer; buying takes
 * the coins, queues the moves and then answers. A lack of coins leads to the shop without an
 * answer. The shop row returned by Offer supplies both the price and the number of moves.
 */
#include "match/flow/panels/GameFailPanelController.h"

#include "ads/AubrellAdConfig.h"
#include "engine/ui/widgets/Button.h"
#include "framework/text/StringUtils.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/streak/GameWinStreekRecommentPanelController.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/flow/panels/GoalItem.h"
#include "match/session/LevelRule.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionInfo.h"
#include "shop/ShopPanelSource.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

/// The row of the coin shop that sells the moves.
constexpr int kPlayOnItem = 1010;
/// Why the shop is shown, as it reports it.
constexpr int kShortOfCoins = 2;

constexpr char kBuyButton[] = "ButtonLayoutGroup/BuyItemButton/GreenImage";
constexpr char kVideoButton[] = "ButtonLayoutGroup/ContinueButton";

// The row is dereferenced unchecked, so kPlayOnItem must exist in the shop table.
const TableGlobal_Gameshop& Offer()
{
    return *StoreManager::Instance().ShopItemById(kPlayOnItem);
}

} // namespace

// Built from the same path constants that the click handlers use, so the list and the bindings
// cannot drift apart.
const BoundChildren GameFailPanelController::kBoundChildren{"GameFailPanel", {kBuyButton, kVideoButton}};

void GameFailPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GameFailPanelController::CloseButtonClick);
    OnClick(kVideoButton, &GameFailPanelController::showAds);
    OnClick(kBuyButton, &GameFailPanelController::buyAddMoves);
    GoalItem::PlaceRemainingGoals(Child("TargetContainer"));

    // The video button and its hint of extra moves appear together or not at all.
    const bool video = LevelInPlay::HasMovesVideo();
    SetVisible(kVideoButton, video);
    SetVisible("GetExtraThreeStepGroup", video);
}

void GameFailPanelController::Show(const IntentData&)
{
    StartRoutine(ControlButtonInteractable());
    SetText("ButtonLayoutGroup/BuyItemButton/GreenImage/QuantityText", std::to_string(Offer().price));
    SetText("GetExtraThreeStepGroup/PlusTargetStepText",
            std::to_string(AubrellAdConfig::Instance().m_RewardConfig.failrewardmatchmoves_account));
    SetVisible("CharacterGroup/SettlementNoticeGroup", RestartConfig::LifeSpent);
    // itemNum is text in the table: shown here as it stands, and turned into a number in
    // buyAddMoves.
    SetText("GetExtraFiveStepGroup/PlusTargetStepText", Offer().itemNum);
    PlaySound(Sound::FailPanelOpen);
}

void GameFailPanelController::OnCloseWindow(bool)
{
    // Clears the request that buyAddMoves leaves when coins are short, so it does not outlive this
    // panel.
    PopWindowBuilder::Instance().needReOpenRetryPanel = false;
}

// Locks the buy button for the first 0.7 s; the close and video buttons work from the start.
Routine GameFailPanelController::ControlButtonInteractable()
{
    // A last hasty tap at the board must not spend coins.
    const Handle<Button> buy = Child<Button>(kBuyButton);
    buy->SetInteractable(false);
    co_yield Seconds{0.7};
    buy->SetInteractable(true);
}

bool GameFailPanelController::OnBack()
{
    // The back key counts as giving up, with the same further offers as the close button.
    CloseButtonClick();
    return true;
}

void GameFailPanelController::CloseButtonClick()
{
    // The panel closes before a further offer opens. The pass offer is tried first, and the streak
    // offer only if that one is not shown; with neither, the answer is given below.
    CloseWindowWithinUIMgr();
    // While the pass runs, giving up is offered once more with the medals that it loses, and the streak's flame if
    // one is at stake too; that offer answers for the level in its turn.
    if (OneTimePassMgr::Instance().ShowContinueOffer(LevelHelper::Instance().retryReliveCount))
        return;
    if (WinStreekMgr::Instance().isActiveStart() && WinStreekMgr::LastStreakLevel() > 0) {
        // One more offer, to keep the streak; it answers for the level in its turn.
        UIManager::Instance().OpenWindow<GameWinStreekRecommentPanelController>(
            {LevelHelper::Instance().retryReliveCount});
        return;
    }
    LevelHelper::Instance().retrySelectBooster = kPlayOnItem;
    // UnUse tells the session that no moves were taken. The two returns above skip it, because the
    // follow-up offer still has to answer.
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
}

void GameFailPanelController::showAds()
{
    // Checked again at the tap, since the video may have gone since Initialize showed the button.
    // The tap then takes the same path as giving up.
    if (!LevelInPlay::HasMovesVideo()) {
        CloseButtonClick();
        return;
    }
    PopWindowBuilder::Instance().ShowWatchVideoAddMoves(0);
    CloseWindowWithinUIMgr();
}

void GameFailPanelController::buyAddMoves()
{
    MUserInfoManager& user = MUserInfoManager::Instance();
    const int price = Offer().price;
    // Having exactly the price is enough. When short, the panel is not closed and
    // selectMoveBoosterResult stays untouched, so the session goes on waiting while the shop is
    // shown.
    if (user.GetCoins() < price) {
        LevelRule::gameFailUsedEnergy = false;
        PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::GameFailPanel, kShortOfCoins});
        PopWindowBuilder::Instance().needReOpenRetryPanel = true;
        return;
    }

    LevelHelper::Instance().retrySelectBooster = kPlayOnItem;
    // If the payment is refused, the panel stays open, no moves are queued and no answer is given.
    if (!user.ConsumeCoin(price, {AubrellPos::UseCoinPlayOn, {kPlayOnItem}}))
        return;
    RestartConfig::ConsumeCoin += price;
    // Queued before the result is set to Use, so the moves are ready when the session reads the
    // answer.
    AddMoveBooster::Queue(StringUtils::StringToInt(Offer().itemNum));
    CloseWindowWithinUIMgr();
    SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
    PlaySound(Sound::PaidWithCoins);
}

} // namespace lorimel
