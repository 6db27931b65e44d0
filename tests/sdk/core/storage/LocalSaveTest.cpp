/*
 * Covers the save on the device: which changes count, when they are written, and what becomes of a
 * save that is damaged or wiped. Every change to a record raises the local version, and urgent
 * ones also set SyncForce, which asks for a write at once. The records, the version and the two
 * remote counters are stored enciphered in the preferences. Restart stands for closing and
 * reopening the game, so what is read after it has been through storage.
 */
#include "engine/preferences/PreferenceFile.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/SaveFixture.h"
#include "support/Restorer.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LocalSaveTest : public SaveFixture {
protected:
    static std::string Stored() { return Utils::ReadFromLocal("StorageData"); }
    // The stored version trails the one in memory as long as a change is unwritten, so comparing
    // them shows whether a save has happened.
    static bool IsSaved() { return Utils::ReadFromLocal("StorageVersion") == std::to_string(Storage().LocalVersion()); }
};

TEST_F(LocalSaveTest, OnlyRealChangesRaiseTheVersionAndOnlyUrgentOnesAskForASaveAtOnce)
{
    StorageHome& home = MainRecord().homeData;
    StorageList<std::string>& ids = Storage().GetStorage<StorageDeco>()->piggyBankData.hasOpenActivityIds;
    const auto room = std::make_shared<StorageRoom>();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::uint64_t versions;
        bool atOnce;
    };
    // The cases build on each other and must keep their order: an entry is set before the same one
    // is set again. Setting an equal value counts as nothing, but an unset text made empty is a
    // change. Removing what is not there returns false and still raises the version, while a call
    // that throws does not. Reversing and sorting count separately, hence 2. Loading raises
    // nothing, and clearing one field and three containers gives 4.
    const Case kCases[] = {
        {"plain field", [&] { home.currentRoom = 101; }, 1, false},
        {"same value", [&] { home.currentRoom = 101; }, 0, false},
        {"urgent field", [&] { Goods().coin += 5; }, 1, true},
        {"unset text made empty", [&] { MainRecord().commonData.lastPopupLikeUs = ""; }, 1, true},
        {"empty text again", [&] { MainRecord().commonData.lastPopupLikeUs = ""; }, 0, false},
        {"new key", [&] { Goods().goods.Set("Rocket", 0); }, 1, true},
        {"same entry", [&] { Goods().goods.Set("Rocket", 0); }, 0, false},
        {"key taken", [&] { EXPECT_ANY_THROW(Goods().goods.Add("Rocket", 1)); }, 0, false},
        {"absent key removed", [&] { EXPECT_FALSE(Goods().goods.Remove("Bomb")); }, 1, true},
        {"record added", [&] { home.rooms.Add(101, room); }, 1, false},
        {"record's field", [&] { home.rooms.Find(101)->isCleaned = true; }, 1, false},
        {"elements added", [&] { ids.AddRange({"a", "b"}); }, 1, true},
        {"same element", [&] { ids.Set(0, "a"); }, 0, false},
        {"absent element removed", [&] { EXPECT_FALSE(ids.Remove("c")); }, 1, true},
        {"reversed and sorted", [&] { ids.Reverse(), ids.Sort(); }, 2, true},
        {"inserted and removed", [&] { ids.Insert(1, "c"), ids.RemoveAll([](auto& id) { return id == "c"; }); }, 2,
         true},
        {"bad index", [&] { EXPECT_ANY_THROW(ids.RemoveAt(2)); }, 0, false},
        {"load", [&] { Storage().FromJson(R"({"StorageDeco":{"aubrellCommonProtect":{"coin":9,"goods":{"A":1}}}})"); },
         0, false},
        {"reset of a field and three containers", [&] { home.Clear(); }, 4, false},
    };
    for (const Case& test : kCases) {
        const std::uint64_t before = Storage().LocalVersion();
        // Lowers the flag that an earlier case may have raised, so that each case shows its own
        // effect.
        Storage().SetSyncForce(false);
        test.change();
        EXPECT_EQ(Storage().LocalVersion() - before, test.versions) << test.what;
        EXPECT_EQ(Storage().SyncForce(), test.atOnce) << test.what;
    }
    // The list ends as it was first filled, as "c" was inserted and taken out again and the sort
    // undid the reversal.
    EXPECT_THAT(ids.Items(), ElementsAre("a", "b"));
}

