/// Reads the table of store products.
#pragma once

#include "engine/core/Checked.h"
#include "engine/object/Asset.h"
#include "gamedata/inventory/ItemData.h"
#include "gamedata/tables/ShopTables.h"

#include <vector>

namespace lorimel {

class Sprite;

/// The `item_type` of a shop cell. The window shows no others.
enum class ShopCellType { Bundle = 1, CoinPack = 2 };

namespace ShopCatalogue {

Checked<const TableShop> Find(std::string_view productId);
std::vector<std::string> ProductIds();

/// What a product holds beside its coins. An entry without a readable id or count is logged and left out.
std::vector<ItemData> Contents(const TableShop& row);

/// The piggy banks, whose coins are those that the player has saved up.
constexpr bool IsPiggyBank(int id)
{
    return id >= 201 && id <= 203;
}

/// A picture of the shop's atlas.
AssetRef<Sprite> Picture(const std::string& name);
/// The pile of coins of one of the six coin packs; empty for any other product.
AssetRef<Sprite> CoinPackPicture(int id);

} // namespace ShopCatalogue
} // namespace lorimel
