/// Plain descriptions of a product, for the windows that show one.
#pragma once

#include "gamedata/inventory/GoodId.h"
#include "platform/store/StoreProduct.h"

#include <vector>

namespace lorimel {

struct ShopPackageItemInfo {
    GoodId ItemID{};
    int ItemCount = 0;
};

enum class ShopFlag { NoFlag, BestValue, MostPopular, OnSale };

struct ShopPackageInfo {
    std::string ProductID;
    int ItemID = 0;          ///< A `TableShop` id.
    bool IsPackage = false;  ///< A bundle rather than a pack of coins.
    float Price = 0;         ///< In dollars, for when the store names no price.
    std::string PackageName; ///< A text key.
    int CoinNumber = 0;
    ShopFlag FlagIndex = ShopFlag::NoFlag;
    float Discount = 0;
    std::vector<ShopPackageItemInfo> Items;
    std::optional<StoreProduct> Product;
};

struct LocalProductInfo {
    std::string id;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    std::string localizedPrice;
    std::string localizedPriceString;
};

struct ProductInfo {
    int status = 0;
    float price = 0;
    float free = 0;
    std::string amount;
    bool noads = false;
    std::string pid;
    int id = 0;
    int icon = 0;
    std::string localizedPriceString;
};

} // namespace lorimel
