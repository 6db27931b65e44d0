/*
 * Answers look-ups in configuration tables from three kinds of source. Settings and look-ups by id
 * or trigger go through CachedTable, which holds the parsed rows. Room nodes and user levels are
 * arranged into this object's own maps on first use, and shop cells are searched in the table
 * manager's data at each call.
 */
#include "gamedata/tables/DataVisiter.h"

#include "gamedata/tables/CachedTable.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"

#include <utility>

namespace lorimel {

namespace {

// The return type follows the row's value field, so one search serves numbers and texts. A missing
// key gives the default value silently; an exception is logged and gives the same default, so
// callers cannot tell the two apart.
template <class Row>
decltype(Row::value) SettingOf(std::string_view key)
{
    try {
        if (const auto row = CachedTable<Row>::FindIf([key](const Row& row) { return row.key == key; }))
            return row->value;
    } catch (const std::exception& error) {
        DebugUtil::LogError("The setting {} cannot be read: {}", key, error.what());
    }
    return {};
}

} // namespace

int DataVisiter::GetGlobalNumberConfig(std::string_view key) const
{
    return SettingOf<TableGlobal_Config_Number>(key);
}

std::string DataVisiter::GetGlobalStringConfig(std::string_view key) const
{
    return SettingOf<TableGlobal_Config_String>(key);
}

int DataVisiter::Global_MaxUserEnergy() const
{
    return GetGlobalNumberConfig(ColorGlobalNumberConfigKey::energy_max);
}

// Can be 0, when the key is missing or unreadable, so check it before dividing by it.
int DataVisiter::Global_EnergyRefillTime() const
{
    return GetGlobalNumberConfig(ColorGlobalNumberConfigKey::energy_refill_second);
}

int DataVisiter::Global_EnergyRefillAmount() const
{
    return GetGlobalNumberConfig(ColorGlobalNumberConfigKey::energy_refill_per_second);
}

Checked<const TableStory> DataVisiter::GetTableStory(int id) const
{
    return CachedTable<TableStory>::Find(id);
}

Checked<const TableStory_Role> DataVisiter::GetTableRole(int id) const
{
    return CachedTable<TableStory_Role>::Find(id);
}

Checked<const TableGuide> DataVisiter::GetTableGuide(int id) const
{
    return CachedTable<TableGuide>::Find(id);
}

Checked<const TableGuide> DataVisiter::GetTableGuide(int triggerType, std::string_view triggerParam) const
{
    return CachedTable<TableGuide>::FindIf([&](const TableGuide& guide) {
        return guide.trigger_type == triggerType && guide.trigger_param == triggerParam;
    });
}

Checked<const TableRoom> DataVisiter::GetRoomCfg(int roomId) const
{
    return CachedTable<TableRoom>::Find(roomId);
}

const std::vector<TableRoom_Node>& DataVisiter::GetRoomNodeCfg(int roomId)
{
    // The first call sorts the nodes of every room at once. An empty table leaves the map empty,
    // so the next call reads it again.
    if (roomNodeCfg_.empty()) {
        for (TableRoom_Node& node : TableManager::Instance().GetTable<TableRoom_Node>())
            roomNodeCfg_[node.Nod_Room_ID].push_back(std::move(node));
    }

    static const std::vector<TableRoom_Node> none;
    // Searching with find adds no entry for an unknown room. An added one would make the map look
    // filled, and a table that was empty so far would not be read again.
    const auto nodes = roomNodeCfg_.find(roomId);
    return nodes == roomNodeCfg_.end() ? none : nodes->second;
}

const std::vector<TableRoom_ItemType>& DataVisiter::GetAllTableItemType() const
{
    return CachedTable<TableRoom_ItemType>::Rows();
}

Checked<const TableRoom_ItemType> DataVisiter::GetTableItemType(int typeId) const
{
    return CachedTable<TableRoom_ItemType>::Find(typeId);
}

const std::vector<TableGlobal_Item>& DataVisiter::GetItemConfigs() const
{
    return CachedTable<TableGlobal_Item>::Rows();
}

const std::map<unsigned, TableUser_Level>& DataVisiter::GetUserLevelCfg()
{
    if (!userLevelCfg_.empty())
        return userLevelCfg_;

    // If reading the table throws, the map stays empty and the next call tries again.
    try {
        const std::vector<TableUser_Level> rows = TableManager::Instance().GetTable<TableUser_Level>();
        for (const TableUser_Level& row : rows) {
            // With 50 rows, ids 1 to 50 are taken, while 0 and 51 are logged and skipped. The
            // lower bound also keeps a negative id from turning into a huge unsigned level. Of two
            // rows with one id, the first stays.
            if (row.id >= 1 && row.id <= std::ssize(rows))
                userLevelCfg_.try_emplace(static_cast<unsigned>(row.id), row);
            else
                DebugUtil::LogError("TableUser_Level id wrong, level id({}) is larger than table size(list.Count)",
                                    row.id);
        }
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}", error.what());
    }
    return userLevelCfg_;
}

std::optional<TableGlobal_Shop_Ui> DataVisiter::GetShopConfigByGlobalId(int id) const
{
    // The first matching cell wins, and the caller gets its own object rather than a pointer into
    // a table.
    for (TableGlobal_Shop_Ui& cell : TableManager::Instance().GetTable<TableGlobal_Shop_Ui>()) {
        if (cell.global_shop_id == id)
            return std::move(cell);
    }
    return std::nullopt;
}

} // namespace lorimel