TEST_F(LocalSaveTest, AnEditThroughTheDescriptionIsAChange)
{
    Goods().goods.Set("Rocket", 1);
    const std::uint64_t before = Storage().LocalVersion();

    const Field& coin = *Goods().Type().FindField("coin");
    // Edits the coin knowing just its description and its address, as a generic editor would. It
    // must still pass through the counting of changes, or the new value might not be saved.
    coin.type().As<ScalarType>()->Edit(coin.locate(Goods().Address()), std::int64_t{70});
    const auto& goods = *Goods().Type().FindField("goods")->type().As<MapType>();
    // The map hands out its values as bare pointers, and the description of its elements tells how
    // to edit them. With one entry this is one change, which with the coin makes two.
    goods.ForEach(&Goods().goods, [&](const std::string&, void* count) {
        goods.Element().As<ScalarType>()->Edit(count, std::int64_t{3});
    });

    EXPECT_EQ(Goods().coin, 70);
    EXPECT_EQ(Goods().goods["Rocket"], 3);
    EXPECT_EQ(Storage().LocalVersion(), before + 2);
}

TEST_F(LocalSaveTest, RecordsAreReadInPlaceAndWrittenUnderTheirKeys)
{
    // Set before the reading, to show what the JSON leaves alone.
    StorageDayTask day;
    day.index = 4;
    day.doingTaskIds.Add(1);
    day.FromJson(ParseJson(
        R"({"index":null,"stranger":1,"id":2,"doingTaskIds":[5],"tasks":{"7":{"subsfinished":[true]},"8":null}})"));

    // The null index leaves 4 in place, the unknown member is dropped, and the list is added to,
    // giving [1,5]. Task 7 has its missing fields filled with defaults, and the null task 8 is not
    // created. The members follow the record's own order and not that of the input.
    EXPECT_EQ(ToText(day.ToJson()),
              R"({"id":2,"tasks":{"7":{"id":0,"finished":false,"subsfinished":[true]}},"index":4,"finishCount":0,)"
              R"("totalCount":0,"finished":false,"awards":false,"currentTaskId":0,"doingTaskIds":[1,5],)"
              R"("doneTaskIds":[],"todoTaskIds":[]})");
}

TEST_F(LocalSaveTest, AnUnsetTextIsNullForTheServerAndLeftOutHere)
{
    Storage().SaveToLocal();
    // Two forms of the same save: the text for the server names an unset field as null, and the
    // one stored on the device omits it.
    EXPECT_THAT(Storage().ToJson(), HasSubstr(R"("lastPopupLikeUs":null)"));
    EXPECT_THAT(Stored(), Not(HasSubstr("lastPopupLikeUs")));
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"StorageCommon":{"playerId":0,"deviceId":"",)"));
}

TEST_F(LocalSaveTest, UrgentChangesAreWrittenInTheNextFrameAndOthersWithinASecond)
{
    // Made while the game boots, it waits for the frame after the first, which shows the loading screen.
    Goods().coin = 2;
    RunFrames();
    EXPECT_FALSE(IsSaved());
    RunFrames();
    EXPECT_TRUE(IsSaved());

    // With the start well behind, an urgent change takes one frame instead of two.
    RunSeconds(8);
    Goods().coin = 1;
    RunFrames();
    EXPECT_TRUE(IsSaved());

    MainRecord().homeData.currentRoom = 101;
    // The change is not urgent. At 0.9 seconds it is still unwritten, and at 1.1 the second has
    // passed.
    RunSeconds(0.9f);
    EXPECT_FALSE(IsSaved());
    RunSeconds(0.2f);
    EXPECT_TRUE(IsSaved());

    MainRecord().homeData.currentRoom = 102;
    // Pausing writes the save without waiting for a frame, since a paused game may not get another
    // one.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(Stored(), HasSubstr(R"("currentRoom":102)"));
    // Reads the file itself, as the preferences in memory would match even if nothing had reached
    // the disk.
    EXPECT_EQ(PreferenceFile{folder / "phone/preferences.db"}.ReadAll().at("StorageData"),
              PreferenceValue{Preferences::GetString("StorageData")});
}

TEST_F(LocalSaveTest, ProgressSurvivesARestartUpToTheLastChange)
{
    // The largest 64-bit number would lose its last digits if it passed through a double on its
    // way to JSON and back.
    Common().playerId = std::numeric_limits<std::uint64_t>::max();
    Common().name = "Zoë";
    Goods().goods.Set("Rocket", 2);
    Storage().SetRemoteVersionACK(1);
    Storage().SetRemoteVersionSYN(2);
    RunFrames();
    // No frame runs between these two changes and the restart, so it is the closing game that has
    // to write them.
    MainRecord().homeData.rooms.Add(101, std::make_shared<StorageRoom>());
    MainRecord().homeData.rooms[101]->isFinished = true;
    // The raw preference is enciphered, so a key of the save does not show in it.
    EXPECT_THAT(Preferences::GetString("StorageData"), Not(HasSubstr("Rocket")));
    Restart();

    EXPECT_EQ(Common().playerId, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Common().name, "Zoë");
    EXPECT_EQ(Goods().goods["Rocket"], 2);
    EXPECT_TRUE(MainRecord().homeData.rooms[101]->isFinished);
    // Five changes were made: the player ID, the name, the goods, the room and its field. The
    // setters of the remote counters do not raise the local version.
    EXPECT_EQ(Versions(), (Counters{5, 1, 2}));
}

