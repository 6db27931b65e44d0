#include "sdk/online/bundles/PackageTest.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/PictureFormats.h"
#include "engine/core/Background.h"
#include "engine/render/SpriteAtlas.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"

#include <fstream>

namespace lorimel {
namespace {

class ResourcesManagerTest : public PackageTest {
protected:
    /// Each bundle holds the texts "one", "two" and "three".
    ResourcesManager& Install(const std::map<std::string, std::vector<std::string>>& dependencies)
    {
        VersionInfo manifest{"v1"};
        for (const auto& [name, needs] : dependencies) {
            const std::string folder = name.substr(0, name.find('.'));
            const std::string paths[] = {folder + "/one", folder + "/two", folder + "/three"};
            manifest.ResGroups["UI"].Add(
                name,
                {name, needs,
                 Download(
                     {name, {{paths[0], kTextKind, "1"}, {paths[1], kTextKind, "2"}, {paths[2], kTextKind, "3"}}})});
        }
        Package(manifest);
        return ResourcesManager::Instance();
    }

    /// Gives the digest of the file as it is stored, which the manifest lists.
    static std::string Download(const BundleFile& bundle)
    {
        const std::string bytes = EncryptDecrypt::EncryptBytes(bundle.Serialize());
        EXPECT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(bundle.name), bytes));
        return Digest::Md5Hex(bytes);
    }

    static bool IsOpen(const std::string& name)
    {
        return ResourcesManager::Instance().AssetBundleCache().CheckAssetBundleExists(name);
    }
};

TEST_F(ResourcesManagerTest, ReleasesABundleAfterItsDelayUnlessItWasFoundOpenTwice)
{
    ResourcesManager& resources = Install({{"ui/once.ab", {}}, {"ui/twice.ab", {}}});
    for (const char* path :
         {"UI\\Once\\One", "ui/once/two", "ui/once/two", "ui/twice/one", "ui/twice/two", "ui/twice/three"})
        EXPECT_TRUE(resources.LoadResource<TextAsset>(path)) << path;

    RunSeconds(19);
    EXPECT_TRUE(IsOpen("ui/once.ab"));
    RunSeconds(2);
    EXPECT_FALSE(IsOpen("ui/once.ab"));
    EXPECT_TRUE(IsOpen("ui/twice.ab"));

    EXPECT_EQ(resources.LoadResource<TextAsset>("ui/once/three")->Text(), "3");
    resources.Clear();
    EXPECT_FALSE(IsOpen("ui/twice.ab"));
}

TEST_F(ResourcesManagerTest, LetsGoOfOldAssetsAtTheNextMiss)
{
    ResourcesManager& resources = Install({{"a.ab", {}}});
    const std::weak_ptr<TextAsset> old = resources.LoadResource<TextAsset>("a/one").Shared();
    RunSeconds(121);
    EXPECT_FALSE(old.expired());
    resources.LoadResource<TextAsset>("a/two");
    EXPECT_TRUE(old.expired());
}

TEST_F(ResourcesManagerTest, OpensSixLevelsOfDependenciesAndSurvivesCirclesAndGaps)
{
    std::map<std::string, std::vector<std::string>> chain;
    for (int level = 0; level <= 7; ++level)
        chain[fmt::format("b{}.ab", level)] = {"gone.ab", "b0.ab", fmt::format("b{}.ab", level + 1)};

    EXPECT_TRUE(Install(chain).LoadResource<TextAsset>("b0/one"));
    EXPECT_TRUE(IsOpen("b6.ab"));
    EXPECT_FALSE(IsOpen("b7.ab"));
}

TEST_F(ResourcesManagerTest, WalksATangleOfOpenBundlesThatAllDependOnEachOtherOnce)
{
    // Each is found open on every visit after the first: walked again at every depth, the load would visit them as
    // often as thirty to the sixth power.
    std::map<std::string, std::vector<std::string>> tangle;
    std::vector<std::string> all;
    for (int index = 0; index < 30; ++index)
        all.push_back(fmt::format("t{}.ab", index));
    for (const std::string& name : all)
        tangle[name] = all;

    ResourcesManager& resources = Install(tangle);
    EXPECT_TRUE(resources.LoadResource<TextAsset>("t0/one"));
    EXPECT_TRUE(resources.LoadResource<TextAsset>("t1/two"));
    EXPECT_TRUE(IsOpen("t29.ab"));
}

