/*
 * Checks a table's row by reading it into the game's own class for that table. A map made on first
 * use leads from the table's name to a function that does the reading. Names and functions both
 * come from the one list of classes in `CheckRow`, so a new table needs its class in that list.
 */
#include "pack/steps/TableClasses.h"

#include "engine/reflect/TypeOf.h"
#include "gamedata/tables/ActivityTables.h"
#include "gamedata/tables/AdvertTables.h"
#include "gamedata/tables/GeneralTables.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/HomeTables.h"
#include "gamedata/tables/LevelTables.h"
#include "gamedata/tables/PromptTables.h"
#include "gamedata/tables/ShopTables.h"
#include "gamedata/tables/StoryTables.h"

namespace lorimel::pack {
namespace {

using RowCheck = void (*)(const Json& row);

// The row is thrown away; what counts is whether `ReadJson` throws, which unknown keys make it do.
template <class Row>
void Read(const Json& json)
{
    Row row;
    ReadJson(row, json, {.rejectUnknownKeys = true});
}

template <class... Rows>
std::map<std::string, RowCheck> ByTableName()
{
    // `TableMatchElement` becomes `matchelement`, and `TableWheel_Expend` becomes `wheel_expend`.
    return {{ReplaceAll(ToLower(PlainName(typeid(Rows))), "table", ""), Read<Rows>}...};
}

} // namespace

void CheckRow(const std::string& table, const Json& row)
{
    static const auto checks =
        ByTableName<TableProofBox, TableProofBoxList, TableMakeBreakthrough, TableMakeBreakthroughReward,
                    TableWinStreak, TableWheel, TableWheel_Expend, TableWheelProgress_Reward, TableGlobal_Cat,
                    TableInterstitial, TableRewardVideo, TableGlobal_Ads, TableGame, TableGlobal_Config_Number,
                    TableGlobal_Config_String, TableGlobal_Localization, TableGlobal_Item, TableGlobal_Sound,
                    TableSound, TableEffectAndSound, TableGlobal_Debug, TableGuide, TableFtue, TableMGuide,
                    TableMShapeDefine, TableChapter, TableRoom, TableRoom_Clean, TableRoom_ItemType, TableRoom_Node,
                    TableUser_Level, TableLevelInfo, TableLevelInfo_B, TableLevelGroup, TableRewardGroup,
                    TableRewardPack, TableMatchElement, TableGlobal_Popup, TableNotification, TableNotificationGroup,
                    TableFBLogin, TableInvite, TableShop, TableGlobal_Shop_Ui, TableGlobal_Gameshop, TableStarterPack,
                    TableStory, TableStory_Role, TableGlobal_Task, TableGlobal_Task_Day>();
    // The keys are in lower case and compared exactly, so `Shop` would not find `shop`.
    const auto check = checks.find(table);
    if (check == checks.end())
        throw std::runtime_error("the game has no table \"" + table + "\"");
    check->second(row);
}

} // namespace lorimel::pack
