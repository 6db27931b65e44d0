#include "sdk/online/bundles/PackageTest.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/PictureFormats.h"
#include "engine/render/SpriteAtlas.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"

namespace lorimel {
namespace {

/// Nothing here is downloaded, so no digest is ever compared.
const std::string kAnyDigest(32, '0');

class ResourcesManagerTest : public PackageTest {
protected:
    /// Each bundle holds the texts "one", "two" and "three".
    ResourcesManager& Install(const std::map<std::string, std::vector<std::string>>& dependencies)
    {
        VersionInfo manifest{"v1"};
        for (const auto& [name, needs] : dependencies) {
            manifest.ResGroups["UI"].Add(name, {name, needs, kAnyDigest});
            const std::string folder = name.substr(0, name.find('.'));
            const std::string paths[] = {folder + "/one", folder + "/two", folder + "/three"};
            Download({name, {{paths[0], kTextKind, "1"}, {paths[1], kTextKind, "2"}, {paths[2], kTextKind, "3"}}});
        }
        Package(manifest);
        return ResourcesManager::Instance();
    }

    static void Download(const BundleFile& bundle)
    {
        ASSERT_TRUE(
            WriteFile(FilePathTools::GetBundleLoadPath(bundle.name), EncryptDecrypt::EncryptBytes(bundle.Serialize())));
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

TEST_F(ResourcesManagerTest, GivesNothingForWhatIsMissingDamagedOrOfAnotherKind)
{
    ResourcesManager& resources = Install({{"a.ab", {}}, {"cut.ab", {}}});
    std::filesystem::resize_file(FilePathTools::GetBundleLoadPath("cut.ab"), 32);

    for (const char* path : {"a/four", "none/one", "one", "cut/one", "../android/a/one"})
        EXPECT_FALSE(resources.LoadResource<TextAsset>(path)) << path;
    EXPECT_FALSE(resources.LoadResource<Sprite>("a/one"));
    EXPECT_TRUE(resources.LoadResource<TextAsset>("a/one"));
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
