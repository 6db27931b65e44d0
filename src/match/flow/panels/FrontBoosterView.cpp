/*
 * Lets the player pick or put back one booster before a level. The choice lives twice, in
 * selected_ for the display and in LevelHelper's FrontBoosters for the level, so Pick and PutBack
 * change both together. Refresh redraws the view from the inventory, the unlock state and
 * selected_, and also runs when boosters change.
 */
#include "match/flow/panels/FrontBoosterView.h"

#include "framework/events/EventBusManager.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/flow/BoosterUnlocks.h"
#include "match/flow/LevelHelper.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

/// The guide that introduces these boosters, and its step that asks for one to be picked.
constexpr int kGuidedLevel = 7;
constexpr int kPickStep = 1;

} // namespace

void FrontBoosterView::SetData(int shopItemId, std::string templateName)
{
    itemId_ = shopItemId;
    // The shop row id and the good are kept separately: itemId_ opens the purchase panel, goods_
    // serves the inventory, the unlock check and the FrontBoosters key.
    goods_ = BoosterUnlocks::GoodsOf(shopItemId);
    templateName_ = std::move(templateName);
    Owner().SetName(EnumName(goods_));
    SetSprite("Unlocked/BoosterIcon", StoreManager::Instance().GetResourceIcon(goods_));
    Refresh();

    OnClick("Unlocked/Button", [this] { selected_ ? PutBack() : Pick(); });
    EventBusManager::Subscribe(EventManagerType::BoosterChange, this, &FrontBoosterView::Refresh);
    EventBusManager::Subscribe(EventManagerType::BuyBoosterSuccess, this, &FrontBoosterView::BuyBoosterSuccess);
}

void FrontBoosterView::Pick()
{
    // With none in stock, the tap opens the purchase panel and nothing is selected. Picking itself
    // takes nothing from the stock.
    if (MUserInfoManager::Instance().GetGoodsCount(goods_) < 1) {
        PopWindowBuilder::Instance().Pop(PopName::GameBuyItemPanel, {itemId_});
        return;
    }

    selected_ = true;
    LevelHelper::Instance().FrontBoosters[static_cast<int>(goods_)] = templateName_;
    PlaySound(Sound::ItemSelect);
    Refresh();
    // Moves the guide on only after a successful pick; a tap that led to the purchase panel leaves
    // it at its step.
    if (GuideManager::Instance().IsAt(kGuidedLevel, kPickStep))
        GuideManager::Instance().NextGuide();
}

void FrontBoosterView::PutBack()
{
    selected_ = false;
    LevelHelper::Instance().FrontBoosters.erase(static_cast<int>(goods_));
    PlaySound(Sound::ItemTap);
    Refresh();
}

void FrontBoosterView::Refresh()
{
    const bool open = BoosterUnlocks::IsOpenOnStartPanel(goods_);
    const int count = MUserInfoManager::Instance().GetGoodsCount(goods_);
    SetVisible("Locked", !open);
    SetVisible("Unlocked", open);
    SetVisible("Unlocked/selectBg", selected_);
    SetVisible("Unlocked/choose", selected_);
    // Plus sign, count and selection marks exclude each other: unpicked with 0 shows the plus,
    // unpicked with 3 shows the count, and a picked one shows neither.
    SetVisible("Unlocked/PlusImage", !selected_ && count < 1);
    SetVisible("Unlocked/CountImage", !selected_ && count > 0);
    SetText("Unlocked/CountImage/count", std::to_string(count));
}

void FrontBoosterView::BuyBoosterSuccess(int goodsId)
{
    // The event reaches all views, so purchases of other goods are ignored. Pick checks the stock
    // again, so the bought item must already be counted by now.
    if (GoodId{goodsId} == goods_)
        Pick();
}

} // namespace lorimel
