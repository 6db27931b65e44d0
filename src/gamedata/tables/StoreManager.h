/// The tables that the match, the shop and the home screens consult all the time. Lists and rows stay valid for the
/// whole run; a look-up that finds nothing gives an empty result.
#pragma once

#include "engine/core/Checked.h"
#include "engine/object/Asset.h"
#include "framework/singleton/CommonSingleton.h"
#include "gamedata/inventory/GoodId.h"
#include "gamedata/tables/GeneralTables.h"
#include "gamedata/tables/HomeTables.h"
#include "gamedata/tables/LevelTables.h"
#include "gamedata/tables/ShopTables.h"

#include <vector>

namespace lorimel {

class Sprite;

class StoreManager final : public CommonSingleton<StoreManager> {
public:
    const std::vector<TableGlobal_Item>& Global_Items() const;
    const std::vector<TableChapter>& ChapterItems() const;
    const std::vector<TableRoom>& RoomItems() const;
    const std::vector<TableGlobal_Shop_Ui>& ShopUiItems() const;
    const std::vector<TableShop>& ShopItems() const;
    const std::vector<TableGlobal_Gameshop>& Global_Gameshops() const;
    const std::vector<TableEffectAndSound>& EffectAndSounds() const;
    const std::vector<TableMatchElement>& MatchElements() const;
    const std::vector<TableLevelInfo>& LevelInfos() const;

    /// The first row of the game table; empty until the tables have arrived.
    Checked<const TableGame> LastGameConfig() const;

    Checked<const TableLevelInfo> GetLevelInfo(int level) const;
    Checked<const TableGlobal_Item> GetItemById(GoodId id) const;
    /// A product sold for money.
    Checked<const TableShop> GetShopItem(int id) const;
    /// Goods sold for coins.
    Checked<const TableGlobal_Gameshop> ShopItemById(int id) const;
    Checked<const TableMatchElement> GetMatchElementById(int id) const;
    /// `MatchCue` is the short way to use one.
    Checked<const TableEffectAndSound> GetEffectAndSoundsById(int id) const;

    /// Empty for goods without a row.
    AssetRef<Sprite> GetResourceIcon(GoodId id, bool isBig = false) const;
};

} // namespace lorimel
