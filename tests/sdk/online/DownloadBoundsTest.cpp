// What a resource server may make the game hold in memory or write to disk: no more than the game's own bounds, and
// nothing at all of a file whose size is misstated.
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "gamedata/text/FileErrorText.h"
#include "gamedata/text/LocalizationManager.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadManager.h"
#include "sdk/online/download/StalePartialFiles.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <mutex>

namespace lorimel {
namespace {

using namespace peer_limits;

constexpr char kName[] = "ui/panels.ab";
constexpr std::int64_t kGiB = std::int64_t{1} << 30;
/// What the sockets between a peer and the game may hold beyond what the game has taken.
constexpr std::int64_t kSocketSlack = std::int64_t{16} << 20;

/// Sends `count` bytes of blanks, or as many as the other side takes before it hangs up. Gives how many it took.
std::int64_t Flood(ScriptedPeer::Connection& client, std::int64_t count)
{
    const std::string piece(std::size_t{64} << 10, ' ');
    std::int64_t sent = 0;
    while (sent < count && client.Write(piece))
        sent += static_cast<std::int64_t>(piece.size());
    return sent;
}

Json Entry(const std::string& name, const std::string& md5, std::int64_t size)
{
    return {{"AssetBundleName", name}, {"HashString", md5}, {"Crc", 7}, {"Size", size}};
}

std::string Manifest(const Json& bundles)
{
    const Json group = {{"AssetBundles", bundles}, {"Version", "v2"}, {"UpdateWholeGroup", true}};
    return ToText({{"Version", "v2"}, {"ResGroups", {{"UI", group}}}});
}

class DownloadBoundsTest : public OnlineTest {
protected:
    static std::string Local(const std::string& name = kName) { return FilePathTools::GetBundleLoadPath(name); }
    static std::string ManifestPath() { return "/assets/android/" + VersionManager::RemoteVersionFileName(); }

    bool FetchManifests()
    {
        return Await([](auto answer) { VersionManager::Instance().LoadVersionFile(answer); });
    }

    DownloadResult Download(const DownloadManager::Job& job)
    {
        RunUntil([&] { return job->isFinished; });
        return job->result;
    }