TEST_F(LocalSaveTest, ADamagedSaveIsKeptAndTheGameStartsFromDefaults)
{
    // Enciphers a text properly by way of a scratch key, so that a case can get past the cipher
    // and fail on its content.
    const auto enciphered = [](std::string_view text) {
        Utils::SaveToLocal("scratch", text);
        return Preferences::GetString("scratch");
    };
    // Each value fails at a different step: as Base64, as cipher text, as complete JSON, as an
    // object, or by the type of a field.
    const std::string kDamage[] = {
        "not Base64!",
        "AAAAAAAAAAAAAAAAAAAAAA==",
        "",
        enciphered(R"({"StorageCommon":{"playerId":7)"),
        enciphered("[1]"),
        enciphered(R"({"StorageCommon":{"playerId":7},"StorageDeco":{"aubrellCommonProtect":{"coin":"many"}}})"),
        // Whole but for a record: the player would be taken for a new one.
        enciphered(R"({"StorageCommon":{"playerId":7},"StorageDeco":{"aubrellCommonProtect":{"coin":50}},)"
                   R"("StorageCatData":{}})"),
    };
    for (const std::string& damage : kDamage) {
        Goods().coin = 50;
        Storage().SetRemoteVersionACK(1);
        // Leaves no change pending, so that the closing game does not write a good save over the
        // damage.
        Storage().SaveToLocal();
        Preferences::SetString("StorageData", damage);
        Restart();

        EXPECT_EQ(Goods().coin, 0) << damage;
        EXPECT_EQ(Common().playerId, 0u) << damage;
        // The counters go back to zero with the records. If they stayed, the empty save would pass
        // for the version that the server confirmed.
        EXPECT_EQ(Versions(), Counters{}) << damage;
        // The fallback tells an empty value that was kept from one that was not kept at all.
        EXPECT_EQ(Preferences::GetString("StorageData.damaged", "missing"), damage);
    }
}

TEST_F(LocalSaveTest, ADamagedCounterCostsNoProgress)
{
    Goods().coin = 50;
    Storage().SaveToLocal();
    // A counter cannot be negative. All three then start from zero, but the records are read as
    // usual.
    Utils::SaveToLocal("RemoteStorageVersion", "-1");
    Restart();
    EXPECT_EQ(Goods().coin, 50);
    EXPECT_EQ(Versions(), Counters{});
}

TEST_F(LocalSaveTest, ClearAllWipesTheSaveAndEveryPreference)
{
    std::vector<bool> cleared;
    Restorer listening;
    listening.Subscribe<ProfileReplacedEvent>(EventManager::Instance(),
                                              [&](const auto& event) { cleared.push_back(event.clear); });
    Common().playerId = 7;
    Goods().coin = 50;
    Storage().SetRemoteVersionACK(2);
    EXPECT_TRUE(Storage().RunOnce([] {}));
    // The second action is refused although it is a different one, and FAIL would report it if it
    // ran.
    EXPECT_FALSE(Storage().RunOnce([] { FAIL(); }));

    Storage().ClearAll();
    Restart();

    EXPECT_THAT(cleared, ElementsAre(true));
    EXPECT_EQ(Goods().coin, 0);
    EXPECT_EQ(Versions(), Counters{});
    // The mark that the action has run went with the other preferences, so it may run again.
    EXPECT_TRUE(Storage().RunOnce([] {}));
}

TEST_F(LocalSaveTest, ANewVersionOfTheGameIsAnnouncedOnceButNotOnTheFirstRun)
{
    std::vector<std::string> upgradedFrom;
    Restorer listening;
    listening.Subscribe<NativeVersionChanged>(EventManager::Instance(),
                                              [&](const auto& event) { upgradedFrom.push_back(event.OldVersion); });
    // On the first run there is no earlier version to compare with, so the version is noted
    // without an event.
    RunSeconds(2);
    EXPECT_EQ(Common().platform, 3);
    EXPECT_FALSE(Common().naviveVersion.Empty());

    // Pretends that an older game wrote the save, which the restart then stores and reads back.
    Common().naviveVersion = "0";
    Restart();
    RunSeconds(8);
    EXPECT_THAT(upgradedFrom, ElementsAre("0"));
}

} // namespace
} // namespace lorimel
