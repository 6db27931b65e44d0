// What a resource server may make the game hold in memory or write to disk: no more than the game's own bounds, and
// nothing at all of a file whose size is misstated.
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>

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
        EXPECT_EQ(std::filesystem::file_size(job->tempPath), 0u);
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