    const std::string bundle = std::string(100'000, 'b');
    const std::string md5 = Digest::Md5Hex(bundle);
};

TEST_F(DownloadBoundsTest, AManifestOfAnyLengthIsTakenOnlyUpToItsBound)
{
    const struct {
        const char* how;
        std::string head;
    } kCases[] = {
        {"announced", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1073741824\r\n\r\n"},
        {"unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"},
        {"chunked", "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n40000000\r\n"},
    };
    for (const auto& [how, head] : kCases) {
        SCOPED_TRACE(how);
        std::atomic<std::int64_t> sent = 0;
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            client.ReadRequest();
            if (client.Write(head))
                sent = Flood(client, kGiB);
        }};
        RestartAgainst(peer.Url());
        EXPECT_FALSE(FetchManifests());
        EXPECT_EQ(VersionManager::Instance().GetRemoteVersion()->Version,
                  VersionManager::Instance().GetLocalVersion()->Version);
        EXPECT_LT(sent, static_cast<std::int64_t>(kMaxManifestBytes) + kSocketSlack);
    }
}

/// A file host that announces another size than the manifest, or more than any bundle may have, is refused before
/// the file is asked for, however it would have gone on.
TEST_F(DownloadBoundsTest, AMisstatedSizeIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* how;
        std::int64_t announced;
        bool listed;
    } kCases[] = {
        {"a gibibyte for a bundle that the manifest sizes", kGiB, true},
        {"one byte more than the manifest gives", 100'001, true},
        {"a gibibyte for a bundle of no manifest", kGiB, false},
        {"one byte past the bound for a bundle of no manifest", kMaxBundleBytes + 1, false},
    };
    for (const auto& [how, announced, listed] : kCases) {
        SCOPED_TRACE(how);
        std::atomic<int> heads = 0;
        std::atomic<int> gets = 0;
        const std::string manifest = Manifest({{kName, Entry(kName, md5, 100'000)}});
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            const std::string request = client.ReadRequest();
            if (request.starts_with("GET " + ManifestPath())) {
                client.Write(ScriptedPeer::Response(200, "", manifest));
            } else if (request.starts_with("HEAD")) {
                ++heads;
                client.Write(
                    fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", announced));
            } else {
                ++gets;
                client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                Flood(client, announced);
            }
        }};
        RestartAgainst(peer.Url());
        ASSERT_TRUE(WriteFile(Local(), "old"));
        ASSERT_TRUE(FetchManifests());
        DownloadManager& downloads = DownloadManager::Instance();
        const auto job = listed ? downloads.DownloadInSeconds(kName, md5, {})
                                : downloads.DownloadInSeconds("v2", kName, md5, {}, {});

        EXPECT_EQ(Download(job), DownloadResult::Md5Error);
        EXPECT_EQ(heads, 4);
        EXPECT_EQ(gets, 0);
        EXPECT_FALSE(std::filesystem::exists(job->tempPath));
        EXPECT_EQ(ReadFile(Local()), "old");
    }
}

/// A transfer whose own headers place it elsewhere in the file, or make it longer than what is left, is refused at its
/// first byte.
TEST_F(DownloadBoundsTest, ATransferThatDisagreesWithItsRangeIsRefused)
{
    const struct {
        const char* headers;
        DownloadResult result;
    } kCases[] = {
        {"Content-Length: 1073741824\r\n", DownloadResult::Md5Error},
        {"Content-Range: bytes 500-99999/100000\r\n", DownloadResult::Md5Error},
        {"Content-Range: bytes 0-99999/1073741824\r\n", DownloadResult::Md5Error},
        {"Content-Range: bytes 0-99999/100000\r\nContent-Length: 100000\r\n", DownloadResult::Success},
        {"Content-Range: bytes 0-99999/*\r\n", DownloadResult::Success},
    };
    for (const auto& [headers, result] : kCases) {
        SCOPED_TRACE(headers);
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            const std::string request = client.ReadRequest();
            if (request.starts_with("HEAD"))
                client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n");
            else if (client.Write(fmt::format("HTTP/1.1 206 Partial\r\nConnection: close\r\n{}\r\n", headers)))
                client.Write(bundle);
        }};
        RestartAgainst(peer.Url());
        ASSERT_TRUE(WriteFile(Local(), "old"));
        std::int64_t most = 0;
        const auto job = DownloadManager::Instance().DownloadInSeconds(
            "v2", kName, md5, {}, [&](std::int64_t done, std::int64_t) { most = std::max(most, done); });

        EXPECT_EQ(Download(job), result);
        if (result == DownloadResult::Success) {
            EXPECT_TRUE(ReadFile(Local()) == bundle);
        } else {
            EXPECT_EQ(most, 0);
            EXPECT_EQ(ReadFile(Local()), "old");
        }
    }
}

/// Each bad entry beside a good one: the good one is still listed and downloaded, and the bad one is not.
TEST_F(DownloadBoundsTest, AnEntryThatCannotBeUsedIsLeftOutAlone)
{
    const Json good = Entry(kName, md5, 100'000);
    const auto with = [&](const char* key, Json value) {
        Json entry = good;
        entry[key] = std::move(value);
        return entry;
    };
    const std::string kTooLong = std::string(300, 'n') + ".ab";
    const std::pair<std::string, Json> kBad[] = {
        {"../../x.ab", Entry("../../x.ab", md5, 1)},
        {"ui\\..\\..\\x.ab", good},
        {"/tmp/x.ab", good},
        {"", good},
        {std::string("a\0b.ab", 6), good},
        {"a\nb.ab", good},
        {kTooLong, good},
        {"Version.txt", good},
        {"ui/./x.ab", good},
        {"ui//x.ab", good},
        {std::string{kName} + "/x.ab", good},
        {"x.ab", with("HashString", 12345)},
        {"x.ab", with("HashString", "not a digest")},
        {"x.ab", with("HashString", ToUpper(md5))},
        {"x.ab", with("Size", -1)},
        {"x.ab", with("Size", kMaxBundleBytes + 1)},
        {"x.ab", with("Size", "100000")},
        {"x.ab", with("Size", 1.5)},
        {"x.ab", with("Crc", -5)},
        {"x.ab", with("Crc", std::int64_t{1} << 32)},
        {"x.ab", with("AssetBundleName", 7)},
        {"x.ab", with("AssetBundleName", "../x.ab")},
        {"x.ab", with("DependenciesBundleNames", "y.ab")},
        {"x.ab", with("DependenciesBundleNames", Json::array({"../y.ab"}))},
        {"x.ab", with("DependenciesBundleNames", Json::array({1}))},
        {"x.ab", with("DependenciesBundleNames", Json(kMaxBundleDependencies + 1, "y.ab"))},
        {"x.ab", "not a record"},
    };
    folder.Write(std::string{"assets/android/v2/"} + kName, bundle);
    for (const auto& [key, entry] : kBad) {
        SCOPED_TRACE(key.substr(0, 40) + " " + entry.dump().substr(0, 80));
        Json bundles = {{kName, good}};
        bundles[key] = entry;
        folder.Write("assets/android/" + VersionManager::RemoteVersionFileName(), Manifest(bundles));
        StartDevice();
        std::filesystem::remove(Local());
        ASSERT_TRUE(FetchManifests());

        const auto update = VersionManager::Instance().GetUpdateFilesDict("UI");
        EXPECT_THAT(update, testing::ElementsAre(testing::Pair(kName, md5)));
        EXPECT_EQ(Download(DownloadManager::Instance().DownloadInSeconds(kName, md5, {})), DownloadResult::Success);
        EXPECT_TRUE(ReadFile(Local()) == bundle);
    }
}

TEST_F(DownloadBoundsTest, AGroupThatCannotBeUsedIsLeftOutAloneAndAManifestListsBundlesUpToItsBound)
{
    Json bundles = Json::object();
    for (std::size_t index = 0; index <= kMaxManifestBundles; ++index)
        bundles[fmt::format("b{}.ab", index)] = Entry(fmt::format("b{}.ab", index), md5, 1);
    Json manifest = ParseJson(Manifest(bundles));
    manifest["ResGroups"]["Data"] = {{"AssetBundles", {{"c.ab", Entry("c.ab", md5, 1)}}}, {"UpdateWholeGroup", "yes"}};
    manifest["ResGroups"]["Room"] = "not a record";

    const std::optional<VersionInfo> read = VersionInfo::FromText(ToText(manifest));
    ASSERT_TRUE(read);
    EXPECT_THAT(read->GetAssetBundlesByKey("UI"), testing::SizeIs(kMaxManifestBundles));
    EXPECT_FALSE(read->ResGroups.contains("Data"));
    EXPECT_FALSE(read->ResGroups.contains("Room"));
    EXPECT_FALSE(VersionInfo::FromText(R"({"Version": "../..", "ResGroups": {}})"));
}

} // namespace
} // namespace lorimel

namespace lorimel {
namespace {

using namespace peer_limits;

constexpr std::int64_t kHeavy = kMaxBundleBytes;

/// A file host that has no file: every request for one is answered 404, and counted.
struct EmptyHost {
    std::atomic<int> heads = 0;
    std::atomic<int> gets = 0;
    std::string manifest;
    ScriptedPeer peer{[this](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("GET /assets/android/Version."))
            return void(client.Write(ScriptedPeer::Response(200, "", manifest)));
        ++(request.starts_with("HEAD") ? heads : gets);
        client.Write(ScriptedPeer::Response(404));
    }};
};

using DownloadTotalsTest = DownloadBoundsTest;

/// Each entry of a bundle of the largest size, with its digest: the manifest is within its bound of text, but only
/// so many of its bundles fit in the folder's budget, and those past it are not downloaded.
TEST_F(DownloadTotalsTest, AManifestIsTakenOnlyUpToTheBytesThatTheFolderMayHold)
{
    Json bundles = Json::object();
    for (int index = 0; index < 28; ++index)
        bundles[fmt::format("heavy/{}.ab", index)] = Entry(fmt::format("heavy/{}.ab", index), md5, kHeavy);
    const std::string manifest = Manifest(bundles);
    ASSERT_LT(manifest.size(), kMaxManifestBytes);
    EmptyHost host;
    host.manifest = manifest;
    RestartAgainst(host.peer.Url());
    ASSERT_TRUE(FetchManifests());

    std::int64_t listed = 0;
    for (const auto& [name, digest] : VersionManager::Instance().GetUpdateFilesDict("UI"))
        listed += *VersionManager::Instance().GetRemoteVersion()->FindBundle("UI", name)->Size;
    EXPECT_EQ(listed, kMaxManifestTotalBytes);
    EXPECT_EQ(VersionManager::Instance().GetRemoteVersion()->GetAssetBundlesByKey("UI").size(),
              static_cast<std::size_t>(kMaxManifestTotalBytes / kHeavy));
}

/// Files whose size no manifest gives are held as their host announces them: past the budget the next is refused
/// before it is asked for.
TEST_F(DownloadTotalsTest, FilesThatNoManifestSizesShareABudget)
{
    std::mutex lock;
    std::map<std::string, int> gets;
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("HEAD")) {
            client.Write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", kHeavy));
            return;
        }
        const std::lock_guard locked{lock};
        ++gets[Split(request, ' ').at(1)];
        client.Write(ScriptedPeer::Response(404));
    }};
    RestartAgainst(peer.Url());
    const int admitted = static_cast<int>(kMaxUnlistedDownloadBytes / kHeavy);
    std::vector<DownloadManager::Job> jobs;
    for (int index = 0; index <= admitted; ++index)
        jobs.push_back(
            DownloadManager::Instance().DownloadInSeconds("v2", fmt::format("big/{}.ab", index), md5, {}, {}));
    for (const DownloadManager::Job& job : jobs)
        Download(job);

