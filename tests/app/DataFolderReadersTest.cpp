/*
 * Writes samples of the data folder's files, good and damaged, and runs the real reader of each on
 * them. A reader must return the expected text for the good sample, and for a damaged one go on
 * without an exception and leave the bytes under the set-aside name. Readers() is the table that
 * drives this, and it is also compared with DataFolderEntries, together with kReadElsewhere, so
 * that a new kind of file cannot be added without a decision on who reads it.
 */
#include "engine/core/SetAside.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/Reachability.h"
#include "framework/assets/PathFile.h"
#include "match/board/editor/LevelEditorAssistant.h"
#include "match/board/editor/WorldLoader.h"
#include "match/board/level/LevelFile.h"
#include "platform/DeviceFacts.h"
#include "platform/NativeServices.h"
#include "platform/RemoteConfig.h"
#include "sdk/core/TableManager.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionInfo.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/files/FileDiskCache.h"
#include "support/ContentTest.h"

#include <set>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

// A table row for the TestConfig sample. Its name goes with the file sample_speed.json, so the two
// have to be renamed together.
struct TableSample_Speed {
    int GetID() const { return id; }

    int id = 0;
    std::string name = "unnamed";

    LORIMEL_DESCRIBE(TableSample_Speed, void, id, name)
};

// The other fields keep their defaults; the tests tell designs apart by the id.
LevelDesign DesignNumbered(int id)
{
    LevelDesign design;
    design.ID = id;
    return design;
}

/// A reader of a file of the data folder, and what it makes of a sample that its writer would write.
struct Reader {
    /// Its entry in DataFolderEntries, and the file of that entry that the sample is.
    std::string entry;
    // Relative to the data folder, because the same sample is written into a different folder for
    // each kind of content.
    std::string file;
    std::string wellFormed;
    /// What the reader makes of the well-formed sample.
    std::string expected;
    /// Well formed, and of a shape that the reader cannot use.
    std::string otherShape;
    /// Whether the sample cut in half can no longer be used: half an id is still an id.
    bool cutIsDamage;
    // Runs after the data folder has been switched, so it must look up its paths when called, not
    // when the table is built. It turns an unusable file into a text other than the expected one.
    std::function<std::string()> read;
};

/// The entries of files whose content is read by nothing above, and why.
const std::map<std::string, std::string> kReadElsewhere = {
    {"preferences.db", "SQLite, which finds its own damage (PreferencesTest)"},
    {"preferences.db-wal", "SQLite's"},
    {"preferences.db-shm", "SQLite's"},
    {"server/server.db", "SQLite, which finds its own damage (DatabaseTest)"},
    {"server/server.db-wal", "SQLite's"},
    {"server/server.db-shm", "SQLite's"},
    {"DownLoad/android/**/*.ab", "checked against the manifest's digest as it is opened (DownloadedBundles)"},
    {"DownLoad/android/**/*.temp", "a download's bytes so far, checked by the digest once whole"},
    {"DownLoad/android/room_img/*", "read through the same helper, but only in the run that fetched it"},
    {"DownLoad/android/*/remotedyn/*", "a picture read through the same helper (AssetCacheTest), or a bundle opened as "
                                       "the others are; the folder is emptied at each start"},
    {"lock", "written only"},
    {"measurement.log", "written only"},
    {"DownLoad/android/Share/*.jpg", "written only, and copied as it is"},
    {"DownLoad/android/*.png", "written only"},
    {"Shared/*", "written only"},
    {"Logs/*.txt", "written only"},
    {"Resources/PluginsConfig.txt", "written only: the packaged one is read"},
    {"**/*.part", "written only, and renamed once whole"},
};