TEST_F(ResourcesManagerTest, GivesNothingForWhatIsMissingDamagedOrOfAnotherKind)
{
    ResourcesManager& resources = Install({{"a.ab", {}}, {"cut.ab", {}}});
    std::filesystem::resize_file(FilePathTools::GetBundleLoadPath("cut.ab"), 32);

    for (const char* path : {"a/four", "none/one", "one", "cut/one", "../android/a/one"})
        EXPECT_FALSE(resources.LoadResource<TextAsset>(path)) << path;
    EXPECT_FALSE(resources.LoadResource<Sprite>("a/one"));
    EXPECT_TRUE(resources.LoadResource<TextAsset>("a/one"));
}

TEST_F(ResourcesManagerTest, ABundleThatChangesWhileOpenGivesWayToItsPackagedCopyOrIsSetAside)
{
    // Each bundle is opened by loading its first text, then its file is damaged as the game runs. One changed where
    // it lies no longer holds the next text that the bundle has not read yet: that comes from the packaged copy where
    // the start brings its group up to date, and a room's bundle, which is downloaded again, is set aside and gives
    // nothing. One replaced or removed leaves the open file as it was, which still gives the text.
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        const char* next;
    } kDamages[] = {
        {"cut.ab", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 64); }, "packaged 2"},
        {"emptied.ab", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }, "packaged 2"},
        {"scribbled.ab",
         [](const std::filesystem::path& file) {
             std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(4096, 'x');
         },
         "packaged 2"},
        {"replaced.ab", [](const std::filesystem::path& file) { ASSERT_TRUE(WriteFile(file, "garbage")); }, "2"},
        {"removed.ab", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "2"},
    };
    const auto folderOf = [](std::string_view name) { return std::string(name.substr(0, name.find('.'))); };
    VersionInfo manifest{"v1"};
    manifest.ResGroups["Data"].UpdateWholeGroup = true;
    for (const auto& damaged : kDamages) {
        const std::string folder = folderOf(damaged.name);
        manifest.ResGroups["Data"].Add(
            damaged.name,
            {damaged.name,
             {},
             Download({damaged.name, {{folder + "/one", kTextKind, "1"}, {folder + "/two", kTextKind, "2"}}})});
    }
    manifest.ResGroups["Rooms"].Add(
        "room.ab",
        {"room.ab", {}, Download({"room.ab", {{"room/one", kTextKind, "1"}, {"room/two", kTextKind, "2"}}})});
    Package(manifest);
    for (const auto& damaged : kDamages) {
        const std::string folder = folderOf(damaged.name);
        // The entries see their paths, which must outlive them.
        const std::string one = folder + "/one";
        const std::string two = folder + "/two";
        const BundleFile packaged{damaged.name, {{one, kTextKind, "packaged 1"}, {two, kTextKind, "packaged 2"}}};
        ASSERT_TRUE(WriteFile(std::filesystem::path(FilePathTools::PackagedAssetsPathPlatform()) / damaged.name,
                              EncryptDecrypt::EncryptBytes(packaged.Serialize())));
    }

    ResourcesManager& resources = ResourcesManager::Instance();
    for (const auto& damaged : kDamages) {
        const std::string folder = folderOf(damaged.name);
        ASSERT_EQ(resources.LoadResource<TextAsset>(folder + "/one")->Text(), "1") << damaged.name;
        damaged.damage(FilePathTools::GetBundleLoadPath(damaged.name));
        const AssetRef<TextAsset> two = resources.LoadResource<TextAsset>(folder + "/two");
        ASSERT_TRUE(two) << damaged.name;
        EXPECT_EQ(two->Text(), damaged.next) << damaged.name;
    }

    ASSERT_TRUE(resources.LoadResource<TextAsset>("room/one"));
    std::filesystem::resize_file(FilePathTools::GetBundleLoadPath("room.ab"), 64);
    EXPECT_FALSE(resources.LoadResource<TextAsset>("room/two"));
    EXPECT_FALSE(std::filesystem::exists(FilePathTools::GetBundleLoadPath("room.ab")));
}

