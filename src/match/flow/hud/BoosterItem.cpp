/*
 * Runs one booster button on the bar, from tap to launch, withdrawal or refund. Selecting puts the
 * booster's template into the session's queue and announces it, which brings up the tip; the
 * booster then waits for its target. A second tap withdraws it, while BoosterLaunch only clears
 * the selection, as the booster is by then at work. The events reach each item on the bar, so
 * selected_ decides which one answers.
 */
#include "match/flow/hud/BoosterItem.h"

#include "engine/animation/tween/Tweens.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Slot.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/BoosterUnlocks.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/boosters/BarBooster.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/session/DogAnimation.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

bool IsBoardAtRest()
{
    // The board is at rest when it is the player's turn, no combination is running, nothing holds
    // gravity back and no active cell is weakly occupied.
    return LevelInPlay::IsPlayersTurn() && !SessionInfo::current->rule->combinating &&
           ISlotContent::gravityLockers.empty() && std::ranges::none_of(Slot::ActiveSlots(), &Slot::IsWeakOccupied);
}

} // namespace

void BoosterItem::setData(int packageId)
{
    packageId_ = packageId;
    // Both ids are kept: the shop panel and BoosterSelected take the package, while the inventory,
    // templates and guide take the booster.
    boosterId_ = BoosterUnlocks::GoodsOf(packageId);
    Owner().SetName(EnumName(boosterId_));
    SetSprite("BoosterIcon", StoreManager::Instance().GetResourceIcon(boosterId_));
    OnClick("BoosterIcon", &BoosterItem::OnBoosterClick);
    Refresh();

    EventBusManager::Subscribe(EventManagerType::BoosterOver, this, &BoosterItem::BoosterOver);
    EventBusManager::Subscribe(EventManagerType::BoosterLaunch, this, &BoosterItem::BoosterLaunch);
    EventBusManager::Subscribe(EventManagerType::BoosterChange, this, &BoosterItem::Refresh);
    EventBusManager::Subscribe(EventManagerType::BoosterFailed, this, &BoosterItem::BoosterFailed);
    EventBusManager::Subscribe(EventManagerType::BuyBoosterSuccess, this, &BoosterItem::BuyBoosterSuccess);
}

bool BoosterItem::UseBooster()
{
    if (!GuideManager::Instance().CanInteractive(static_cast<int>(boosterId_)))
        return false;
    // Tested before the board's state, so a selected booster can be called off even when the board
    // is not at rest.
    if (selected_)
        return Deselect();

    // Set before the checks below, so a tap that is then refused still counts.
    LevelHelper::Instance().isUseBooster = true;
    if (!IsBoardAtRest())
        return false;

    if (MUserInfoManager::Instance().GetGoodsCount(boosterId_) > 0)
        Select();
    else
        PopWindowBuilder::Instance().Pop(PopName::GameBuyItemPanel, {packageId_});
    // False even when the booster was just selected, since true is kept for a booster called off.
    return false;
}

void BoosterItem::Select()
{
    PlaySound(Sound::Toggle);
    SessionInfo::current->mBooster.push_back(TemplateAssistant::main->gameBoosters.at(static_cast<int>(boosterId_)));
    EventBusManager::Fire(EventManagerType::BoosterSelected, packageId_);
    SetSelected(true);

    GuideManager& guide = GuideManager::Instance();
    // Step 0 of a booster's guide waits for this selection; the step after it is passed by
    // AdvanceGuide.
    if (std::ranges::any_of(BarBooster::kGuidedLevels, [&](int level) { return guide.IsAt(level, 0); }))
        guide.NextGuide();
}

bool BoosterItem::Deselect()
{
    // A guide that has seen the booster selected goes on only when it is used.
    const GuideManager& guide = GuideManager::Instance();
    if (guide.IsGuiding() && std::ranges::count(BarBooster::kGuidedLevels, guide.CurrentGuideID()) > 0)
        return false;

    Withdraw();
    return true;
}

void BoosterItem::Withdraw()
{
    SetSelected(false);
    BoosterAssistant::main->Cancel();
    // Cancel ends only the booster that is already running. Emptying the queue also drops the
    // entry itself, so that it is not run later.
    SessionInfo::current->mBooster.clear();
    EventBusManager::Fire(EventManagerType::BoosterCancle);
}

void BoosterItem::SetSelected(bool selected)
{
    selected_ = selected;
    Refresh();
}

void BoosterItem::Refresh()
{
    const bool open = BoosterUnlocks::IsOpenOnBar(boosterId_);
    const int count = MUserInfoManager::Instance().GetGoodsCount(boosterId_);
    SetVisible("LockImage", !open);
    SetVisible("BoosterIcon", open);
    SetVisible("BaseBoard/active_effect", selected_);
    // The plus and the count exclude each other: an open, unselected booster shows the plus at 0
    // and the count at 3. Selected, it shows neither.
    SetVisible("PlusImage", open && !selected_ && count < 1);
    SetVisible("CountImage", open && !selected_ && count > 0);
    SetText("CountImage/Count", std::to_string(count));
}

void BoosterItem::Press(bool down)
{
    constexpr float kDepth = 5;
    // Only the lock moves, and Refresh hides it once the booster is open, so an unlocked button
    // shows no press.
    Tweens::LocalMoveY(Child("LockImage"), down ? -kDepth : 0, down ? 0.1f : 0.05f);
}

void BoosterItem::OnBoosterClick()
{
    UseBooster();
    PlaySound(Sound::BoosterTap);
}

void BoosterItem::BoosterLaunch()
{
    if (!selected_)
        return;
    EventBusManager::Fire(EventManagerType::DogAnimationChange, DogAnimation::amazed);
    SetSelected(false);
}

void BoosterItem::BoosterFailed()
{
    if (!selected_)
        return;
    // This clears selected_, so a second failure event does not give another unit back.
    Withdraw();
    MUserInfoManager::Instance().AddGoods(boosterId_, 1, AubrellPos::BuyItemAddItem);
}

void BoosterItem::BuyBoosterSuccess(int goodsId)
{
    // Goes through the usual checks again, and selects the booster if it is now in stock and the
    // board is at rest.
    if (GoodId{goodsId} == boosterId_)
        UseBooster();
}

} // namespace lorimel
