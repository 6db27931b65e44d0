/*
 * Offers extra moves for coins after a lost level and shows the medals and streak at stake. Show
 * reads the price and the attempt count, picks one of three layouts, and reports the offer. The
 * answer is kept in answered_: buying sets it before the window closes, while closing unanswered
 * leaves it false. OnRelease reads it to decide whether the player goes on to the video offer, so
 * each way out passes through there.
 */
#include "liveops/pass/GameOnePassRecommentPanelController.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "gamedata/text/Localize.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/panels/CommonItem.h"
#include "match/session/LevelRule.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionInfo.h"
#include "shop/ShopPanelSource.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

constexpr char kContinueButton[] = "BuyItemButton/GreenImage";
constexpr int kSituationCount = 3;

} // namespace

const BoundChildren GameOnePassRecommentPanelController::kBoundChildren{"GameOnePassRecommentPanel", {kContinueButton}};

void GameOnePassRecommentPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &GameOnePassRecommentPanelController::closePanel);
    OnClick(kContinueButton, &GameOnePassRecommentPanelController::continueBuyStep);
}

void GameOnePassRecommentPanelController::Show(const IntentData& objs)
{
    // Opened without an argument, it keeps the retry count it had.
    retryCount_ = objs.GetOr<int>(0, retryCount_);
    // Kept in a member, so the price shown is also the price checked and charged.
    coin_ = StoreManager::Instance().ShopItemById(kPlayOnItem)->price;
    moves_ = PopWindowBuilder::Instance().GetMoveCount(kPlayOnItem);
    SetText(fmt::format("{}/CoinNumberText", kContinueButton), std::to_string(coin_));
    showWinStreakRewards();
    PlaySound(Sound::FailPanelOpen);
}

// Picks the layout: 3 for a running streak, 2 for the last medal rank, 1 otherwise. The streak is
// tested first, so it wins at the last rank too. With the pass not running the layouts are left as
// they are.
void GameOnePassRecommentPanelController::showWinStreakRewards()
{
    const bool streak = WinStreekMgr::Instance().isActiveStart() && WinStreekMgr::LastStreakLevel() > 0;
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    reEnterCount_ = pass.EnterCount(AubrellCommon::CurrentLevel());
    const int rank = OneTimePassMgr::MedalRank(reEnterCount_);
    const int row = OneTimePassMgr::kFirstMedalRow - 1 + rank;

    if (pass.isActiveStart() && streak) {
        SetText("BaseBoard/SelectText", OneTimePassMgr::AtStakeText(true));
        // Must come before the items are placed, as it empties the containers.
        ShowOnly(3);
        const Handle<SceneObject> items = Child("BaseBoard/Situation3/ItemContainer");
        PlaceCommonItem(fmt::format("WinSteakItem{}", WinStreekMgr::LastStreakLevel()), items);
        CreateOnePassItem(rank, row, items);
    } else if (pass.isActiveStart() && rank == OneTimePassMgr::kLastMedalRank) {
        SetText("BaseBoard/SelectText", OneTimePassMgr::AtStakeText(false));
        // One medal only: the last rank has no lower one to show beside it.
        ShowOnly(2);
        CreateOnePassItem(rank, row, Child("BaseBoard/Situation2/LayoutContainer"));
    } else if (pass.isActiveStart()) {
        // What this try still earns, and the less that the next would.
        SetText("BaseBoard/SelectText", OneTimePassMgr::AtStakeText(false));
        ShowOnly(1);
        const Handle<SceneObject> items = Child("BaseBoard/Situation1/LayoutContainer");
        CreateOnePassItem(rank, row, items);
        // Rank and row move on together: at rank 1 the player sees medals 1 and 2, each with its
        // own amount.
        CreateOnePassItem(rank + 1, row + 1, items);
    }
    SetText("BaseBoard/Caption", Localize("&key.UI_ONE_THROUGH_Offer_Moves", moves_));
    Report(OpsEventAction::QuitPopup);
}

void GameOnePassRecommentPanelController::ShowOnly(int situation) const
{
    for (int number = 1; number <= kSituationCount; ++number) {
        const Handle<SceneObject> layout = Child(fmt::format("BaseBoard/Situation{}", number));
        layout->SetActive(number == situation);
        // The item container has to be the last child of each layout. Emptying it keeps a second
        // Show from piling new items on the old ones.
        for (const Handle<SceneObject>& item : layout->Children().back()->Children())
            Destroy(item);
    }
}

// The index picks the medal's icon and the tableId its amount, so callers must pass a rank and the
// row that belongs to it.
Handle<SceneObject> GameOnePassRecommentPanelController::CreateOnePassItem(int index, int tableId,
                                                                           const Handle<SceneObject>& parent) const
{
    const Handle<SceneObject> item = PlaceCommonItem("OnePassItem", parent);
    item->Require<Image>("Icon")->SetSprite(AssetLoaderUtils::Instance().GetSpriteFromAtals(
        AssetLoaderUtils::publictexture_prefix, fmt::format("ui_onepass_icon_medal{}", index)));
    item->Require<LabelBase>("Amount")->SetText(
        std::to_string(OneTimePassMgr::Instance().breakThroughById(tableId)->rewardCount));
    item->SetLocalScale(1);
    item->SetActive(true);
    return item;
}

bool GameOnePassRecommentPanelController::OnBack()
{
    closePanel();
    return true;
}

// Leaves answered_ false on purpose of the flow: OnRelease then goes on to the video offer.
void GameOnePassRecommentPanelController::closePanel()
{
    if (!answered_ && OneTimePassMgr::Instance().isActiveStart())
        Report(OpsEventAction::QuitYes);
    CloseButtonClick();
}

void GameOnePassRecommentPanelController::OnRelease()
{
    // However the offer goes without moves bought, the level is given up: a video for moves, or its end.
    if (std::exchange(answered_, true) || !SessionInfo::current)
        return;
    LevelHelper::Instance().retrySelectBooster = kPlayOnItem;
    PopWindowBuilder::Instance().ShowWatchVideoAddMoves(retryCount_);
}

void GameOnePassRecommentPanelController::continueBuyStep()
{
    MUserInfoManager& user = MUserInfoManager::Instance();
    if (user.GetCoins() < coin_) {
        // The offer stays open beneath the shop, and is still there when the player comes back.
        LevelRule::gameFailUsedEnergy = true;
        PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::GameOnePassRecommentPanel});
        return;
    }
    // A second press after a purchase ends here, so the coins are taken once.
    if (coin_ <= 0 || answered_)
        return;

    LevelHelper::Instance().retrySelectBooster = kPlayOnItem;
    if (user.ConsumeCoin(coin_, {AubrellPos::UseCoinPlayOn, {kPlayOnItem}})) {
        // Set before CloseButtonClick, so that OnRelease does not offer a video for moves already
        // bought.
        answered_ = true;
        RestartConfig::ConsumeCoin += coin_;
        PopWindowBuilder::Instance().AddItem(kPlayOnItem);
        SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
        PlaySound(Sound::PaidWithCoins);
    }
    // Paid or not, the offer has had its answer; one that was not paid gives the level up as it closes.
    CloseButtonClick();
    if (OneTimePassMgr::Instance().isActiveStart())
        Report(OpsEventAction::QuitNo);
}

void GameOnePassRecommentPanelController::Report(OpsEventAction action) const
{
    // The attempt count is read before the first report in Show, so the reports of one offer carry
    // the same number.
    OneTimePassMgr::Instance().Report(action, std::to_string(reEnterCount_));
}

} // namespace lorimel
