/*
 * Looks products up in StoreManager's shop table and turns a row's text into typed goods or a
 * product id into a picture. No state is kept here. Find leads from a store's product id to its
 * row, and Contents then unpacks that row's two comma-separated lists side by side.
 */
#include "shop/purchase/ShopCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/tables/StoreManager.h"

#include <algorithm>

namespace lorimel::ShopCatalogue {

// Null when no row has the id; where two rows share one, the first wins. The result points at the
// row that was found and not at a copy.
Checked<const TableShop> Find(std::string_view productId)
{
    const std::vector<TableShop>& rows = StoreManager::Instance().ShopItems();
    const auto row = std::ranges::find(rows, productId, &TableShop::product_id);
    return row == rows.end() ? nullptr : &*row;
}

std::vector<std::string> ProductIds()
{
    std::vector<std::string> ids;
    std::ranges::transform(StoreManager::Instance().ShopItems(), std::back_inserter(ids), &TableShop::product_id);
    return ids;
}

// Ids and counts are paired by position: "3,5" with "2,1" gives two of good 3 and one of good 5.
// Surplus counts are never looked at.
std::vector<ItemData> Contents(const TableShop& row)
{
    if (row.item_type.empty())
        return {};
    const std::vector<std::string> ids = Split(row.item_type, ',');
    const std::vector<std::string> counts = Split(row.item_amount, ',');
    std::vector<ItemData> contents;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const std::optional<int> id = ParseNumber<int>(ids[index]);
        // An id beyond the end of the counts gets no count, so it is logged like an unreadable
        // one.
        const std::optional<int> count = index < counts.size() ? ParseNumber<int>(counts[index]) : std::nullopt;
        if (id && count)
            contents.push_back({GoodId{*id}, *count});
        else
            Log::Error("Shop config is wrong, the wrong id is : {}", row.id);
    }
    return contents;
}

AssetRef<Sprite> Picture(const std::string& name)
{
    return AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::goods_prefix, name);
}

AssetRef<Sprite> CoinPackPicture(int id)
{
    constexpr int kSmallestPack = 7;
    constexpr int kLargestPack = 12;
    if (id < kSmallestPack || id > kLargestPack)
        return {};
    // The pictures count from 0 and the ids from 7, so id 9 shows "shop_coins_2" and id 12
    // "shop_coins_5".
    return Picture(fmt::format("shop_coins_{}", id - kSmallestPack));
}

} // namespace lorimel::ShopCatalogue
