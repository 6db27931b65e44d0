/*
 * Shows one offer of goods for coins and carries out the purchase. Show reads the table row and
 * stores its price, count and good in the fields, and RefreshPanel and buy work from those alone,
 * so Show has to run before either. A purchase ends in one of two ways that close the window: the
 * goods are added, or the player is sent on to the coin shop.
 */
#include "shop/windows/GameBuyItemPanelController.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "match/session/LevelRule.h"
#include "shop/GameShopPanelController.h"

namespace lorimel {

void GameBuyItemPanelController::Initialize()
{
    OnClick("BaseBoard/ColseButton", &PopWindow::CloseButtonClick);
    OnClick("BuyButton/GreenImage", &GameBuyItemPanelController::buy);
}

void GameBuyItemPanelController::Show(const IntentData& objs)
{
    const TableGlobal_Gameshop& row = *StoreManager::Instance().ShopItemById(objs.Get<int>(0));
    // The row keeps the count and the id as text; value() throws if either is not a number.
    count_ = ParseNumber<int>(row.itemNum).value();
    itemId_ = GoodId{ParseNumber<int>(row.itemID).value()};
    price_ = row.price;
    RefreshPanel(row.name, row.des);
}

void GameBuyItemPanelController::RefreshPanel(const std::string& title, const std::string& des) const
{
    SetText("BaseBoard/ItemNameText", title);
    const Handle<Image> icon = Child<Image>("BgImage/ItemImage");
    icon->SetSprite(StoreManager::Instance().GetResourceIcon(itemId_));
    // The size is taken from the sprite, so the sprite must be set first.
    icon->SetNativeSize();
    SetText("BgImage/DescriptionText", des);
    SetText("BuyButton/GreenImage/QuantityText", std::to_string(price_));
}

void GameBuyItemPanelController::buy()
{
    constexpr MatchCue kCoinsSpent = MatchCue::Named("GameBuyItemPanelController.CoinsSpent");
    // Zero is also what the price holds before Show has run, so an unfilled window sells nothing.
    if (price_ < 1)
        return;
    MUserInfoManager& inventory = MUserInfoManager::Instance();
    // Too few coins: nothing is spent, and the shop opens in this window's place. A price equal to
    // the balance can still be paid.
    if (inventory.GetCoins() < price_) {
        LevelRule::gameFailUsedEnergy = false;
        GameShopPanelController::Show(ShopPanelSource::GameBuyItemPanel);
        CloseWindowWithinUIMgr(true);
        return;
    }

    kCoinsSpent.PlaySound();
    // The goods are added only once the coins are taken. If that is refused, the window stays
    // open.
    if (!inventory.ConsumeCoin(price_, AubrellPos::BuyItemCostCoin))
        return;
    inventory.AddGoods(itemId_, count_, AubrellPos::BuyItemAddItem);
    EventBusManager::Fire(EventManagerType::BuyBoosterSuccess, static_cast<int>(itemId_));
    CloseWindowWithinUIMgr(true);
    PlaySound(Sound::PaidWithCoins);
}

} // namespace lorimel