    for (int index = 0; index < admitted; ++index)
        EXPECT_EQ(jobs[index]->result, DownloadResult::Failed) << index;
    EXPECT_EQ(jobs.back()->result, DownloadResult::Md5Error);
    EXPECT_EQ(gets.size(), static_cast<std::size_t>(admitted));
    EXPECT_FALSE(gets.contains(fmt::format("/assets/android/v2/big/{}.ab", admitted)));
}

/// A disk that cannot hold the file is known before its first byte, and named with what it lacks; it is not asked
/// again, and leaves nothing behind.
TEST_F(DownloadTotalsTest, AFullDiskIsNamedWithWhatItLacksBeforeAByteArrives)
{
    std::atomic<int> heads = 0;
    std::atomic<int> gets = 0;
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        ++(request.starts_with("HEAD") ? heads : gets);
        if (request.starts_with("HEAD"))
            client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n");
        else
            client.Write(ScriptedPeer::Response(206, "", bundle));
    }};
    RestartAgainst(peer.Url());
    ASSERT_TRUE(LocalizationManager::LoadText("global_localization", true));
    LocalizationManager::Instance().InitConfig(true);
    const struct {
        std::uint64_t free;
        DownloadResult result;
    } kCases[] = {
        {0, DownloadResult::Failed},
        {99'999, DownloadResult::Failed},
        {100'000, DownloadResult::Success},
    };
    for (const auto& [free, result] : kCases) {
        SCOPED_TRACE(free);
        heads = gets = 0;
        std::filesystem::remove(Local());
        PretendFreeBytes(free);
        const auto job = DownloadManager::Instance().DownloadInSeconds("v2", kName, md5, {}, {});
        EXPECT_EQ(Download(job), result);
        PretendFreeBytes(std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(job->tempPath));
        EXPECT_EQ(heads, 1);
        if (result == DownloadResult::Success)
            continue;
        EXPECT_EQ(gets, 0);
        ASSERT_TRUE(job->fileFailure);
        EXPECT_EQ(job->fileFailure->error, std::errc::no_space_on_device);
        EXPECT_EQ(job->fileFailure->bytesShort, 100'000 - free);
        EXPECT_THAT(FileErrorText(*job->fileFailure),
                    testing::AllOf(testing::HasSubstr("free some space"), testing::HasSubstr("1 MB")));
    }
}

/// However an attempt fails before its first byte, no partial file stays.
TEST_F(DownloadTotalsTest, ADownloadThatFailsBeforeItsFirstByteLeavesNoPartialFile)
{
    const char* const kReplies[] = {
        "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
        "",
    };
    for (const char* reply : kReplies) {
        SCOPED_TRACE(reply);
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            const std::string request = client.ReadRequest();
            if (request.starts_with("HEAD") && *reply)
                client.Write(reply);
            else if (!request.starts_with("HEAD"))
                client.Write(ScriptedPeer::Response(500));
        }};
        RestartAgainst(peer.Url());
        const auto job = DownloadManager::Instance().DownloadInSeconds("v2", kName, md5, {}, {});
        EXPECT_NE(Download(job), DownloadResult::Success);
        EXPECT_FALSE(std::filesystem::exists(job->tempPath));
    }
}