class DataFolderReadersTest : public ContentTest {
protected:
    // Builds the table anew at each call. The design's path is made relative to the data folder of
    // that moment, so it still fits after the folder is switched.
    std::vector<Reader> Readers()
    {
        // The quotes are escaped already, because the ledger holds the order as a JSON text inside
        // a JSON string.
        const std::string order = R"({\"orderId\":\"TEST.1\",\"productId\":\"coins_1\"})";
        const std::string ledger = R"([{"json":")" + order + R"(","productId":"coins_1"}])";
        return {
            {"owned-purchases.json", "owned-purchases.json", ledger, ledger, R"([{"orderId":"TEST.1"}])", true,
             [] {
                 // An empty ledger reads as "[]"; it is turned into the empty text that other
                 // readers here give for nothing.
                 const std::string owned = NativeServices::OwnedPurchases();
                 return owned == "[]" ? "" : owned;
             }},
            {"remote-config.json", "remote-config.json", R"({"lives": "6"})", "6", R"(["lives", 6])", true,
             [] {
                 std::string value;
                 RemoteConfig& config = RemoteConfig::Instance();
                 config.Fetch(std::chrono::seconds{0}, [&] {
                     // The value is taken after a successful fetch alone, so a file that cannot be
                     // used leaves it empty.
                     if (config.LastFetchStatus() == RemoteConfig::FetchStatus::Success) {
                         config.ActivateFetched();
                         value = config.GetString("lives");
                     }
                 });
                 // The answer may come on a later frame, so a few are run before the value is
                 // returned.
                 RunFrames(3);
                 return value;
             }},
            {"device-id", "device-id", "0123abcd-4567", "0123abcd-4567", "0123 abcd\n4567", false,
             [] { return DeviceFacts::UniqueId(); }},
            {"DownLoad/android/Version.txt", "DownLoad/android/Version.txt",
             R"({"Version":"v7","ResGroups":{"base":{}}})", "v7", R"({"version":"v7"})", true,
             [] {
                 const std::optional<VersionInfo> manifest = VersionManager::LoadVersionFileInDownloadPath();
                 return manifest ? manifest->Version : "";
             }},
            {"DownLoad/android/pathfile.json", "DownLoad/android/pathfile.json",
             R"({"chair": {"BatchName": "b", "path": "rooms/chair.ab"}})", "rooms/chair.ab", R"(["chair"])", true,
             [] {
                 // A fresh table for each call, so that no path from an earlier folder can answer
                 // for this one.
                 PathFile table;
                 const std::string name = fmt::format("DownLoad/{}/pathfile.json", FilePathTools::kTargetName);
                 table.PopulateFrom(DataFolderEntries::PathOf(name), DataFolderEntries::Named(name).largest);
                 return table.PathOf("chair");
             }},
            {"HTTPCache/*", "HTTPCache/3f2a", "{\"stored\":1,\"freshUntil\":2,\"conditions\":[]}\nthe file", "the file",
             "{\"stored\":\"soon\"}\nthe file", true,
             [] {
                 // The entry's first line is a JSON header and the rest is the stored content, so
                 // a good sample gives back "the file" without the header.
                 const auto entry = FileDiskCache{DataFolderEntries::PathOf("HTTPCache")}.Find("3f2a");
                 return entry ? entry->bytes : "";
             }},
            {"TestConfig/*.json", "TestConfig/sample_speed.json", R"([{"id": 2, "name": "fast"}])", "fast",
             R"([{"id": "two"}])", true,
             [] {
                 TableManager::Instance().InitLocation("configs");
                 const auto rows = TableManager::Instance().TestRows<TableSample_Speed>();
                 return rows && !rows->empty() ? rows->front().name : "";
             }},
            {"Export/**/*.json", "Export/World_1/Level_1.json", LevelFile::Write(LevelDesign{}), "1 level",
             R"([1, 2, 3])", true,
             [] {
                 // A design that cannot be used is left out of the list, which then reads "0
                 // level".
                 return fmt::format("{} level",
                                    WorldLoader::GetLevelDesign(Application::DataFolder() / "Export").size());
             }},
            // The editor opens one design by its id.
            {"Export/**/*.json", WorldLoader::DesignFile(7).lexically_relative(Application::DataFolder()).string(),
             LevelFile::Write(DesignNumbered(7)), "7", "[7]", true,
             [] {
                 const std::optional<LevelDesign> design = LevelEditorAssistant::GetLevelDesignFromJson(7);
                 return design ? std::to_string(design->ID) : "";
             }},
        };
    }
};

