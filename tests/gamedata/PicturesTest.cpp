/*
 * Checks how pictures are fetched, kept on disk, queued, and stamped with a logo for sharing. A
 * local server hands out files from the test's own folder, and most tests tell pictures apart by
 * their width alone, so a stale or wrong copy shows up as a number. Requests are answered while
 * Settle plays frames, so a result has to be read after it unless the picture is already held. The
 * sharing tests work on pixels and on the files left on disk.
 */
#include "gamedata/GameDataTest.h"

#include "engine/http/Http.h"
#include "engine/render/Sprite.h"
#include "framework/systems/GamePauseManager.h"
#include "gamedata/online/CustomDownloadSubsystem.h"
#include "gamedata/pictures/FacebookPicMgr.h"
#include "gamedata/pictures/OnlineImgManager.h"
#include "gamedata/pictures/ShareUtils.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "server/LocalServer.h"

namespace lorimel {

namespace {

class Pictures : public GameDataTest {
protected:
    /// Puts a picture of that width on the server, and gives its URL.
    std::string Serve(const std::string& path, int width)
    {
        // One pixel high, because the width is what identifies the picture. Serving the same path
        // again replaces the file but keeps the URL.
        const std::vector<std::uint8_t> png = Texture{width, 1}.EncodeToPng();
        EXPECT_TRUE(WriteFile(folder_ / "served" / path, std::string{png.begin(), png.end()}));
        return Url(path);
    }

    std::string Url(const std::string& path)
    {
        // The server starts with the first URL asked for and then stays for the rest of the test,
        // so its address does not change between calls.
        if (!server_)
            server_.emplace(server::ServerOptions{
                .dataFolder = folder_ / "server", .assetFolder = folder_ / "served", .secret = "s"});
        return server_->AssetUrl() + path;
    }

    static void Settle()
    {
        // Several rounds, because the work is spread over HTTP and frames: what one frame starts,
        // the next round can finish.
        for (int frame = 0; frame < 4; ++frame) {
            Http::Settle();
            RunFrames();
        }
    }