/// The jobs of one batch share their retries: twenty bundles that no host has are asked for twenty times and then
/// only as often as the batch may retry, not four times each.
TEST_F(DownloadTotalsTest, TheRetriesOfABatchAreBoundedWhateverItHolds)
{
    EmptyHost host;
    RestartAgainst(host.peer.Url());
    constexpr int kBundles = 20;
    const auto retries = std::make_shared<int>(kMaxRetriesPerStart);
    std::vector<DownloadManager::Job> jobs;
    for (int index = 0; index < kBundles; ++index) {
        jobs.push_back(DownloadManager::Instance().DownloadInSeconds("v2", fmt::format("u/{}.ab", index), md5, {}, {}));
        jobs.back()->sharedRetries = retries;
    }
    for (const DownloadManager::Job& job : jobs)
        EXPECT_EQ(Download(job), DownloadResult::Failed);
    EXPECT_EQ(host.heads, kBundles + kMaxRetriesPerStart);
    EXPECT_EQ(*retries, 0);
}

/// A host that falls silent, before the reply or in the middle of the body, is given up on after one wait for the
/// whole batch: the retries are spent, and the jobs that wait behind those under way end with them, instead of each
/// retry and each of them waiting as long again.
TEST_F(DownloadTotalsTest, ABatchWhoseHostFallsSilentEndsAfterOneWait)
{
    for (const bool answersTheHead : {false, true}) {
        SCOPED_TRACE(answersTheHead ? "silent in the body" : "silent from the first request");
        std::atomic<int> heads = 0;
        const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
            const std::string request = client.ReadRequest();
            if (request.starts_with("HEAD"))
                ++heads;
            const std::string head = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", bundle.size());
            if (answersTheHead && request.starts_with("HEAD"))
                return void(client.Write(head));
            if (answersTheHead)
                client.Write(head + bundle.substr(0, 100));
            client.WaitForHangUp();
        }};
        RestartAgainst(peer.Url());
        constexpr int kBundles = 12;
        const auto retries = std::make_shared<int>(kMaxRetriesPerStart);
        std::vector<DownloadManager::Job> jobs;
        for (int index = 0; index < kBundles; ++index) {
            jobs.push_back(
                DownloadManager::Instance().DownloadInSeconds("v2", fmt::format("s/{}.ab", index), md5, {}, {}));
            jobs.back()->sharedRetries = retries;
        }
        for (const DownloadManager::Job& job : jobs)
            EXPECT_EQ(Download(job), DownloadResult::ServerUnreachable);
        EXPECT_LT(heads, kBundles);
        EXPECT_EQ(*retries, 0);
    }
}

