/*
 * Runs the picture cache against a folder that plays the server. SetUp publishes encrypted
 * pictures, their checksums and the table of paths, then has the cache load that table, without
 * which no key leads to a picture. A request gives back a hold, and the picture arrives in it over
 * later frames; dropping the hold gives the picture or the request up. On this rest the tests of
 * eviction, of refused requests and of damaged files that are replaced.
 */
#include "engine/core/Files.h"
#include "engine/core/SetAside.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/util/GlobalData.h"
#include "home/resources/NewDecoAssetManager.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "support/OnlineTest.h"

namespace lorimel {
namespace {

class AssetCacheTest : public OnlineTest {
protected:
    /// The server has the pictures "a" to "e", and a table that also lists one that it lacks and two that lead astray.
    void SetUp() override
    {
        // The size of 8 by 4 serves as a mark: the tests recognise the published picture by its
        // texture rectangle.
        const std::vector<std::uint8_t> jpeg = Texture{8, 4}.EncodeToJpeg();
        Json table{{"lost", {{"path", "ui/remotedyn/lost.jpg"}}},
                   {"above", {{"path", "../above.jpg"}}},
                   {"rooted", {{"path", "/etc/hostname"}}}};
        for (const std::string key : {"a", "b", "c", "d", "e"}) {
            table[key]["path"] = "ui/remotedyn/" + key + ".jpg";
            Publish(table[key]["path"], EncryptDecrypt::EncryptBytes(std::string{jpeg.begin(), jpeg.end()}));
        }
        Publish("pathfile.json", table.dump());
        ASSERT_TRUE(Await([&](auto done) { cache.DownPathFile(done); }));
    }

    void Publish(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::path file = AssetFolder() / "android/DynRes" / name;
        ASSERT_TRUE(WriteFile(file, bytes));
        // The checksum is taken while the variable still names the picture, because
        // replace_extension below changes the variable itself: a.jpg gets its checksum in a.txt
        // beside it.
        const std::string md5 = *AssetUtils::BuildFileMd5(file);
        ASSERT_TRUE(WriteFile(file.replace_extension("txt"), md5 + "\n"));
    }

    NewDecoAssetManager::Hold Fetch(const std::string& key)
    {
        const auto hold = cache.LoadJpeg(key, {});
        // Index 0 means that no asset is there yet, so this suits only pictures that are expected
        // to load.
        RunUntil([&] { return hold->GetInstance().index() != 0; });
        RunFrames();
        return hold;
    }

    std::string Cached() const
    {
        // Starting from a fixed string keeps the letters in alphabetical order, whatever the order
        // of loading or use.
        std::string keys = "abcde";
        std::erase_if(keys, [&](char key) { return !cache.IsCached({key}); });
        return keys;
    }

    NewDecoAssetManager cache;
};

TEST_F(AssetCacheTest, EvictsTheLongestUnusedButNeverWhatIsHeldAgain)
{
    EXPECT_EQ(std::get<AssetRef<Asset>>(Fetch("a")->GetInstance()).As<Sprite>()->TextureRect(), (Rect{0, 0, 8, 4}));
    // The hold from the line above ended with its statement, so "a" is unused by now, but one
    // unused picture is within the limit of two.
    cache.CleanUnusedAsset(2);

    // Holding "a" again must protect it although it was loaded first. The others are released in
    // the order d, b, e, c; of these the last two, e and c, may stay, which leaves "ace".
    const auto heldAgain = Fetch("a");
    for (const char* key : {"d", "b", "e", "c"})
        Fetch(key);
    cache.CleanUnusedAsset(2);
    EXPECT_EQ(Cached(), "ace");
}

TEST_F(AssetCacheTest, RefusesUnknownKeysAndPathsThatLeaveTheFolder)
{
    // One key has no row, one path climbs out of the folder and one is absolute. Each must be
    // answered exactly once, with an empty resource, before LoadJpeg returns, since no frames run
    // in between.
    for (const char* key : {"unknown", "above", "rooted"}) {
        int answers = 0;
        EXPECT_FALSE(cache.LoadJpeg(key, [&](const Resource& asset) { answers += asset.index() == 0; })) << key;
        EXPECT_EQ(answers, 1) << key;
    }
    // This key has a row but no published file, so only the download itself can fail.
    EXPECT_FALSE(Await([&](auto done) { cache.Download("lost", done); }));

    // The returned hold is dropped at once, which gives the request up. The second that follows
    // would let a late answer show itself.
    cache.LoadJpeg("a", [](const Resource&) { FAIL() << "the request was given up"; });
    RunSeconds(1);
    EXPECT_EQ(Cached(), "");
}

TEST_F(AssetCacheTest, APictureThatCannotBeUsedIsSetAsideAndFetchedAgain)
{
    const std::filesystem::path file = FilePathTools::GetBundleLoadPath("ui/remotedyn/b.jpg");
    // The first damage was never encrypted; the second decrypts properly but holds no JPEG, so the
    // failure comes at a different step.
    for (const std::string& damage : {std::string{"garbage"}, EncryptDecrypt::EncryptBytes("no picture")}) {
        ASSERT_TRUE(Await([&](auto done) { cache.Download("b", done); }));
        ASSERT_TRUE(WriteFile(file, damage));
        std::optional<Resource> given;
        const auto hold = cache.LoadJpeg("b", [&](const Resource& asset) { given = asset; });
        RunUntil([&] { return given.has_value(); });
        EXPECT_EQ(given->index(), 0u);
        EXPECT_EQ(ReadFile(SetAsideName(file, 1)), damage);
        EXPECT_FALSE(cache.IsCached("b"));

        EXPECT_EQ(std::get<AssetRef<Asset>>(Fetch("b")->GetInstance()).As<Sprite>()->TextureRect(), (Rect{0, 0, 8, 4}));
        // Dropping the loaded picture and both files makes the second round download again and
        // compare the set-aside file with its own damage, not with that of the first round.
        cache.CleanUnusedAsset(0);
        std::filesystem::remove(SetAsideName(file, 1));
        std::filesystem::remove(file);
    }
}

TEST_F(AssetCacheTest, AnotherPictureInAFetchedFilesPlaceIsSetAsideAndFetchedAgain)
{
    const std::filesystem::path file = FilePathTools::GetBundleLoadPath("ui/remotedyn/b.jpg");
    ASSERT_TRUE(Await([&](auto done) { cache.Download("b", done); }));
    // This picture is sound and properly encrypted, so decoding alone would accept it; only its
    // content differs from what was downloaded. Its 16 by 2 shape tells it from the published 8 by
    // 4.
    const std::vector<std::uint8_t> other = Texture{16, 2}.EncodeToJpeg();
    const std::string another = EncryptDecrypt::EncryptBytes(std::string{other.begin(), other.end()});
    ASSERT_TRUE(WriteFile(file, another));

    std::optional<Resource> given;
    const auto hold = cache.LoadJpeg("b", [&](const Resource& asset) { given = asset; });
    RunUntil([&] { return given.has_value(); });
    EXPECT_EQ(given->index(), 0u);
    EXPECT_EQ(ReadFile(SetAsideName(file, 1)), another);
    EXPECT_EQ(std::get<AssetRef<Asset>>(Fetch("b")->GetInstance()).As<Sprite>()->TextureRect(), (Rect{0, 0, 8, 4}));
}

} // namespace
} // namespace lorimel
