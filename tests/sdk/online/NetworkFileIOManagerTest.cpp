/*
 * Fetches files by URL through NetworkFileIOManager and tells from the status and the peer's
 * request count whether the bytes came from memory, from disk or from the network. A scripted peer
 * answers by path with a cacheable picture, a 404, a cut reply or an endless one. Results are
 * flattened into one string, such as "failed 404 gone", so a single comparison covers success,
 * status and body. StartDevice stands for a restart, after which the copy on disk remains but the
 * one in memory does not. The last test uses the memory cache directly.
 */
#include "sdk/online/files/NetworkFileIOManager.h"
#include "engine/http/PeerLimits.h"
#include "support/NodePeer.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>

namespace lorimel {
namespace {

class NetworkFileIOManagerTest : public OnlineTest {
protected:
    /// Gives "status body", after "failed" for a failure.
    std::string Fetch(const std::string& path) { return FetchFrom(peer.Url() + path); }

    // An empty string means that no answer has come yet. That works because the callback always
    // writes at least a status and a space, even for an empty body.
    std::string FetchFrom(const std::string& url)
    {
        std::string result;
        NetworkFileIOManager::Instance().GetFileBytesWithUrl(url, Into(result));
        RunUntil([&] { return !result.empty(); });
        return result;
    }

    // Keeps a reference to the string, which must outlive the request.
    static NetworkFileIOManager::OnResponse Into(std::string& result)
    {
        return [&result](bool succeeded, const FileBytes& bytes, int status) {
            result = fmt::format("{}{} {}", succeeded ? "" : "failed ", status, *bytes);
        };
    }

    // The counters stand before the peer so that they exist before its handler can run and are
    // destroyed after it.
    std::atomic<int> requests = 0;
    /// Of the endless files, announced as a gibibyte or not announced at all.
    std::atomic<std::int64_t> flooded = 0;
    const ScriptedPeer peer{[this](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        ++requests;
        // Tested first, and matches both endless paths; the longer name then decides whether a
        // length is announced. Writing stops when a write fails or after 1 GiB, which is 16,384
        // pieces of 64 KiB and the length announced.
        if (request.starts_with("GET /endless")) {
            const bool announced = request.starts_with("GET /endless-announced");
            client.Write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\n{}\r\n",
                                     announced ? "Content-Length: 1073741824\r\n" : ""));
            const std::string piece(std::size_t{64} << 10, 'x');
            while (flooded < std::int64_t{1} << 30 && client.Write(piece))
                flooded += static_cast<std::int64_t>(piece.size());
        } else if (request.starts_with("GET /cut"))
            client.Write("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\npic");
        else if (!request.starts_with("GET /picture"))
            client.Write(ScriptedPeer::Response(404, "Cache-Control: max-age=60\r\n", "gone"));
        else if (ScriptedPeer::HeaderOf(request, "If-None-Match") == "\"one\"")
            client.Write(ScriptedPeer::Response(304));
        else
            client.Write(ScriptedPeer::Response(200, "ETag: \"one\"\r\nCache-Control: max-age=60\r\n", "picture"));
    }};
};

// The first caller is dropped while its download goes on, and the two that follow share that
// download, so one request serves all. The later "0 picture" is the copy in memory, which has no
// HTTP status.
TEST_F(NetworkFileIOManagerTest, CallersShareADownloadThatThenAgesThroughTheCaches)
{
    std::string forgotten;
    std::string sharing;
    NetworkFileIOManager& files = NetworkFileIOManager::Instance();
    files.GetFileBytesWithUrl(peer.Url() + "/picture", Into(forgotten));
    files.RemoveGetFileBytesResponse(peer.Url() + "/picture");
    files.GetFileBytesWithUrl(peer.Url() + "/picture", Into(sharing));
    EXPECT_EQ(Fetch("/picture"), "200 picture");
    EXPECT_EQ(sharing, "200 picture");
    EXPECT_EQ(forgotten, "");
    EXPECT_EQ(Fetch("/picture"), "0 picture");

    const std::tuple<double, const char*, int> kRestarts[] = {
        // seconds later, result, requests so far
        {1, "200 picture", 1},
        {60, "304 picture", 2},
        {7 * 86400, "200 picture", 3},
    };
    // The steps add up. After 1 second the copy on disk is within its max-age of 60 and no request
    // is made. After 61 it is stale, and the peer confirms it with a 304. Seven days after that it
    // is fetched anew: the peer sends 200 only when no matching ETag is offered.
    for (const auto& [seconds, result, requestsSoFar] : kRestarts) {
        clock->Advance(seconds);
        StartDevice();
        EXPECT_EQ(Fetch("/picture"), result);
        EXPECT_EQ(requests, requestsSoFar);
    }
}

