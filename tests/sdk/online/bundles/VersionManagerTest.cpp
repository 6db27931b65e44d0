/*
 * Drives VersionManager against a packaged manifest and a local server, then checks which bundles
 * it wants to download, what it records on disk and when it falls back on the package. The fixture
 * installs the package and points the configuration at its server; a test puts a manifest in the
 * served folder with Serve and fetches it with Load. The AppVersion tests stand apart: they hand
 * JSON records to JudgeAppVersion and compare its verdicts, with no server or files.
 */
#include "sdk/online/bundles/PackageTest.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionRequests.h"
#include "server/LocalServer.h"

namespace lorimel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A digest that a short label stands for, with the blanks around the label kept.
std::string Md5(std::string_view label)
{
    const std::string_view core = Trim(label);
    // The blanks before the core are kept by position: for " 1\n" this is 1, so the result is a
    // space, 31 zeros and a 1, then the line end.
    const std::size_t before = label.find(core);
    return fmt::format("{}{:0>32}{}", label.substr(0, before), core, label.substr(before + core.size()));
}

// Labels pass through Md5 here, so callers write "20" for a digest of thirty zeros and 20. With
// `whole` false, asking for the group by its key alone lists nothing; a bundle has to be named.
VersionItemInfo Group(bool whole, const std::vector<std::pair<std::string, std::string>>& hashes)
{
    VersionItemInfo group{{}, "g1", whole};
    for (const auto& [name, hash] : hashes)
        group.Add(name, {name, {}, Md5(hash)});
    return group;
}

class VersionManagerTest : public PackageTest {
protected:
    VersionManagerTest()
    {
        Package({"v1_0_0",
                 {{"UI", Group(true, {{"same.ab", "1"}, {"changed.ab", "2"}, {"dropped.ab", "3"}})},
                  {"Scene", Group(false, {{"room1.ab", "4"}, {"room2.ab", "5"}})}}});
        ConfigurationController::Instance().Res_Server_URL_Beta = server_.AssetUrl();
    }

    void Serve(std::string_view manifest) { dataFolder.Write("served/android/Version.7.txt", manifest); }

    // Empty when the callback never ran, which equals neither true nor false, so a test expecting
    // either one fails. The callback writes to a local through a reference, hence the request is
    // settled and frames are run before returning.
    static std::optional<bool> Load()
    {
        std::optional<bool> result;
        VersionManager::Instance().LoadVersionFile([&](bool fetched) { result = fetched; });
        Http::Settle();
        RunFrames(3);
        return result;
    }

    // Set against the package: same.ab keeps its digest but wears blanks, changed.ab goes from 2
    // to 20, dropped.ab is missing, new.ab is added, both rooms change, and the Data group is
    // wholly new.
    const VersionInfo newer_{"v1_2_3",
                             {{"UI", Group(true, {{"same.ab", " 1\n"}, {"changed.ab", "20"}, {"new.ab", "6"}})},
                              {"Scene", Group(false, {{"room1.ab", "40"}, {"room2.ab", "50"}})},
                              {"Data", Group(true, {{"configs.ab", "7"}})}}};

private:
    server::LocalServer server_{
        {.dataFolder = dataFolder / "server", .assetFolder = dataFolder / "served", .secret = "s"}};
};

TEST_F(VersionManagerTest, ListsWhatDiffersAndRecordsWhatWasDownloaded)
{
    VersionManager& versions = VersionManager::Instance();
    Serve(newer_.ToText());
    ASSERT_EQ(Load(), true);

    EXPECT_EQ(versions.GetResDesplayVersion(), "v1.2.3");
    // The blanks around same.ab's digest do not make it a change, and dropped.ab is absent because
    // only bundles in the server's manifest can be updates.
    EXPECT_THAT(versions.GetUpdateFilesDict("UI"),
                ElementsAre(Pair("changed.ab", Md5("20")), Pair("new.ab", Md5("6"))));
    EXPECT_THAT(versions.GetUpdateFiles("Data"), ElementsAre("configs.ab"));
    EXPECT_THAT(versions.GetUpdateFiles("Scene"), IsEmpty());
    EXPECT_THAT(versions.GetUpdateFiles("Scene", "room1.ab"), ElementsAre("room1.ab"));

    // Downloads that arrive one after another are written together, and none of them is lost.
    versions.RefreshRemoteToLocal("Scene", "room1.ab");
    versions.RefreshRemoteToLocal({"changed.ab"});
    versions.RefreshRemoteToLocal({"new.ab", "configs.ab"});
    versions.FinishSavingVersionFile();
    const VersionInfo saved = VersionManager::LoadVersionFileInDownloadPath().value();
    EXPECT_EQ(saved.Version, "v1_0_0");
    // A replaced entry keeps its place, a new one goes to the end, and dropped.ab stays although
    // the server no longer lists it.
    EXPECT_THAT(saved.GetAssetBundlesByKey("UI"), ElementsAre("same.ab", "changed.ab", "dropped.ab", "new.ab"));
    EXPECT_TRUE(saved.ResGroups.at("Data").UpdateWholeGroup);
    EXPECT_EQ(saved.GetAssetBundleHash("Scene", "room1.ab"), Md5("40"));
    EXPECT_EQ(saved.GetAssetBundleHash("Scene", "room2.ab"), Md5("5"));
    EXPECT_THAT(versions.GetUpdateFiles("UI"), IsEmpty());
}