    /// 0 for a failure, -1 when no answer came.
    static int LoadWidth(const std::string& url, bool force = false)
    {
        // Shared with the callback, which may still run after this function has given up waiting
        // and returned -1.
        const auto width = std::make_shared<int>(-1);
        OnlineImgManager::Instance().LoadSprite(
            url, [width](const AssetRef<Sprite>& sprite) { *width = sprite ? sprite->GetTexture()->Width() : 0; },
            force);
        Settle();
        return *width;
    }

private:
    std::optional<server::LocalServer> server_;
};

// Both URLs end in room.png, so copies kept by file name would collide. After the server's file
// changes to width 3, the plain load still gives 1, and the forced one gives 3.
TEST_F(Pictures, EachUrlKeepsItsOwnCopyUntilItIsForced)
{
    const std::string first = Serve("a/room.png", 1);
    const std::string second = Serve("b/room.png", 2);
    EXPECT_EQ(LoadWidth(first), 1);
    EXPECT_EQ(LoadWidth(second), 2);

    Serve("a/room.png", 3);
    EXPECT_EQ(LoadWidth(first), 1);
    EXPECT_EQ(LoadWidth(first, true), 3);
}

TEST_F(Pictures, AnotherPictureInTheKeptFilesPlaceIsFetchedAgain)
{
    const std::string url = Serve("a/room.png", 1);
    ASSERT_EQ(LoadWidth(url), 1);
    // A valid picture of another width, so that being able to decode the kept file is not enough
    // to accept it.
    const std::vector<std::uint8_t> other = Texture{5, 1}.EncodeToPng();
    // Kept copies are named by the MD5 of their URL.
    const std::filesystem::path kept =
        std::filesystem::path{FilePathTools::PersistentFolderPathPlatform()} / "room_img" / Digest::Md5Hex(url);
    ASSERT_TRUE(WriteFile(kept, std::string{other.begin(), other.end()}));
    EXPECT_EQ(LoadWidth(url), 1);
}

// Covers a file the server does not have, one that is no picture, a scheme other than HTTP and an
// empty URL. Each must give 0, an answer without a sprite, rather than -1 for silence, and leave
// nothing counted as downloading.
TEST_F(Pictures, EveryFailureCallsBack)
{
    ASSERT_TRUE(WriteFile(folder_ / "served" / "text.png", "no picture"));
    for (const std::string& url :
         {Url("missing.png"), Url("text.png"), std::string{"file:///etc/hostname"}, std::string{}})
        EXPECT_EQ(LoadWidth(url), 0) << url;
    EXPECT_EQ(CustomDownloadSubsystem::Instance().CurrentDownloadCount(), 0);
}

TEST_F(Pictures, CancellingDropsOnlyTheDownloadsThatWait)
{
    CustomDownloadSubsystem& queue = CustomDownloadSubsystem::Instance();
    int answers = 0;
    for (int request = 0; request < 6; ++request)
        queue.Download(Serve("room.png", 1), [&answers](auto) { ++answers; });
    // One frame starts the first request; the other five still wait.
    RunFrames();
    ASSERT_EQ(queue.CurrentDownloadCount(), 1);

    queue.CancelAllDownloading();
    Settle();
    // The running download finishes and answers. The five that waited are dropped without a
    // callback.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(queue.CurrentDownloadCount(), 0);
}

TEST_F(Pictures, ProfilePicturesAreFetchedOnce)
{
    Serve("7/picture", 4);
    FacebookPicMgr& avatars = FacebookPicMgr::Instance();
    // The id takes the place of {0}, so "7" asks for the file served above.
    avatars.fbAvatarUrl = Url("{0}/picture");

    std::vector<std::string> answers;
    const auto note = [&](const std::string& id, const AssetRef<Texture>& picture) {
        answers.push_back(id + (picture ? " found" : " none"));
    };
    for (const char* id : {"0", "7", "8"}) {
        avatars.GetFacebookPic(id, note);
        Settle();
    }
    // Answered without a Settle in between, so the picture comes from memory.
    avatars.GetFacebookPic("7", note);
    // A picture that cannot be fetched is never answered.
    EXPECT_THAT(answers, testing::ElementsAre("0 none", "7 found", "7 found"));
}

// The mark is 2 wide and keeps 1 pixel from the right, so it starts at x = 4 - 2 - 1 = 1. Its
// transparent pixel leaves blue at index 1 and its opaque one puts red at index 2. Rows run from
// the bottom up, so the first four entries are the bottom row.
TEST_F(Pictures, TheWatermarkBlendsIntoTheBottomRightCorner)
{
    const Color32 blue{0, 0, 255};
    const Color32 red{255, 0, 0};
    Texture picture{4, 2, std::vector(8, blue)};
    ShareUtils::AddWatermark(picture, Texture{2, 1, {Color32{255, 0, 0, 0}, red}}, 1, 0);
    EXPECT_THAT(picture.Pixels(), testing::ElementsAre(blue, blue, red, blue, blue, blue, blue, blue));
}

// Three shares use two names in turn: width 8 goes to shared_img1, 16 to shared_img0, and 24
// overwrites the 8. The desktop copies are numbered instead, so "Lorimel 1.jpg" still has width 8.
TEST_F(Pictures, SharingAlternatesTwoFilesAndTheDesktopKeepsEveryPicture)
{
    systems_->AddSubSystem<GamePauseManager>();
    for (const int width : {8, 16, 24}) {
        Texture picture{width, 8};
        ShareUtils::ShareImg(picture, "My room", "Look!", "Lorimel");
    }

    const auto widthOf = [](const std::filesystem::path& file) {
        const std::string bytes = ReadFile(file).value();
        return Texture::FromImage(std::vector<std::uint8_t>{bytes.begin(), bytes.end()})->Width();
    };
    const std::filesystem::path share = FilePathTools::PersistentFolderPathPlatform() + "/Share";
    EXPECT_EQ(widthOf(share / "shared_img0.jpg"), 16);
    EXPECT_EQ(widthOf(share / "shared_img1.jpg"), 24);
    EXPECT_EQ(widthOf(folder_ / "Shared" / "Lorimel 1.jpg"), 8);
}

TEST_F(Pictures, ASharedPictureCarriesTheLogoInItsBottomRightCorner)
{
    systems_->AddSubSystem<GamePauseManager>();
    const AssetRef<Texture> logo =
        ResourcesManager::Instance().LoadResource<Texture>("UI/Basic/TextuerRes/UILogin/logo");
    ASSERT_TRUE(logo);
    const Color32 sky{40, 90, 230};
    // Three times the logo in both directions, which leaves the opposite corner well clear of it.
    Texture picture{3 * logo->Width(), 3 * logo->Height(), std::vector(9 * logo->Width() * logo->Height(), sky)};
    ShareUtils::ShareImg(picture, "My room", "Look!", "Lorimel");

    // Whichever of its two names the share took.
    const std::filesystem::directory_iterator files{FilePathTools::PersistentFolderPathPlatform() + "/Share"};
    const std::string bytes = ReadFile(files->path()).value();
    const AssetRef<Texture> shared = Texture::FromImage(std::vector<std::uint8_t>{bytes.begin(), bytes.end()});
    // Distance from the background colour. JPEG changes pixels slightly, so the checks use
    // thresholds instead of equality.
    const auto awayFromSky = [&](int x, int y) {
        const Color change = shared->GetPixel(x, y) - sky.ToColor();
        return std::hypot(change.r, change.g, change.b);
    };
    // The middle of the logo, whose tag is teal; the opposite corner, far from it.
    EXPECT_GT(awayFromSky(shared->Width() - logo->Width() / 2, logo->Height() / 2), 0.3f);
    // Rows count from the bottom, so this point is near the top left.
    EXPECT_LT(awayFromSky(logo->Width() / 2, shared->Height() - logo->Height() / 2), 0.05f);
}

} // namespace

} // namespace lorimel