// The 404 allows caching for 60 seconds, yet both rounds must reach the peer: two paths, twice,
// make 4 requests. The cut reply announced 7 bytes and sent 3; it is reported with status 0, not
// 200, along with the bytes that came.
TEST_F(NetworkFileIOManagerTest, FailuresAreNeverCached)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Fetch("/missing"), "failed 404 gone");
        EXPECT_EQ(Fetch("/cut"), "failed 0 pic");
    }
    EXPECT_EQ(requests, 4);
}

TEST_F(NetworkFileIOManagerTest, AFileServerWrittenByOthersConfirmsTheCopyOnDisk)
{
    if (const auto missing = NodePeer::Missing({"send"}))
        GTEST_SKIP() << *missing;
    folder.Write("assets/pictures/cat.png", "picture");
    const NodePeer server{"file-server.js", {AssetFolder().string()}};
    const std::string url = server.Url() + "/assets/pictures/cat.png";
    EXPECT_EQ(FetchFrom(url), "200 picture");
    // Kept on disk, but to be confirmed before each use ("max-age=0"): the server does so without sending it again.
    StartDevice();
    EXPECT_EQ(FetchFrom(url), "304 picture");
    // The body of the 404 is the server's own wording, so only the beginning is compared.
    EXPECT_THAT(FetchFrom(server.Url() + "/assets/pictures/dog.png"), testing::StartsWith("failed 404 "));
}

TEST_F(NetworkFileIOManagerTest, AFileIsTakenOnlyUpToItsBound)
{
    // What the sockets between the peer and the game may hold beyond what the game has taken.
    constexpr std::int64_t kSocketSlack = std::int64_t{16} << 20;
    for (const char* path : {"/endless-announced", "/endless"}) {
        SCOPED_TRACE(path);
        // The peer's handler only adds to this count, and stops at once if it already stands at 1
        // GiB.
        flooded = 0;
        std::optional<std::pair<bool, std::size_t>> result;
        NetworkFileIOManager::Instance().GetFileBytesWithUrl(
            peer.Url() + path,
            [&](bool succeeded, const FileBytes& bytes, int) { result = {succeeded, bytes->size()}; });
        RunUntil([&] { return result.has_value(); });
        EXPECT_FALSE(result->first);
        EXPECT_LE(result->second, peer_limits::kMaxFetchedFileBytes);
        // Counts what the peer managed to write, not what the game kept, so it shows that the
        // transfer was stopped and not merely its result cut short.
        EXPECT_LT(flooded, static_cast<std::int64_t>(peer_limits::kMaxFetchedFileBytes) + kSocketSlack);
    }
}

TEST_F(NetworkFileIOManagerTest, MemoryLetsTheLeastRecentlyUsedGo)
{
    FileMemoryCacheManager& cache = FileMemoryCacheManager::Instance();
    constexpr std::size_t kLimit = FileMemoryCacheManager::kMaxSingleFileMemoryCacheSize;
    // An entry of exactly the limit is already too large; one byte less, as below, is accepted.
    cache.AddDataToMemoryCache("too large", std::make_shared<std::string>(kLimit, 'x'));
    EXPECT_EQ(cache.CurrentMemoryCacheSize(), 0u);

    const auto largest = std::make_shared<const std::string>(kLimit - 1, 'x');
    // The repeated "9" replaces its entry and is not counted twice, so ten entries are held.
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "9"})
        cache.AddDataToMemoryCache(key, largest);
    // Reading "0" makes it the most recently used, which leaves "1" as the oldest. The total has
    // room for ten such entries but not eleven, so adding "new" drops "1".
    EXPECT_TRUE(cache.GetDataFromMemoryCache("0"));
    cache.AddDataToMemoryCache("new", largest);
    EXPECT_TRUE(cache.GetDataFromMemoryCache("0"));
    EXPECT_FALSE(cache.GetDataFromMemoryCache("1"));
    EXPECT_EQ(cache.CurrentMemoryCacheSize(), 10 * largest->size());
}

} // namespace
} // namespace lorimel
