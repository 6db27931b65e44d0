/// Named settings, and the tables of the home and its story. Lists and rows stay valid for the whole run; a look-up
/// that finds nothing gives an empty result.
#pragma once

#include "engine/core/Checked.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/tables/GeneralTables.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/HomeTables.h"
#include "gamedata/tables/ShopTables.h"
#include "gamedata/tables/StoryTables.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace lorimel {

class DataVisiter final : public GlobalSystem<DataVisiter> {
public:
    /// 0 or the empty text for an unknown key, and while the table cannot be read.
    int GetGlobalNumberConfig(std::string_view key) const;
    std::string GetGlobalStringConfig(std::string_view key) const;

    int Global_MaxUserEnergy() const;
    int Global_EnergyRefillTime() const;
    int Global_EnergyRefillAmount() const;

    Checked<const TableStory> GetTableStory(int id) const;
    Checked<const TableStory_Role> GetTableRole(int id) const;
    Checked<const TableGuide> GetTableGuide(int id) const;
    /// The first guide with that trigger.
    Checked<const TableGuide> GetTableGuide(int triggerType, std::string_view triggerParam) const;

    Checked<const TableRoom> GetRoomCfg(int roomId) const;
    /// The room's nodes in table order; none for an unknown room.
    const std::vector<TableRoom_Node>& GetRoomNodeCfg(int roomId);
    const std::vector<TableRoom_ItemType>& GetAllTableItemType() const;
    Checked<const TableRoom_ItemType> GetTableItemType(int typeId) const;

    const std::vector<TableGlobal_Item>& GetItemConfigs() const;
    /// By level. A row whose id lies beyond the number of rows is left out.
    const std::map<unsigned, TableUser_Level>& GetUserLevelCfg();
    /// The shop cell that sells that product, read afresh each time, so a downloaded table applies at once.
    std::optional<TableGlobal_Shop_Ui> GetShopConfigByGlobalId(int id) const;

private:
    std::map<int, std::vector<TableRoom_Node>> roomNodeCfg_;
    std::map<unsigned, TableUser_Level> userLevelCfg_;
};

} // namespace lorimel
