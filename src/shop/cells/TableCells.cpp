/*
 * Fills shop cells from a row of the shop's UI table and an optional product row, and buys by the
 * table id. Each Init calls its base first: the base cell parses the goods and sets price, badge
 * and visibility, the normal cell shows the first goods, and the bundle cell spreads the next ones
 * over its side places. OnCreate has to run before Init, since it finds the label, badge and paths
 * that Init writes to.
 */
#include "shop/cells/TableCells.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/text/StringUtils.h"
#include "gamedata/inventory/UserData.h"
#include "shop/IAPSubSystem.h"
#include "ui/widgets/UIUtils.h"

#include <array>

namespace lorimel {
namespace {

const std::string kPictures = "UI/Basic/TextuerRes/UIIconShop/";
constexpr std::array kSideCells{"Hint", "Brush", "Bucket", "RemoveAdsCell"};

} // namespace

void UIShopBaseCell::BindPriceButton(const std::string& path)
{
    priceText_ = LabelAt(path + "/Label");
    OnClick(path, &UIShopBaseCell::OnBuyClick);
}

void UIShopBaseCell::Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig)
{
    shopId_ = config.global_shop_id;
    // Parsed here for the derived cells, which read rewardItems_ as soon as this Init returns.
    rewardItems_ = StringUtils::StringToAwards(config.item_content);
    // The store's localized price wins, then the table's. With neither, the label keeps its
    // present text.
    if (const auto product = IAPSubSystem::Instance().GetProduct(shopId_); product && product->metadata)
        priceText_->SetText(product->metadata->localizedPriceString);
    else if (platformShopConfig)
        priceText_->SetText(platformShopConfig->price);
    // The advert cell never sets flagGroup_, so it skips the badge.
    if (flagGroup_)
        ShowBadge(Sale{config.item_sale});
    if (!config.item_if_shown)
        Owner().SetActive(false);
}

void UIShopBaseCell::ShowBadge(Sale sale) const
{
    flagGroup_->SetActive(sale != Sale::None);
    if (sale == Sale::Best)
        UIUtils::SetImage(flagGroup_, kPictures + "ui_color_shop_card_base_icon_best");
    else if (sale == Sale::Hot)
        UIUtils::SetImage(flagGroup_, kPictures + "ui_color_shop_card_base_icon_hot");
    else if (sale == Sale::Subscription)
        UIUtils::SetImage(flagGroup_, kPictures + "ui_color_shop_card_base_icon_subscription 1");
}

void UIShopBaseCell::OnBuyClick()
{
    IAPSubSystem::Instance().PurchaseProduct(shopId_);
}

void UIShopNormalCell::OnCreate()
{
    // The template decides the layout: if it has a "RegularBundle" child, all paths lie below it,
    // otherwise directly below the cell.
    const bool asBundle = static_cast<bool>(Owner().Find("RegularBundle"));
    mainCommodity_ = asBundle ? "RegularBundle/TargetCommodityGroup/MainCommodity" : "MainCommodity";
    flagGroup_ = Child(asBundle ? "RegularBundle/BundleImage/Badge" : "ItemImage/Badge");
    BindPriceButton(asBundle ? "RegularBundle/PriceButton" : "PriceButton");
}

void UIShopNormalCell::Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig)
{
    UIShopBaseCell::Init(config, platformShopConfig);
    // A row without goods leaves the main place untouched; front() needs at least one entry.
    if (!rewardItems_.empty())
        ShowGoods(mainCommodity_, rewardItems_.front());
    // The label is optional in the template. An empty discount and "0" both hide it.
    if (const Handle<LabelBase> plusDesText = Owner().Find<LabelBase>("PlusDesText")) {
        plusDesText->Owner().SetActive(!config.item_discount.empty() && config.item_discount != "0");
        plusDesText->SetText(config.item_discount);
    }
}

void UIShopNormalCell::ShowGoods(const std::string& path, const ItemData& goods) const
{
    SetSprite(path + "/TargetCommodityImage", UserData::GetResourceIcon(goods.id));
    SetText(path + "/Text", UIUtils::FormatNumber(goods.count));
}

void UIShopBundleCell::OnCreate()
{
    UIShopNormalCell::OnCreate();
    SetVisible("RegularBundle/Timer", false);
}

void UIShopBundleCell::Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig)
{
    UIShopNormalCell::Init(config, platformShopConfig);
    UIUtils::SetImage(Child("RegularBundle/BundleImage"), kPictures + config.item_icon);
    // Visits unused places too, so that goods from an earlier Init are hidden.
    for (std::size_t index = 0; index < kSideCells.size(); ++index)
        SetCellObject(index);
    SetVisible("RegularBundle/BundleTitle/DiscountInfo", Sale{config.item_sale} == Sale::Best);
    SetText("RegularBundle/BundleTitle/DiscountInfo/Text", config.item_discount);
    SetText("RegularBundle/BundleTitle/TitleText", config.item_title);
}

void UIShopBundleCell::SetCellObject(std::size_t index) const
{
    const std::string path = std::string{"RegularBundle/TargetCommodityGroup/OtherCommodityGroup/"} + kSideCells[index];
    // Entry 0 is already the main commodity, so the side places start at entry 1. With three
    // goods, index 0 and 1 show entries 1 and 2, and index 2 is hidden because 3 < 3 fails. Goods
    // after the fifth have no place.
    const bool used = index + 1 < rewardItems_.size();
    SetVisible(path, used);
    if (used)
        ShowGoods(path, rewardItems_[index + 1]);
}

} // namespace lorimel