TEST_F(VersionManagerTest, FallsBackOnThePackagedManifestAndAsksAgainOnlyAfterAFailure)
{
    EXPECT_EQ(Load(), false);
    // One is no JSON, one has a number where the groups belong, and one has a version that would
    // lead out of its folder when used in a path.
    for (const std::string& invalid :
         {std::string("<html>"), std::string(R"({"ResGroups": 3})"), std::string(R"({"Version": "../v2"})")}) {
        Serve(invalid);
        EXPECT_EQ(Load(), false) << invalid;
        EXPECT_EQ(VersionManager::Instance().GetResRootVersion(), "v1_0_0");
    }

    Serve(newer_.ToText());
    EXPECT_EQ(Load(), true);
    // After a success the server is not asked again, so this broken manifest goes unseen and the
    // result stays true.
    Serve("<html>");
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(VersionManager::Instance().GetResRootVersion(), "v1_2_3");
}

/// To make room, a download that neither the server's manifest nor the package lists any more goes, with its entry;
/// one that either lists stays, and everything stays while the server's manifest is not at hand.
TEST_F(VersionManagerTest, ForgetsOnlyTheDownloadsThatNoManifestLists)
{
    // Three fates are laid out: same.ab and room1.ab are listed by package and server, dropped.ab
    // by the package alone, and the two gone.ab entries by neither. One of those lies in a
    // subfolder.
    const VersionInfo local{"v1_0_0",
                            {{"UI", Group(true, {{"same.ab", "1"}, {"dropped.ab", "3"}, {"gone.ab", "8"}})},
                             {"Scene", Group(false, {{"room1.ab", "4"}, {"scene/gone.ab", "9"}})}}};
    ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName), local.ToText()));
    const char* const kKept[] = {"same.ab", "dropped.ab", "room1.ab"};
    const char* const kGone[] = {"gone.ab", "scene/gone.ab"};
    for (const char* name : kKept)
        ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(name), "bytes"));
    for (const char* name : kGone)
        ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(name), "bytes"));

    VersionManager& versions = VersionManager::Instance();
    ASSERT_EQ(Load(), false);
    EXPECT_EQ(versions.ForgetDownloadsThatNoManifestLists(), 0);
    EXPECT_TRUE(std::filesystem::exists(FilePathTools::GetBundleLoadPath("gone.ab")));

    Serve(newer_.ToText());
    ASSERT_EQ(Load(), true);
    // Two files of five bytes each, "bytes", are removed: 2 * 5 = 10.
    EXPECT_EQ(versions.ForgetDownloadsThatNoManifestLists(), 10);
    for (const char* name : kGone) {
        EXPECT_FALSE(std::filesystem::exists(FilePathTools::GetBundleLoadPath(name))) << name;
        // The digests are those of the local manifest above, 8 for gone.ab and 9 for
        // scene/gone.ab, so a null result shows that the entry itself is gone.
        EXPECT_EQ(versions.GetLocalVersion()->FindBundleWithHash(name, Md5(name[0] == 'g' ? "8" : "9")), nullptr);
    }
    for (const char* name : kKept)
        EXPECT_TRUE(std::filesystem::exists(FilePathTools::GetBundleLoadPath(name))) << name;
    const std::optional<VersionInfo> saved = VersionManager::LoadVersionFileInDownloadPath();
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->GetAssetBundlesByKey("UI"), ElementsAre("same.ab", "dropped.ab"));
    EXPECT_THAT(saved->GetAssetBundlesByKey("Scene"), ElementsAre("room1.ab"));
    EXPECT_EQ(versions.ForgetDownloadsThatNoManifestLists(), 0);
}

TEST_F(VersionManagerTest, CopiesThePackageAgainWhenItChangedOrTheLocalManifestIsDamaged)
{
    EXPECT_TRUE(VersionManager::IsNeedCopyFilesToDownloadPath());
    VersionManager::Instance().SaveInitialVersionFileToDownloadPath();
    EXPECT_FALSE(VersionManager::IsNeedCopyFilesToDownloadPath());
    Package(newer_);
    EXPECT_TRUE(VersionManager::IsNeedCopyFilesToDownloadPath());

    VersionManager::CreateFile(FilePathTools::PersistentFolderPathPlatform(), VersionManager::kVersionFileName,
                               "{\"Vers");
    EXPECT_TRUE(VersionManager::IsNeedCopyFilesToDownloadPath());
    EXPECT_EQ(Load(), false);
    // The unreadable file gives way to the package, which is newer_ by now, so the version is
    // v1_2_3 without any fetch.
    EXPECT_EQ(VersionManager::Instance().GetLocalVersion()->Version, "v1_2_3");
}

