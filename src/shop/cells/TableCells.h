/// Cells that are filled from the two shop tables, and buy through `IAPSubSystem` by themselves.
#pragma once

#include "gamedata/inventory/ItemData.h"
#include "gamedata/tables/ShopTables.h"
#include "ui/window/UIView.h"

namespace lorimel {

class UIShopBaseCell : public UIView {
public:
    /// The product's row, if given, supplies the price while the store names none.
    virtual void Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig);
    void OnBuyClick();

protected:
    /// The values of `item_sale`.
    enum class Sale { None, Best, Hot, Subscription };

    void BindPriceButton(const std::string& path);

    std::vector<ItemData> rewardItems_;
    Handle<SceneObject> flagGroup_;

private:
    void ShowBadge(Sale sale) const;

    int shopId_ = 0;
    Handle<LabelBase> priceText_;
};

/// Sells the removal of adverts.
class UIShopAdsCell final : public UIShopBaseCell {
    void OnCreate() override { BindPriceButton("BgImage/PriceButton"); }
};

/// Shows the first goods of its row. Its template is laid out as a bundle's, or plainly.
class UIShopNormalCell : public UIShopBaseCell {
public:
    void Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig) override;

protected:
    void OnCreate() override;
    void ShowGoods(const std::string& path, const ItemData& goods) const;

private:
    std::string mainCommodity_;
};

/// Also shows a picture, a name and up to four more goods.
class UIShopBundleCell final : public UIShopNormalCell {
public:
    void Init(const TableGlobal_Shop_Ui& config, Checked<const TableShop> platformShopConfig) override;

private:
    void OnCreate() override;
    void SetCellObject(std::size_t index) const;
};

} // namespace lorimel
