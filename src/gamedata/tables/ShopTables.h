/// Rows of the tables of things for sale.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// A product of the store.
struct TableShop : TableBase {
    std::string name;
    std::string description;
    std::string price; ///< In dollars.
    std::string bundle_name;
    std::string discount;
    int amount = 0;          ///< Coins.
    std::string item_type;   ///< Comma list of goods ids.
    std::string item_amount; ///< Comma list of their counts.
    std::string product_id;
    std::string product_id_ios;
    int best_deal = 0;
    bool show_in_shop = false;

    LORIMEL_DESCRIBE(TableShop, TableBase, name, description, price, bundle_name, discount, amount, item_type,
                     item_amount, product_id, product_id_ios, best_deal, show_in_shop)
};

/// A cell of the shop window.
struct TableGlobal_Shop_Ui : TableBase {
    int global_shop_id = 0; ///< The `TableShop` product that it sells.
    int item_type = 0;
    std::string original_price;
    std::string item_title;
    std::string item_desc;
    std::string item_content; ///< A reward string.
    std::string item_icon;
    int item_sale = 0; ///< 1 shows the discount.
    std::string item_discount;
    bool item_if_shown = false;
    std::string desc;
    std::string price;

    LORIMEL_DESCRIBE(TableGlobal_Shop_Ui, TableBase, global_shop_id, item_type, original_price, item_title, item_desc,
                     item_content, item_icon, item_sale, item_discount, item_if_shown, desc, price)
};

/// Goods sold for coins.
struct TableGlobal_Gameshop : TableBase {
    std::string name;
    std::string itemID;  ///< A goods id in decimal.
    std::string itemNum; ///< A count in decimal.
    std::string des;
    int price = 0;

    LORIMEL_DESCRIBE(TableGlobal_Gameshop, TableBase, name, itemID, itemNum, des, price)
};

/// The offer for new players.
struct TableStarterPack : TableBase {
    int UnlockLevel1 = 0;
    int UnlockLevel2 = 0;
    int TimeLength = 0;
    bool RewardContainsInfiniteEnergy = false;
    int OriginPrice = 0;
    std::string Discount;
    int PackageID = 0; ///< A `TableShop` product.
    std::string OriginPriceString;
    std::string CurrentPriceString;

    LORIMEL_DESCRIBE(TableStarterPack, TableBase, UnlockLevel1, UnlockLevel2, TimeLength, RewardContainsInfiniteEnergy,
                     OriginPrice, Discount, PackageID, OriginPriceString, CurrentPriceString)
};

} // namespace lorimel