/// The folder as a whole: what it holds already, and what the run's downloads were let in with, whatever their kind.
/// A file that would take it past its budget is refused before it is asked for; one that fits, or that is asked for
/// again at the same size, is let in.
TEST_F(DownloadTotalsTest, TheDownloadFolderAsAWholeHasABudget)
{
    std::mutex lock;
    std::map<std::string, int> gets;
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("HEAD")) {
            client.Write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", kHeavy));
            return;
        }
        const std::lock_guard locked{lock};
        ++gets[Split(request, ' ').at(1)];
        client.Write(ScriptedPeer::Response(404));
    }};
    RestartAgainst(peer.Url());
    // What earlier runs left: a file that takes no room on the disk, but counts at its length.
    const std::filesystem::path downloads = FilePathTools::PersistentFolderPathPlatform();
    std::filesystem::create_directories(downloads / "old");
    ASSERT_TRUE(WriteFile(downloads / "old/left.ab", ""));
    std::filesystem::resize_file(downloads / "old/left.ab", kMaxDownloadFolderBytes - kHeavy - kHeavy / 2);
    // A copy set aside as damaged is kept to be looked at, whatever its length, and leaves the budget to downloads.
    ASSERT_TRUE(WriteFile(downloads / "old/huge.ab.damaged-1", ""));
    std::filesystem::resize_file(downloads / "old/huge.ab.damaged-1", 10 * kMaxDownloadFolderBytes);
    RemoveStalePartialFiles(downloads, {});

    const struct {
        const char* name;
        bool sized;
        DownloadResult result;
    } kCases[] = {
        {"fits.ab", false, DownloadResult::Failed},
        {"fits.ab", false, DownloadResult::Failed},
        {"past.ab", false, DownloadResult::Md5Error},
        {"listed-past.ab", true, DownloadResult::Md5Error},
    };
    for (const auto& [name, sized, result] : kCases) {
        SCOPED_TRACE(name);
        const auto job = DownloadManager::Instance().DownloadInSeconds("v2", name, md5, {}, {});
        if (sized)
            job->expectedSize = kHeavy;
        EXPECT_EQ(Download(job), result);
        EXPECT_FALSE(std::filesystem::exists(job->tempPath));
        const std::lock_guard locked{lock};
        EXPECT_EQ(gets.contains(fmt::format("/assets/android/v2/{}", name)), result != DownloadResult::Md5Error);
    }
}

