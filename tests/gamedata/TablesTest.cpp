/*
 * Feeds small JSON tables to the game data layer through UseTable and checks what its readers give
 * back. Several tests swap a table and ask the same reader again, which shows whether it kept the
 * earlier rows or reads afresh: the game config keeps its first filled table, while shop cells and
 * sounds follow the newest one. The others cover the fallback from a broken table, lookups by
 * something other than the row id, icons and JSON lists.
 */
#include "gamedata/GameDataTest.h"

#include "gamedata/constants/PathManager.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/inventory/UserUtils.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/JsonHelper.h"
#include "gamedata/tables/LoadedTable.h"
#include "gamedata/tables/StoreManager.h"

namespace lorimel {

namespace {

using Tables = GameDataTest;

TEST_F(Tables, AnEmptyTableIsAskedForAgainAndAFullOneIsKept)
{
    const StoreManager& store = StoreManager::Instance();
    UseTable("game", "[]");
    EXPECT_FALSE(store.LastGameConfig());

    // Two rows share the id 2, and the first one wins in both lookups: 20 is expected, not 99.
    UseTable("game", R"([{"id": 2, "levelMax": 20}, {"id": 2, "levelMax": 99}])");
    EXPECT_EQ(store.LastGameConfig()->levelMax, 20);
    EXPECT_EQ(CachedTable<TableGame>::Find(2)->levelMax, 20);

    // Once rows were found, a later empty table must not take them away.
    UseTable("game", "[]");
    EXPECT_TRUE(store.LastGameConfig());
}

TEST_F(Tables, AShopCellIsReadAfreshForEachProduct)
{
    const DataVisiter& data = DataVisiter::Instance();
    UseTable("global_shop_ui", R"([{"id": 1, "global_shop_id": 7, "item_content": "1001,5"}])");
    EXPECT_EQ(data.GetShopConfigByGlobalId(7)->item_content, "1001,5");
    // The lookup goes by global_shop_id, so 7 finds the row and its plain id 1 finds nothing.
    EXPECT_FALSE(data.GetShopConfigByGlobalId(1));

    UseTable("global_shop_ui", R"([{"id": 1, "global_shop_id": 7, "item_content": "1001,9"}])");
    EXPECT_EQ(data.GetShopConfigByGlobalId(7)->item_content, "1001,9");
}

TEST_F(Tables, AMusicIsLoadedByTheSoundRowOfTheMoment)
{
    DecoMusic music;
    UseTable("global_sound", R"([{"id": 100000, "sound_name": "music_home", "sound_type": "music"}])");
    EXPECT_TRUE(music.LoadAudio(Sound::HomeMusic, false));
    // Only the name in the row has changed, so the failure shows that the row is looked up at each
    // load.
    UseTable("global_sound", R"([{"id": 100000, "sound_name": "no_such_tune", "sound_type": "music"}])");
    EXPECT_FALSE(music.LoadAudio(Sound::HomeMusic, false));
}

TEST_F(Tables, AreFoundBeforeTheSdkKnowsTheirFolder)
{
    TableManager::Instance().InitLocation("");
    EXPECT_TRUE(StoreManager::Instance().LastGameConfig());
}

TEST_F(Tables, SettingsFallBackWhileTheirTableIsBroken)
{
    const DataVisiter& settings = DataVisiter::Instance();
    // A broken test table is set aside, and the packaged one applies.
    UseTable("global_config_string", "[{");
    EXPECT_EQ(PathManager::GetRoom3DRes(12, "x"), "Scene/Room12/Model/x");
    EXPECT_TRUE(std::filesystem::exists(SetAsideName(folder_ / "TestConfig" / "global_config_string.json", 1)));

    // Loaded rows can outlive a change of their table, so they are dropped before the next one is
    // put in place.
    LoadedTable::ForgetAll();
    // The room number replaces {0}, so 12 gives "Scene/Room12". The second row repeats the key
    // without a value and must not displace the first.
    UseTable("global_config_string", R"([{"key": "room_path", "value": "Scene/Room{0}"}, {"key": "room_path"}])");
    EXPECT_EQ(PathManager::GetRoom3DRes(12, "x"), "Scene/Room12/x");
    EXPECT_EQ(settings.GetGlobalStringConfig("Room_Path"), "");
}

TEST_F(Tables, RowsAreFoundByRoomByTriggerAndByLevel)
{
    DataVisiter& data = DataVisiter::Instance();
    UseTable("room_node", R"([{"id": 9, "Nod_Room_ID": 1}, {"id": 5, "Nod_Room_ID": 2}, {"id": 3, "Nod_Room_ID": 1}])");
    UseTable("guide", R"([{"id": 8, "trigger_type": 1, "trigger_param": "7"},
                          {"id": 6, "trigger_type": 2, "trigger_param": "7"},
                          {"id": 4, "trigger_type": 2, "trigger_param": "7"}])");
    UseTable("user_level", R"([{"id": 1}, {"id": 2, "SumExp": 100}, {"id": 5, "SumExp": 900}])");

    ASSERT_EQ(data.GetRoomNodeCfg(1).size(), 2u);
    // Rows keep the order of the table: room 1 has the ids 9 and 3, so the last is 3.
    EXPECT_EQ(data.GetRoomNodeCfg(1).back().id, 3);
    EXPECT_TRUE(data.GetRoomNodeCfg(4).empty());
    // Type and parameter must both match. Row 8 fails on its type; rows 6 and 4 both fit, and the
    // earlier one is taken.
    EXPECT_EQ(data.GetTableGuide(2, "7")->id, 6);
    // Levels count only as far as they follow on without a gap. The ids are 1, 2 and 5, so the
    // highest level is 2, and level 5 yields 0 despite its 900.
    EXPECT_EQ(UserUtils::GetMaxLevel(), 2u);
    EXPECT_EQ(UserUtils::GetExpOfLevel(2), 100);
    EXPECT_EQ(UserUtils::GetExpOfLevel(5), 0);
}

TEST_F(Tables, EveryKindOfGoodsHasItsIcons)
{
    // Walking the enum's own names brings a newly named kind of goods under this check without a
    // change here.
    for (const auto& [name, id] : NamesOf(GoodId{}).Entries()) {
        const auto goods = static_cast<GoodId>(id);
        for (const bool big : {false, true})
            EXPECT_EQ(bool{StoreManager::Instance().GetResourceIcon(goods, big)}, goods != GoodId::NotDefined) << name;
    }
}

TEST_F(Tables, ListsGoToJsonAndBack)
{
    EXPECT_EQ(JsonHelper::ArrayToArrayJson(std::vector<int>{}), "[]");
    EXPECT_EQ(JsonHelper::ArrayToJson(JsonHelper::GetArrayFromJson<int>("[1, 2]")), R"({"JsonHelperArray":[1,2]})");
}

} // namespace

} // namespace lorimel
