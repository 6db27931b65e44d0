/// Cells that are filled from a `ShopPackageInfo`, and buy through `PurchaseProcess` by themselves.
#pragma once

#include "shop/purchase/ShopPackageInfo.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// A pack of coins.
class ShopItem : public UIView {
public:
    void SetItemData(const ShopPackageInfo& packageInfo);
    void BuyItemClick();

    /// The store's price text, or else the package's dollars.
    std::string GetPriceLocaleString() const;

protected:
    virtual void SetInfomation() const;

    ShopPackageInfo info_;

private:
    void OnCreate() override;
};

/// Coins with other goods, under a title and a flag.
class ShopPackageItem final : public ShopItem {
    void SetInfomation() const override;
    void ShowGoods() const;
    void ShowFlag() const;
};

} // namespace lorimel
