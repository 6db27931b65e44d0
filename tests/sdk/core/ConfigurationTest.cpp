/*
 * Checks the settings that shape a running game: data tables read from JSON, remote values laid
 * over built-in defaults, and the frame rate chosen for a device. The fixture points the data
 * folder at a temporary one, so that test tables and the remote values can be written as plain
 * files. The switches and the clock that the tests touch are process-wide, and are handed to the
 * restorer before or as they change.
 */
#include "ads/FirebaseState.h"
#include "engine/WorldTest.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/http/Reachability.h"
#include "engine/time/ManualClock.h"
#include "sdk/core/ChangeableConfig.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/device/QualityManager.h"
#include "support/TemporaryFolder.h"

namespace lorimel {
namespace {

struct TableTurntable_Speed {
    int GetID() const { return id; }

    int id = 0;
    std::string name = "unnamed";

    LORIMEL_DESCRIBE(TableTurntable_Speed, void, id, name)
};

class ConfigurationTest : public WorldTest {
protected:
    // These tests switch process-wide states; each starts with them as a release build has them, and puts them back
    // as it found them.
    ConfigurationTest()
    {
        restore.Set(Application::DataFolder, Application::SetDataFolder, folder.Path());
        restore.Set(Application::IsDevelopment, Application::SetDevelopment, false);
        SetFirebaseInitialized(false);
    }

    // Going through the restorer lets a test switch the state on after the constructor has
    // switched it off, and still have the earlier value put back.
    void SetFirebaseInitialized(bool initialized)
    {
        restore.Set([] { return FirebaseState::Instance().Initialized(); },
                    [](bool kept) { FirebaseState::Instance().SetInitialized(kept); }, initialized);
    }

    TemporaryFolder folder;
};

TEST_F(ConfigurationTest, TestTablesReplaceTheRealOnesInDevelopmentOnly)
{
    using Row = TableTurntable_Speed;
    TableManager& tables = TableManager::Instance();
    tables.InitLocation("configs");
    const auto file = folder / "TestConfig/turn_speed.json";
    // Two rows share ID 2, and the first has an unknown member but no name. The lookup below
    // yields "unnamed", so the first row wins, the unknown member is ignored and an absent one
    // keeps its default.
    ASSERT_TRUE(WriteFile(file, R"([{"id": 2, "extra": 1}, {"id": 2, "name": "later"}])"));
    EXPECT_TRUE(tables.GetTable<Row>().empty());

    restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
    EXPECT_EQ(tables.GetTableByID<Row>(2)->name, "unnamed");
    // Looking up an ID that is not there does not throw by itself; using the result does.
    EXPECT_THROW(tables.GetTableByID<Row>(3)->GetID(), NullReference);

    // The rewritten file shows up in the next lookup, so rows read earlier from a test table are
    // not held on to.
    ASSERT_TRUE(WriteFile(file, R"({"v": [{"id": 3, "name": "new"}]})"));
    EXPECT_EQ(tables.GetTableByID<Row>(3)->name, "new");

    // A test table that cannot be read is set aside, and the packaged table applies, as it does for one not there.
    ASSERT_TRUE(WriteFile(file, R"([{"id": "three"}])"));
    EXPECT_TRUE(tables.GetTable<Row>().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(SetAsideName(file, 1)));
    EXPECT_TRUE(tables.GetTable<Row>().empty());
}

TEST_F(ConfigurationTest, OnlyTheFirstCharacterTellsTheObjectFormFromTheBareArray)
{
    // An object is unwrapped from "v" only if the text begins with its brace. With a space or line
    // break in front, the same object yields no rows, and no exception either.
    const std::pair<const char*, size_t> cases[] = {
        {"[]", 0},
        {R"({"v": []})", 0},
        {R"([{"id": 1}, {"id": 2}])", 2},
        {R"({"v": [{"id": 1}]})", 1},
        {R"( {"v": [{"id": 1}]})", 0},
        {"\n{\"v\": [{\"id\": 1}]}", 0},
        {R"({"w": [{"id": 1}]})", 0},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(TableLoader::DeSerialize<TableTurntable_Speed>(text).size(), rows) << text;
}

TEST_F(ConfigurationTest, RemoteValuesReplaceDefaultsOnceFetchedAndOutlastAFailedFetch)
{
    const auto clock = std::make_shared<ManualClock>();
    Clock::Replace(clock);
    restore.Then([] { Clock::Replace(nullptr); });
    restore.Set(Reachability::IsReachable, Reachability::Assume, true);
    ChangeableConfig& config = ChangeableConfig::Instance();
    // Plays one round of the remote service: the file stands for what it would send, and the frame
    // lets the fetch finish before the value is read.
    const auto fetch = [&](std::string_view remote) {
        EXPECT_TRUE(WriteFile(folder / "remote-config.json", remote));
        config.FetchDataAsync();
        RunFrames();
        return config.GetRemoteStringValue("lives");
    };

    EXPECT_TRUE(config.AddChangeableConfig("lives", "5"));
    EXPECT_FALSE(config.AddChangeableConfig("lives", ""));
    // Until Firebase is initialized neither the fetched value nor the registered default is given
    // out.
    EXPECT_EQ(fetch(R"({"lives": 6})"), std::nullopt);

    SetFirebaseInitialized(true);
    config.EnableDefaultConfig();
    EXPECT_EQ(config.GetRemoteStringValue("lives"), "5");
    // The number 6 comes back as the text "6".
    EXPECT_EQ(fetch(R"({"lives": 6})"), "6");
    EXPECT_EQ(fetch(R"({"lives": 7})"), "6") << "still cached";
    EXPECT_TRUE(config.HasNewRemoteData());

    // Thirteen hours outlast the cache, so the next fetch does read the file. It is broken, and
    // the 6 fetched earlier stays in force.
    clock->Advance(13 * 3600);
    EXPECT_EQ(fetch("{broken"), "6");
    EXPECT_FALSE(config.HasNewRemoteData());
    EXPECT_TRUE(std::filesystem::exists(SetAsideName(folder / "remote-config.json", 1)));
    // The clock has not moved since the failure, so a failed fetch does not start a new caching
    // period.
    EXPECT_EQ(fetch(R"({"lives": "7"})"), "7");
}

TEST_F(ConfigurationTest, OnlyAKnownWeaknessMakesALowPowerDevice)
{
    using enum QualityManager::System;
    // A clock of 1249 MHz is too slow on Android and 1250 is not; 1024 MB is too little and 1200
    // is enough. Zero means unknown and does not count against the device. On iOS the memory
    // decides and 800 MHz is ignored, and on other systems neither figure matters.
    const std::tuple<QualityManager::System, int, int, int> kCases[] = {
        // system, MHz, MB, frames a second
        {Android, 1249, 4000, 30}, {Android, 1250, 1200, 60}, {Android, 0, 1024, 30}, {Android, 0, 0, 60},
        {IOS, 800, 4000, 60},      {IOS, 2000, 1024, 30},     {Other, 800, 512, 60},
    };
    restore.Keep(QualityManager::IsSDTexture);
    restore.Keep(Application::TargetFrameRate, Application::SetTargetFrameRate);
    for (const auto& [system, megahertz, megabytes, frameRate] : kCases) {
        // The flag is static, so it is set back lest one case carry over into the next.
        QualityManager::IsSDTexture = false;
        QualityManager::MatchQuality(system, megahertz, megabytes);
        EXPECT_EQ(Application::TargetFrameRate(), frameRate) << megahertz << " " << megabytes;
    }
}

} // namespace
} // namespace lorimel