/// Past the budget, what earlier manifests named and the server's no longer does makes way for what it names now.
TEST_F(DownloadTotalsTest, DownloadsThatNoManifestListsMakeWayAtTheBudget)
{
    const std::filesystem::path downloads = FilePathTools::PersistentFolderPathPlatform();
    std::filesystem::create_directories(downloads / "old");
    ASSERT_TRUE(WriteFile(downloads / VersionManager::kVersionFileName,
                          Manifest({{"old/left.ab", Entry("old/left.ab", md5, kMaxBundleBytes)}})));
    ASSERT_TRUE(WriteFile(downloads / "old/left.ab", ""));
    std::filesystem::resize_file(downloads / "old/left.ab", kMaxDownloadFolderBytes - kHeavy / 2);
    ASSERT_TRUE(WriteFile(downloads / "kept.png", ""));
    std::filesystem::resize_file(downloads / "kept.png", kHeavy / 4);

    const std::string manifest = Manifest({{"ui/new.ab", Entry("ui/new.ab", md5, kHeavy)}});
    std::atomic<int> gets = 0;
    const ScriptedPeer host{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("GET /assets/android/Version."))
            return void(client.Write(ScriptedPeer::Response(200, "", manifest)));
        if (request.starts_with("HEAD"))
            return void(client.Write(
                fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", kHeavy)));
        ++gets;
        client.Write(ScriptedPeer::Response(404));
    }};
    RestartAgainst(host.Url());
    ASSERT_TRUE(FetchManifests());
    RemoveStalePartialFiles(downloads, {});
    const auto job = DownloadManager::Instance().DownloadInSeconds("ui/new.ab", md5, {});
    EXPECT_EQ(Download(job), DownloadResult::Failed);
    EXPECT_GT(gets, 0);
    EXPECT_FALSE(std::filesystem::exists(downloads / "old/left.ab"));
    EXPECT_TRUE(std::filesystem::exists(downloads / "kept.png"));
    EXPECT_FALSE(VersionManager::Instance().GetLocalVersion()->FindBundle("UI", "old/left.ab"));
}

/// Partial downloads of bundles that no manifest lists go, in the background, and so do empty ones; those of listed
/// bundles, and anything that is not a plain partial file, stay.
TEST_F(DownloadTotalsTest, PartialFilesOfBundlesNoLongerListedAreRemoved)
{
    const std::filesystem::path downloads = FilePathTools::PersistentFolderPathPlatform();
    const auto plant = [&](const std::string& name, std::string_view bytes = "part") {
        ASSERT_TRUE(WriteFile(downloads / name, bytes));
        std::filesystem::last_write_time(downloads / name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours{1});
    };
    plant("ui/listed.ab.temp");
    plant("ui/listed-empty.ab.temp", "");
    plant("ui/gone.ab.temp");
    plant("deep/er/gone.ab.temp");
    plant("ui/gone.ab");
    std::filesystem::create_directories(downloads / "folder.ab.temp");
    std::filesystem::create_symlink(downloads / "ui/gone.ab", downloads / "link.ab.temp");

    RemoveStalePartialFiles(downloads, {"ui/listed.ab", "ui/listed-empty.ab"});
    FinishRemovingStalePartialFiles();

    EXPECT_TRUE(std::filesystem::exists(downloads / "ui/listed.ab.temp"));
    EXPECT_FALSE(std::filesystem::exists(downloads / "ui/listed-empty.ab.temp"));
    EXPECT_FALSE(std::filesystem::exists(downloads / "ui/gone.ab.temp"));
    EXPECT_FALSE(std::filesystem::exists(downloads / "deep/er/gone.ab.temp"));
    EXPECT_TRUE(std::filesystem::exists(downloads / "ui/gone.ab"));
    EXPECT_TRUE(std::filesystem::is_directory(downloads / "folder.ab.temp"));
    EXPECT_TRUE(std::filesystem::is_symlink(downloads / "link.ab.temp"));
}

} // namespace
} // namespace lorimel