TEST_F(ResourcesManagerTest, AWholeBundleThatIsNotTheOneListedGivesWayToItsPackagedCopyOrIsSetAside)
{
    // Each file is a whole bundle, and not the one that the local manifest lists: another bundle's under its name, or
    // this one with an asset more or less than the listed length holds. Where the start brings its group up to date
    // the packaged copy takes its place; a room's, which is downloaded again, is set aside and gives nothing.
    const struct {
        const char* name;
        const char* group;
        std::vector<std::string> held;
        const char* text;
    } kCases[] = {
        {"other.ab", "Data", {"elsewhere.ab", "1"}, "P"}, {"older.ab", "Data", {"older.ab", "1", "gone since"}, "P"},
        {"lacking.ab", "Data", {"lacking.ab"}, "P"},      {"room.ab", "Rooms", {"elsewhere.ab", "1"}, nullptr},
        {"listed.ab", "Data", {"listed.ab", "1"}, "1"},
    };
    VersionInfo manifest{"v1"};
    manifest.ResGroups["Data"].UpdateWholeGroup = true;
    // The entries see their paths and texts, which must outlive them.
    std::vector<std::string> paths;
    paths.reserve(std::size(kCases) * 2);
    std::vector<std::pair<std::string, std::string>> packaged;
    for (const auto& bundle : kCases) {
        const std::string folder = std::string(bundle.name).substr(0, std::string_view(bundle.name).find('.'));
        const std::string& path = paths.emplace_back(folder + "/one");
        const std::string& more = paths.emplace_back(folder + "/more");
        const BundleFile listed{bundle.name, {{path, kTextKind, "1"}}};
        const std::string listedBytes = EncryptDecrypt::EncryptBytes(listed.Serialize());
        manifest.ResGroups[bundle.group].Add(
            bundle.name,
            {bundle.name, {}, Digest::Md5Hex(listedBytes), 0, static_cast<std::int64_t>(listedBytes.size())});
        BundleFile held{bundle.held.front(), {}};
        for (std::size_t index = 1; index < bundle.held.size(); ++index)
            held.entries.push_back({index == 1 ? path : more, kTextKind, bundle.held[index]});
        ASSERT_TRUE(
            WriteFile(FilePathTools::GetBundleLoadPath(bundle.name), EncryptDecrypt::EncryptBytes(held.Serialize())));
        // As long as the listed one, for the local manifest lists the packaged copy.
        packaged.emplace_back(
            bundle.name, EncryptDecrypt::EncryptBytes(BundleFile{bundle.name, {{path, kTextKind, "P"}}}.Serialize()));
    }
    Package(manifest);
    // The download folder's own manifest, as the copy of the package left it.
    ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName), manifest.ToText()));
    for (const auto& [name, bytes] : packaged)
        ASSERT_TRUE(WriteFile(std::filesystem::path(FilePathTools::PackagedAssetsPathPlatform()) / name, bytes));

    ResourcesManager& resources = ResourcesManager::Instance();
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const AssetRef<TextAsset> text = resources.LoadResource<TextAsset>(paths[index * 2]);
        ASSERT_EQ(bool(text), kCases[index].text != nullptr) << kCases[index].name;
        if (text)
            EXPECT_EQ(text->Text(), kCases[index].text) << kCases[index].name;
    }
    EXPECT_FALSE(std::filesystem::exists(FilePathTools::GetBundleLoadPath("room.ab")));
    EXPECT_FALSE(IsOpen("elsewhere.ab"));
}

