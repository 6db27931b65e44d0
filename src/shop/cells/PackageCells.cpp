/*
 * Fills shop cells from a ShopPackageInfo and starts the purchase when the buy button is tapped.
 * SetItemData keeps a copy of the package, lets the virtual SetInfomation draw the goods, then
 * sets the price and the advert badge itself, so these two work alike for plain coin packs and for
 * bundles. The later tap reads the same copy, so the cell sells what it last showed.
 */
#include "shop/cells/PackageCells.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/scene/SceneObjectVisitor.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/StoreManager.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "shop/purchase/PurchaseProcess.h"
#include "shop/purchase/ShopCatalogue.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

void ShopItem::OnCreate()
{
    OnClick("BuyButton/GreenImage", &ShopItem::BuyItemClick);
    LocalizePlainLabels();
}

void ShopItem::SetItemData(const ShopPackageInfo& packageInfo)
{
    constexpr float kNoAdsFromDollars = 4.99f;
    // Must come first: SetInfomation, GetPriceLocaleString and the later tap all read info_ rather
    // than the argument.
    info_ = packageInfo;
    SetInfomation();
    SetText("BuyButton/GreenImage/MoneyText", GetPriceLocaleString());
    // Goes by the package's dollar figure, not by the localized text on the button, so the badge
    // is the same in every currency.
    SetVisible("NoADs", info_.Price >= kNoAdsFromDollars);
}

void ShopItem::SetInfomation() const
{
    SetSprite("CoinImage", ShopCatalogue::Picture("shop_coins_single"));
    SetText("CoinNumberText", UIUtils::FormatNumber(info_.CoinNumber));
}

void ShopItem::BuyItemClick()
{
    PurchaseProcess::PurchaseProduct(info_.ProductID, PurchaseProcess::OnPurchased);
}

std::string ShopItem::GetPriceLocaleString() const
{
    const std::string price = AubrellCommon::Instance().GetLocalePriceStringByID(info_.ItemID);
    // With no text from the store, a Price of 4.99 reads "$4.99".
    return price.empty() ? fmt::format("${}", info_.Price) : price;
}

void ShopPackageItem::SetInfomation() const
{
    const AssetRef<Sprite> pile = ShopCatalogue::CoinPackPicture(info_.ItemID);
    SetSprite("CoinImage", pile);
    // A package without a picture of its own hides the image, rather than showing the one left in
    // the template.
    SetVisible("CoinImage", static_cast<bool>(pile));
    SetText("CoinNumberText", std::to_string(info_.CoinNumber));
    SetText("Bundletitle", info_.PackageName);
    ShowGoods();
    ShowFlag();
}

void ShopPackageItem::ShowGoods() const
{
    const Handle<SceneObject> pattern =
        ResourcesManager::Instance().LoadResource<SceneObject>("UI/Match3Submodule/Export/UI/Item/GoodsItem");
    // A cell can be filled more than once; without this the goods of the earlier package would
    // stay in the grid.
    SceneObjectVisitor::RemoveAllChildren(Child("GoodsGrid"));
    for (const auto& [goods, count] : info_.Items) {
        // Goods with a count of zero get no entry, so "x0" is never shown.
        if (count == 0)
            continue;
        const Handle<SceneObject> entry = Instantiate(pattern, Child("GoodsGrid"));
        // Infinite life reads as its duration; everything else as "x" and the plain count.
        entry->Require<LabelBase>("GoodsItem/Text")
            ->SetText(goods == GoodId::InfiniteEnergy ? UIUtils::FormatReward(goods, count)
                                                      : "x" + std::to_string(count));
        entry->Require<Image>("GoodsItem/Image")->SetSprite(StoreManager::Instance().GetResourceIcon(goods));
    }
}

void ShopPackageItem::ShowFlag() const
{
    // A badge that is none of the known ones keeps the template's picture.
    if (info_.FlagIndex == ShopFlag::NoFlag)
        SetVisible("Flag", false);
    else if (info_.FlagIndex == ShopFlag::BestValue)
        SetSprite("Flag", ShopCatalogue::Picture("ui_shop_best"));
    else if (info_.FlagIndex == ShopFlag::MostPopular)
        SetSprite("Flag", ShopCatalogue::Picture("ui_shop_popular"));
    else if (info_.FlagIndex == ShopFlag::OnSale)
        SetSprite("Flag", ShopCatalogue::Picture("ui_shop_sale"));
}

} // namespace lorimel