TEST_F(DataFolderReadersTest, EachReaderSetsAsideWhatItCannotUseAndGoesOn)
{
    restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
    restore.Set(Reachability::IsReachable, Reachability::Assume, true);
    const fs::path root = Application::DataFolder();

    for (const Reader& reader : Readers()) {
        // Half of the cache sample's 52 characters is 26, which ends within its JSON header. Half
        // of the device id would be "0123ab", still a usable id, so that reader gets an empty file
        // instead.
        const std::string cut = reader.wellFormed.substr(0, reader.wellFormed.size() / 2);
        const std::pair<const char*, std::string> kContents[] = {
            {"well formed", reader.wellFormed},
            {"cut short", reader.cutIsDamage ? cut : ""},
            {"garbage", "\x89\x01\xfe garbage {{[["},
            {"of another shape", reader.otherShape},
        };
        // The folder's name takes a hash of the file's name, which may contain slashes, and the
        // kind, so that no two contents of a file meet in one folder.
        for (const auto& [kind, bytes] : kContents) {
            // A folder of its own, since readers keep what they read for the folder.
            const fs::path folder = root / fmt::format("{}-{}", std::hash<std::string>{}(reader.file), kind);
            Application::SetDataFolder(folder);
            const fs::path file = folder / reader.file;
            ASSERT_TRUE(WriteFile(file, bytes));

            // Declared outside the check so that it can be compared below; it stays empty if the
            // reader throws.
            std::string made;
            EXPECT_NO_THROW(made = reader.read()) << reader.file << ", " << kind;
            // The view makes this a comparison of characters; two plain pointers would be compared
            // by address.
            if (std::string_view{kind} == "well formed") {
                EXPECT_EQ(made, reader.expected) << reader.file;
                EXPECT_TRUE(fs::exists(file)) << reader.file;
                EXPECT_FALSE(fs::exists(SetAsideName(file, 1))) << reader.file;
                continue;
            }
            // Not compared with an empty text, since some readers answer with something else: a
            // new device id, or "0 level".
            EXPECT_NE(made, reader.expected) << reader.file << ", " << kind;
            // The number 1 stands for the first set-aside name, which is free because the folder
            // is new.
            EXPECT_EQ(ReadFile(SetAsideName(file, 1)), bytes) << reader.file << ", " << kind << ": set aside whole";
            // Gone, or made anew by its writer, as the device id is.
            EXPECT_NE(ReadFile(file), bytes) << reader.file << ", " << kind;
        }
    }
    // Back to the folder that the test began with, since the loop leaves the last sample's folder
    // in place.
    Application::SetDataFolder(root);
}

// A design is found by the id in its file's name: another level's design under that name would be listed twice and
// opened in place of this one's.
TEST_F(DataFolderReadersTest, TheEditorTakesNoOtherLevelsDesignForTheOneItsFileNames)
{
    const fs::path seven = WorldLoader::DesignFile(7);
    const std::string eight = LevelFile::Write(DesignNumbered(8));
    ASSERT_TRUE(WriteFile(seven, eight));
    // Now two files hold design 8, and one of them bears the name of design 7.
    WorldLoader::WriteData(DesignNumbered(8));

    // This listing reads both files and has to come before the next check, which looks for the
    // misnamed one under its set-aside name.
    EXPECT_EQ(std::ranges::count(WorldLoader::getAllLevelDesigns(), 8, &LevelDesign::ID), 1);
    EXPECT_EQ(ReadFile(SetAsideName(seven, 1)), eight);
    EXPECT_FALSE(LevelEditorAssistant::GetLevelDesignFromJson(7));
    ASSERT_TRUE(LevelEditorAssistant::GetLevelDesignFromJson(8));
}

TEST_F(DataFolderReadersTest, EveryFileOfTheDataFolderHasItsReaderHereOrIsReadElsewhere)
{
    std::set<std::string> covered;
    for (const Reader& reader : Readers()) {
        EXPECT_TRUE(DataFolderEntries::Matches(reader.entry, reader.file)) << reader.file;
        // An entry may have several samples, as the exported designs do, so a repeated insert is
        // fine here. Below it is an error: an entry is either read here or listed as read
        // elsewhere.
        covered.insert(reader.entry);
    }
    for (const auto& [entry, why] : kReadElsewhere)
        EXPECT_TRUE(covered.insert(entry).second) << entry << " is listed twice";
    std::set<std::string> files;
    for (const DataFolderEntry& entry : DataFolderEntries::All()) {
        if (entry.kind == EntryKind::File)
            files.insert(std::string{entry.path});
    }
    // Equality works both ways: it fails for a file entry that nobody covers and for a covered
    // entry that is no longer in the list.
    EXPECT_EQ(covered, files);
}

} // namespace
} // namespace lorimel