TEST_F(ResourcesManagerTest, ABundleOfTheListedLengthWithAnotherDigestGivesWayOnceItsDigestIsTaken)
{
    // Another build of the bundle, its assets in another order: its name and length are the listed ones, so it opens
    // and serves at once, and its digest, taken on another thread, finds it out. The packaged copy takes its place,
    // which the next load opens; a room's that the package lacks is set aside, to be downloaded again.
    const struct {
        const char* name;
        const char* group;
        bool rebuilt;
        bool shipped;
        const char* after;
    } kCases[] = {
        {"aged.ab", "Data", true, true, "P"},
        {"room.ab", "Rooms", true, true, "P"},
        {"unshipped.ab", "Rooms", true, false, nullptr},
        {"listed.ab", "Data", false, true, "2"},
    };
    VersionInfo manifest{"v1"};
    manifest.ResGroups["Data"].UpdateWholeGroup = true;
    // The entries see their paths, which must outlive them.
    std::vector<std::string> paths;
    paths.reserve(std::size(kCases) * 2);
    for (const auto& bundle : kCases) {
        const std::string folder = std::string(bundle.name).substr(0, std::string_view(bundle.name).find('.'));
        const std::string& one = paths.emplace_back(folder + "/one");
        const std::string& two = paths.emplace_back(folder + "/two");
        BundleFile listed{bundle.name, {{one, kTextKind, "1"}, {two, kTextKind, "2"}}};
        const std::string listedBytes = EncryptDecrypt::EncryptBytes(listed.Serialize());
        manifest.ResGroups[bundle.group].Add(
            bundle.name,
            {bundle.name, {}, Digest::Md5Hex(listedBytes), 0, static_cast<std::int64_t>(listedBytes.size())});
        if (bundle.rebuilt)
            std::ranges::reverse(listed.entries);
        Download(listed);
    }
    Package(manifest);
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const BundleFile packaged{kCases[index].name,
                                  {{paths[index * 2], kTextKind, "P"}, {paths[index * 2 + 1], kTextKind, "P"}}};
        if (kCases[index].shipped)
            ASSERT_TRUE(
                WriteFile(std::filesystem::path(FilePathTools::PackagedAssetsPathPlatform()) / kCases[index].name,
                          EncryptDecrypt::EncryptBytes(packaged.Serialize())));
    }
    ASSERT_TRUE(WriteFile(FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName), manifest.ToText()));

    ResourcesManager& resources = ResourcesManager::Instance();
    for (std::size_t index = 0; index < std::size(kCases); ++index)
        ASSERT_EQ(resources.LoadResource<TextAsset>(paths[index * 2])->Text(), "1") << kCases[index].name;
    // The digests are taken once the start has settled.
    RunSeconds(4);
    Background::Settle();
    RunFrames();
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const AssetRef<TextAsset> text = resources.LoadResource<TextAsset>(paths[index * 2 + 1]);
        ASSERT_EQ(bool(text), kCases[index].after != nullptr) << kCases[index].name;
        if (text)
            EXPECT_EQ(text->Text(), kCases[index].after) << kCases[index].name;
    }
    EXPECT_FALSE(std::filesystem::exists(FilePathTools::GetBundleLoadPath("unshipped.ab")));
    // The packaged copy that took the place of the other is not taken for another in turn.
    RunFrames();
    Background::Settle();
    RunFrames();
    EXPECT_EQ(resources.LoadResource<TextAsset>("aged/one")->Text(), "P");
}

TEST_F(ResourcesManagerTest, SearchesTheAtlasPrefixesAndKeepsTheDefinitionsApart)
{
    ResourcesManager& resources = Install({});
    Download({"extra.ab", {{"Extra/Icons", kAtlasKind, ""}}});
    EXPECT_THROW(resources.GetSprite("Icons", "coin"), AssetError);

    resources.AddAtlasPrefix("Extra/");
    EXPECT_FALSE(resources.GetSprite("Icons", "coin"));
    resources.UseSDAtlas(true);
    EXPECT_FALSE(resources.LoadSpriteAtlas("Icons"));
}

TEST_F(ResourcesManagerTest, AnswersEveryAsynchronousLoadOnceAlsoAFailedOrRepeatedOne)
{
    ResourcesManager& resources = Install({{"a.ab", {"b.ab", "gone.ab"}}, {"b.ab", {"a.ab"}}});
    for (int round = 0; round < 2; ++round) {
        std::multiset<std::string> answers;
        for (const char* path : {"a/one", "a/two", "b/three", "none/one"}) {
            resources.LoadResourceAsync<TextAsset>(
                path, [&](const AssetRef<TextAsset>& text) { answers.insert(text ? text->Text() : "nothing"); });
        }
        EXPECT_TRUE(answers.empty());
        RunFrames(5);
        EXPECT_THAT(answers, testing::ElementsAre("1", "2", "3", "nothing"));
        resources.Clear();
    }
}

TEST_F(ResourcesManagerTest, AnAsynchronousLoadTakesACachedAssetAsItIsAndNothingOfAnotherKind)
{
    ResourcesManager& resources = Install({{"a.ab", {}}});
    ASSERT_TRUE(resources.LoadResource<TextAsset>("a/one"));

    std::vector<std::string> answers;
    resources.LoadResourceAsync<TextAsset>(
        "A/One", [&](const AssetRef<TextAsset>& text) { answers.push_back(text ? text->Text() : "nothing"); });
    resources.LoadResourceAsync<Sprite>(
        "a/one", [&](const AssetRef<Sprite>& sprite) { answers.push_back(sprite ? "a sprite" : "nothing"); });
    EXPECT_THAT(answers, testing::ElementsAre("1", "nothing"));
}

} // namespace
} // namespace lorimel