TEST_F(VersionManagerTest, WritesThePackagedManifestAsItStandsAndItsOwnWithALineEnd)
{
    VersionManager& versions = VersionManager::Instance();
    const auto local = [] { return ReadFile(FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName)); };
    versions.SaveInitialVersionFileToDownloadPath();
    EXPECT_EQ(local(), Resources::Load<TextAsset>(VersionManager::kPackagedManifestPath)->Text());
    versions.SaveVersionFile();
    EXPECT_EQ(local(), versions.GetLocalVersion()->ToText() + "\n");
}

TEST_F(VersionManagerTest, IgnoresTheServerWhileOfflineOrProtected)
{
    VersionManager& versions = VersionManager::Instance();
    Serve(newer_.ToText());
    versions.StartOfflineMode();
    // Load still reports success here; the unchanged root version is what shows that the served
    // manifest was not taken.
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(versions.GetResRootVersion(), "v1_0_0");

    versions.EndProtect();
    // Merging adds only what the package lacks: changed.ab keeps digest 2 rather than 20, while
    // new.ab comes in with 6.
    versions.StartProtectAndMergeDownloadedVersions(newer_);
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(versions.GetResRootVersion(), "v1_0_0");
    EXPECT_EQ(versions.GetAssetBundleInfo("changed.ab").HashString, Md5("2"));
    EXPECT_EQ(versions.GetAssetBundleInfo("new.ab").HashString, Md5("6"));

    versions.EndProtect();
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(versions.GetResRootVersion(), "v1_2_3");
}

TEST(AppVersion, IsJudgedAgainstTheServersMinimum)
{
    // The minimum is 120: 119 is below it and `force` decides between Force and Suggested, whereas
    // 120 meets it and is Newest even with force on.
    EXPECT_EQ(JudgeAppVersion(R"({"google":120,"force":{"google":true}})", 119), AppUpdateResult::Force);
    EXPECT_EQ(JudgeAppVersion(R"({"google":120,"force":{"google":true}})", 120), AppUpdateResult::Newest);
    EXPECT_EQ(JudgeAppVersion(R"({"google":120,"force":{"google":false}})", 119), AppUpdateResult::Suggested);
    EXPECT_EQ(JudgeAppVersion(R"({"google":"120"})", 100), AppUpdateResult::Suggested);
    EXPECT_ANY_THROW(JudgeAppVersion(R"({"google":"soon"})", 100));
}

TEST(AppVersion, AMinimumPastWhatAVersionHoldsIsRefusedRatherThanWrapped)
{
    // Wrapped round to 32 bits, the first would read as 120 and the second as the least number of all.
    for (const char* record :
         {R"({"google":4294967416,"force":{"google":true}})", R"({"google":2147483648})", R"({"google":1e30})",
          R"({"google":18446744073709551616})", R"({"google":"4294967416"})"})
        EXPECT_ANY_THROW(JudgeAppVersion(record, 120)) << record;
    EXPECT_EQ(JudgeAppVersion(R"({"google":2147483647})", 120), AppUpdateResult::Suggested);
}

TEST(AppVersion, ReadsTheForceSwitchInEachWrittenForm)
{
    struct Case {
        const char* record;
        AppUpdateResult verdict;
    };
    // The switch may be an object or a string holding that object as JSON, and its value a boolean
    // or the word in quotes. Without a google entry it counts as off.
    const Case kCases[] = {
        {R"({"google":120,"force":{"google":true}})", AppUpdateResult::Force},
        {R"({"google":120,"force":{"google":"true"}})", AppUpdateResult::Force},
        {R"({"google":120,"force":{"google":"false"}})", AppUpdateResult::Suggested},
        {R"({"google":120,"force":"{\"google\":true}"})", AppUpdateResult::Force},
        {R"({"google":120,"force":"{\"google\":\"true\"}"})", AppUpdateResult::Force},
        {R"({"google":120,"force":"{\"google\":false}"})", AppUpdateResult::Suggested},
        {R"({"google":"120","force":"{\"google\":\"false\"}"})", AppUpdateResult::Suggested},
        {R"({"google":120,"force":{}})", AppUpdateResult::Suggested},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(JudgeAppVersion(test.record, 119), test.verdict) << test.record;
        EXPECT_EQ(JudgeAppVersion(test.record, 120), AppUpdateResult::Newest) << test.record;
    }
    // Asked at 119, below the minimum, where the switch decides the verdict and an unreadable one
    // cannot be passed over.
    for (const char* record : {R"({"google":120,"force":{"google":"yes"}})", R"({"google":120,"force":"soon"})",
                               R"({"google":120,"force":true})"})
        EXPECT_ANY_THROW(JudgeAppVersion(record, 119)) << record;
}

} // namespace
} // namespace lorimel
