/// The cells of the coin shop. Each shows one offer, and hands a tap on its button to the window.
#pragma once

#include "match/board/MatchGameSystem.h"
#include "ui/window/UIView.h"

namespace lorimel {

struct TableGlobal_Shop_Ui;

Handle<SceneObject> InstantiateCommonItem(ResCommonItem item, const Handle<SceneObject>& parent);

class ShopWindowCell : public UIView {
public:
    virtual void SetItemData(const std::string& productID, const TableGlobal_Shop_Ui&) { productId = productID; }

    std::string productId;
    std::function<void(const std::string& productId)> buyAction;

protected:
    void BuyOn(std::string_view buttonPath) { OnClick(buttonPath, &ShopWindowCell::purchase); }

private:
    void purchase();
};

class ItemShopBundle final : public ShopWindowCell {
public:
    static constexpr auto kTemplate = ResCommonItem::UIShopBaseBundleItem;

    void SetItemData(const std::string& productID, const TableGlobal_Shop_Ui& packageInfo) override;

private:
    void OnCreate() override { BuyOn("BundleGroup/PriceButton"); }
};

class ItemShopCoin final : public ShopWindowCell {
public:
    static constexpr auto kTemplate = ResCommonItem::UIShopBaseCommodityItem;

    void SetItemData(const std::string& productID, const TableGlobal_Shop_Ui& packageInfo) override;

private:
    void OnCreate() override { BuyOn("CellGroup/PriceButton"); }
};

/// "Show more": it has no product, and the empty id is how the window knows it.
class ItemShopExpand final : public ShopWindowCell {
public:
    static constexpr auto kTemplate = ResCommonItem::UIShopBaseCommodityAbbreviationItem;

private:
    void OnCreate() override;
};

/// A bundle of an event, whose template says all about it.
class ItemTimeLimitedBundle : public ShopWindowCell {
    void OnCreate() override { BuyOn("BundleGroup/PriceButton"); }
};

class ItemTimeLimitedBundle2 final : public ItemTimeLimitedBundle {};

} // namespace lorimel
