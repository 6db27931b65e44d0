/*
 * Fills the coin shop's cells and hands a tap to whoever set buyAction. SetItemData stores the
 * product id and draws the offer from two rows: the UI row gives titles and pictures, and its
 * global_shop_id leads to the product row with amount and price. The tap later passes the stored
 * id on, so the cells themselves know nothing of the store.
 */
#include "shop/cells/WindowCells.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/scene/SceneObjectVisitor.h"
#include "gamedata/tables/StoreManager.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {
namespace {

/// A count as the shop's cells write it, such as "X1500". Infinite life reads as its duration.
std::string CountText(GoodId goods, int count)
{
    return goods == GoodId::InfiniteEnergy ? UIUtils::FormatReward(goods, count) : "X" + std::to_string(count);
}

/// The coins and the price, which bundles and packs show alike.
void ShowOffer(const ChildBinder& cell, const std::string& coinGroup, const std::string& priceButton,
               const TableShop& product)
{
    cell.SetSprite(coinGroup + "/TargetCommodityImage", StoreManager::Instance().GetResourceIcon(GoodId::Coin));
    cell.SetText(coinGroup + "/QuantityText", CountText(GoodId::Coin, product.amount));
    // The price is the table's text with a dollar sign, so "4.99" reads "$4.99"; the store's
    // localized price is not used here.
    cell.SetText(priceButton + "/ActualPriceText", "$" + product.price);
}

} // namespace

Handle<SceneObject> InstantiateCommonItem(ResCommonItem item, const Handle<SceneObject>& parent)
{
    MatchGameSystem& system = MatchGameSystem::Instance();
    // Templates are loaded on first need. Once there are some, later cells reuse them.
    if (system.PreloadTemplates.empty())
        system.PreloadAsset();
    return Instantiate(system.PreloadTemplates.at(item), parent);
}

void ShopWindowCell::purchase()
{
    // Until the window has set buyAction, a tap does nothing. The id is passed on even when empty.
    if (buyAction)
        buyAction(productId);
}

void ItemShopBundle::SetItemData(const std::string& productID, const TableGlobal_Shop_Ui& packageInfo)
{
    productId = productID;
    // The row is dereferenced at once, so global_shop_id must name a product that GetShopItem
    // finds.
    const TableShop& product = *StoreManager::Instance().GetShopItem(packageInfo.global_shop_id);
    SetText("BundleGroup/TitleGroup/TitleText", packageInfo.item_title);
    SetText("BundleGroup/DescriptionGroup/DescriptionText", packageInfo.item_desc);
    SetSprite("BundleGroup/IconImage", ShopCatalogue::Picture(packageInfo.item_icon));
    SetSprite("BundleGroup/TitleGroup", ShopCatalogue::Picture("ui_shop_baseBundle_title_bg_1"));
    ShowOffer(*this, "BundleGroup/TargetCommodityGroup/CommodityQuantityGroup", "BundleGroup/PriceButton", product);
    SetText("BundleGroup/PriceButton/OriginalPriceText", packageInfo.original_price);
    // Without an original price the label is hidden. Otherwise it shows the table's text as it
    // stands, without the dollar sign that ShowOffer adds.
    SetVisible("BundleGroup/PriceButton/OriginalPriceText", !packageInfo.original_price.empty());

    const Handle<SceneObject> contents = Child("BundleGroup/TargetCommodityGroup/CommodityContentGroup");
    // Clears the entries of an earlier call, which would otherwise be listed beside the new ones.
    SceneObjectVisitor::RemoveAllChildren(contents);
    for (const auto& [goods, count] : ShopCatalogue::Contents(product)) {
        const Handle<SceneObject> entry =
            InstantiateCommonItem(ResCommonItem::UIShopBaseBundleCommodityItem1, contents);
        entry->Require<Image>("IconImage")->SetSprite(StoreManager::Instance().GetResourceIcon(goods));
        entry->Require<LabelBase>("QuantityText")->SetText(CountText(goods, count));
    }
}

void ItemShopCoin::SetItemData(const std::string& productID, const TableGlobal_Shop_Ui& packageInfo)
{
    productId = productID;
    const TableShop& product = *StoreManager::Instance().GetShopItem(packageInfo.global_shop_id);
    // Every coin offer has this same picture; of the UI row only global_shop_id is used.
    SetSprite("CellGroup/IconImage", ShopCatalogue::Picture("ui_shop_commodity_coin_1"));
    ShowOffer(*this, "CellGroup/CommodityQuantityGroup", "CellGroup/PriceButton", product);
}

void ItemShopExpand::OnCreate()
{
    // The label reads the same in every language.
    SetText("CellGroup/DescriptionText", "Show more");
    // Uses the same purchase() as the offers, so this tap also reaches the window through
    // buyAction.
    BuyOn("CellGroup/AbbreviationButton");
}

} // namespace lorimel
