/*
 * Gives read-only access to the configuration tables by passing look-ups to `CachedTable` for the
 * row type wanted. No rows are kept here: whole lists come back as references to the cached rows,
 * and single rows as checked results to be tested before use. The icon look-up builds on the goods
 * look-up and then asks the asset loader for the sprite.
 */
#include "gamedata/tables/StoreManager.h"

#include "engine/render/Sprite.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/tables/CachedTable.h"

namespace lorimel {

namespace {

// Small and big icons share this atlas, so both names in a goods row are looked up in it.
constexpr char kIconAtlas[] = "MatchCommon/MatchCommon";

} // namespace

const std::vector<TableGlobal_Item>& StoreManager::Global_Items() const
{
    return CachedTable<TableGlobal_Item>::Rows();
}

const std::vector<TableChapter>& StoreManager::ChapterItems() const
{
    return CachedTable<TableChapter>::Rows();
}

const std::vector<TableRoom>& StoreManager::RoomItems() const
{
    return CachedTable<TableRoom>::Rows();
}

const std::vector<TableGlobal_Shop_Ui>& StoreManager::ShopUiItems() const
{
    return CachedTable<TableGlobal_Shop_Ui>::Rows();
}

const std::vector<TableShop>& StoreManager::ShopItems() const
{
    return CachedTable<TableShop>::Rows();
}

const std::vector<TableGlobal_Gameshop>& StoreManager::Global_Gameshops() const
{
    return CachedTable<TableGlobal_Gameshop>::Rows();
}

const std::vector<TableEffectAndSound>& StoreManager::EffectAndSounds() const
{
    return CachedTable<TableEffectAndSound>::Rows();
}

const std::vector<TableMatchElement>& StoreManager::MatchElements() const
{
    return CachedTable<TableMatchElement>::Rows();
}

const std::vector<TableLevelInfo>& StoreManager::LevelInfos() const
{
    return CachedTable<TableLevelInfo>::Rows();
}

Checked<const TableGame> StoreManager::LastGameConfig() const
{
    const std::vector<TableGame>& rows = CachedTable<TableGame>::Rows();
    // `front()` on an empty list is undefined, so that case becomes a null result first. Otherwise
    // the result points at the cached row, not at a copy.
    return rows.empty() ? nullptr : &rows.front();
}

Checked<const TableLevelInfo> StoreManager::GetLevelInfo(int level) const
{
    return CachedTable<TableLevelInfo>::Find(level);
}

Checked<const TableGlobal_Item> StoreManager::GetItemById(GoodId id) const
{
    // The table is searched by plain `int`, so the numeric value of a `GoodId` has to equal its
    // row's id.
    return CachedTable<TableGlobal_Item>::Find(static_cast<int>(id));
}

Checked<const TableShop> StoreManager::GetShopItem(int id) const
{
    return CachedTable<TableShop>::Find(id);
}

Checked<const TableGlobal_Gameshop> StoreManager::ShopItemById(int id) const
{
    return CachedTable<TableGlobal_Gameshop>::Find(id);
}

Checked<const TableMatchElement> StoreManager::GetMatchElementById(int id) const
{
    return CachedTable<TableMatchElement>::Find(id);
}

Checked<const TableEffectAndSound> StoreManager::GetEffectAndSoundsById(int id) const
{
    return CachedTable<TableEffectAndSound>::Find(id);
}

AssetRef<Sprite> StoreManager::GetResourceIcon(GoodId id, bool isBig) const
{
    const auto item = GetItemById(id);
    // Leaves before `item` is read, since goods without a row have no sprite name to ask for.
    if (!item)
        return nullptr;
    return AssetLoaderUtils::Instance().GetSpriteFromAtals(kIconAtlas, isBig ? item->pic_res_big : item->pic_res);
}

} // namespace lorimel
