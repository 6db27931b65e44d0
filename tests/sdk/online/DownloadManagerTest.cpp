/*
 * Runs the real DownloadManager against servers the tests control, and checks what ends on disk,
 * which stage events were logged and which jobs reported back. The fixture writes one 100,000-byte
 * bundle where the server looks for version v2. Tests queue a job, pump frames until it finishes,
 * then compare the local file with that bundle. A download grows in a ".temp" file beside its
 * target and takes the target's place once its digest matches, so many cases plant an "old" target
 * or a leftover ".temp" first. The event log runs on until a test clears it.
 */
#include "sdk/online/download/DownloadManager.h"
#include "engine/core/Json.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "support/EventLog.h"
#include "support/NodePeer.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using testing::ElementsAre;

constexpr char kName[] = "ui/panels.ab";
constexpr int kSize = 100'000;

// Joins 0, 1, 2 and so on as text, so that the content differs from place to place and a part
// resumed at the wrong offset spoils the digest. Numbers up to 9999 give 38,890 characters, and
// 12,222 five-digit ones fill the rest to exactly 100,000.
std::string Numbers()
{
    std::string bytes;
    for (int number = 0; bytes.size() < kSize; ++number)
        bytes += std::to_string(number);
    return bytes.substr(0, kSize);
}

class DownloadManagerTest : public OnlineTest {
protected:
    DownloadManagerTest() { folder.Write(std::string{"assets/android/v2/"} + kName, bundle); }

    static DownloadManager& Downloads() { return DownloadManager::Instance(); }
    static std::string Local(const std::string& name = kName) { return FilePathTools::GetBundleLoadPath(name); }

    // Every job queued here records its file name when it reports back, whatever its result, so
    // the order of "completed" is the order in which jobs ended.
    DownloadManager::Job Queue(const std::string& name, const std::string& md5)
    {
        return Downloads().DownloadInSeconds(
            "v2", name, md5, [this](const DownloadInfo& info) { completed.push_back(info.fileName); }, {});
    }

    // Blocks by pumping frames until the job is finished. The result is read only then.
    DownloadResult Download(const std::string& name, const std::string& md5)
    {
        const auto job = Queue(name, md5);
        RunUntil([&] { return job->isFinished; });
        return job->result;
    }

    std::vector<std::string> Stages() const
    {
        std::vector<std::string> stages;
        for (const DownloadFileEvent& event : log.events)
            stages.push_back(event.stage);
        return stages;
    }

    // Declared before "md5", which is computed from it: members are initialised in this order.
    const std::string bundle = Numbers();
    const std::string md5 = Digest::Md5Hex(bundle);
    const EventLog<DownloadFileEvent> log;
    std::vector<std::string> completed;
};

TEST_F(DownloadManagerTest, ABundleThatTheManifestShowsChangedReplacesTheOldOne)
{
    // Builds a manifest with a single group, "UI", holding the one bundle, so that two versions
    // differ only in their version and hash.
    const auto manifest = [](const char* version, const std::string& hash) {
        const Json entry = {{"AssetBundleName", kName}, {"HashString", hash}};
        const Json group = {{"AssetBundles", {{kName, entry}}}, {"UpdateWholeGroup", true}};
        return ToText({{"Version", version}, {"ResGroups", {{"UI", group}}}});
    };
    ASSERT_TRUE(WriteFile(Local(), "old"));
    ASSERT_TRUE(WriteFile(Local("Version.txt"), manifest("v1", Digest::Md5Hex("old"))));
    // The trailing space in the hash is deliberate input: the download below must still accept the
    // bundle whose digest lacks it.
    folder.Write("assets/android/" + VersionManager::RemoteVersionFileName(), manifest("v2", md5 + " "));
    ASSERT_TRUE(Await([](auto answer) { VersionManager::Instance().LoadVersionFile(answer); }));

    const std::string hash = VersionManager::Instance().GetUpdateFilesDict("UI").at(kName);
    // Here the name has a backslash and no version is given, yet the job must find the file that
    // exists only under v2 and write it to the same local path as "ui/panels.ab".
    const auto job = Downloads().DownloadInSeconds("ui\\panels.ab", hash, {});
    RunUntil([&] { return job->isFinished; });
    EXPECT_EQ(job->result, DownloadResult::Success);
    EXPECT_EQ(ReadFile(Local()), bundle);
    EXPECT_FALSE(std::filesystem::exists(job->tempPath));
    EXPECT_THAT(Stages(), ElementsAre("head_start", "head_finish", "start", "finish"));
}

TEST_F(DownloadManagerTest, ResumesAfterACut)
{
    constexpr int kBeforeCut = 30'000;
    const std::string whole = ScriptedPeer::Response(200, "", bundle);
    // Dropping the last 100,000 characters leaves just the status line and headers that were made
    // for the whole body.
    const std::string head = whole.substr(0, whole.size() - kSize);
    // Ranges are matched as exact text, and a request with any other range gets no reply. The
    // first ranged request gets 30,000 bytes and is cut off. The next must therefore ask from byte
    // 30000, and gets the remaining 70,000 as a 206.
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const std::string range = ScriptedPeer::HeaderOf(client.ReadRequest(), "Range");
        if (range.empty())
            client.Write(head);
        else if (range == "bytes=0-100000")
            client.Write(head + bundle.substr(0, kBeforeCut));
        else if (range == "bytes=30000-100000")
            client.Write(ScriptedPeer::Response(206, "", bundle.substr(kBeforeCut)));
    }};
    RestartAgainst(peer.Url());
    EXPECT_EQ(Download(kName, md5), DownloadResult::Success);
    EXPECT_EQ(ReadFile(Local()), bundle);
    // The cut counts as one failure, and the resumed attempt adds none.
    EXPECT_THAT(Stages(), testing::Contains("failure").Times(1));
}

TEST_F(DownloadManagerTest, MakesTheBestOfWhatAnEarlierRunLeft)
{
    const std::pair<std::string, int> kCases[] = {
        {bundle.substr(0, 500), 1}, // resumed
        {bundle, 1},                // whole, as after a rename that failed: put in place with no range asked for
        {"of another version", 2},  // refused by its digest, and fetched again
    };
    for (const auto& [partial, attempts] : kCases) {
        // Planted under the name that the download itself uses for its unfinished file, so the job
        // takes it for its own earlier work.
        ASSERT_TRUE(WriteFile(Local() + ".temp", partial));
        log.events.clear();
        EXPECT_EQ(Download(kName, md5), DownloadResult::Success);
        EXPECT_EQ(ReadFile(Local()), bundle);
        // A "start" is logged for each attempt, even when the leftover is already whole and
        // nothing needs fetching, hence 1 and not 0 for the second case.
        EXPECT_THAT(Stages(), testing::Contains("start").Times(attempts));
    }
}

TEST_F(DownloadManagerTest, ResumesOrStartsAfreshAgainstAFileServerWrittenByOthers)
{
    if (const auto missing = NodePeer::Missing({"send"}))
        GTEST_SKIP() << *missing;
    const std::string cut = bundle.substr(0, 30'000);
    const struct {
        const char* ranges;
        std::string partial;
        int attempts;
    } kCases[] = {
        {"ranges", "", 1},
        {"ranges", cut, 1},
        // Whole already, as after a rename that failed: put in place without the range past the end, which such a
        // server would refuse.
        {"ranges", bundle, 1},
        // The whole file after the part already there fails the digest, and the next attempt starts from nothing.
        {"whole", cut, 2},
    };
    for (const auto& [ranges, partial, attempts] : kCases) {
        SCOPED_TRACE(fmt::format("{} after {} bytes", ranges, partial.size()));
        const NodePeer server{"file-server.js", {AssetFolder().string(), ranges}};
        RestartAgainst(server.Url());
        // With an old file in place, reading the bundle back afterwards proves a replacement.
        ASSERT_TRUE(WriteFile(Local(), "old"));
        ASSERT_TRUE(WriteFile(Local() + ".temp", partial));
        log.events.clear();
        EXPECT_EQ(Download(kName, md5), DownloadResult::Success);
        EXPECT_EQ(ReadFile(Local()), bundle);
        EXPECT_THAT(Stages(), testing::Contains("start").Times(attempts));
    }
    const NodePeer server{"file-server.js", {AssetFolder().string()}};
    RestartAgainst(server.Url());
    ASSERT_TRUE(WriteFile(Local(), "old"));
    EXPECT_EQ(Download(kName, Digest::Md5Hex("something else")), DownloadResult::Md5Error);
    EXPECT_EQ(ReadFile(Local()), "old");
}

// Each attempt fetches the file to its end before the digest is compared, so "finish" is logged
// four times although nothing is accepted. The job still reports back once, not once per attempt.
TEST_F(DownloadManagerTest, FourWrongDigestsEndItAndKeepTheOldFile)
{
    ASSERT_TRUE(WriteFile(Local(), "old"));
    EXPECT_EQ(Download(kName, Digest::Md5Hex("something else")), DownloadResult::Md5Error);
    EXPECT_THAT(Stages(), testing::Contains("finish").Times(4));
    EXPECT_EQ(ReadFile(Local()), "old");
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(DownloadManagerTest, NothingPastTheAnnouncedSizeIsTaken)
{
    constexpr std::int64_t kAnnounced = 1'000;
    constexpr std::size_t kPiece = 64 * 1024;
    constexpr int kPieces = 1024;
    // The HEAD reply is the only place where a size is given. The second reply has no
    // Content-Length, so the 1,000 bytes announced earlier are all that can bound it.
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) {
        const std::string request = client.ReadRequest();
        if (request.starts_with("HEAD")) {
            client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000\r\n\r\n");
            return;
        }
        // 64 MiB, in the reply to a range of 1,000 bytes.
        client.Write("HTTP/1.1 206 Partial\r\nConnection: close\r\n\r\n");
        const std::string piece(kPiece, 'x');
        for (int count = 0; count < kPieces; ++count)
            client.Write(piece);
    }};
    RestartAgainst(peer.Url());
    ASSERT_TRUE(WriteFile(Local(), "old"));
    std::int64_t most = 0;
    // The progress callback writes to the local "most", so the job has to finish before this test
    // returns.
    const auto job = Downloads().DownloadInSeconds(
        "v2", kName, md5, {}, [&](std::int64_t done, std::int64_t) { most = std::max(most, done); });
    RunUntil([&] { return job->isFinished; });

    // The bytes kept are all 'x', so each of the four attempts ends in a wrong digest, and the
    // last leaves no temporary file behind.
    EXPECT_EQ(job->result, DownloadResult::Md5Error);
    EXPECT_LE(most, kAnnounced);
    EXPECT_THAT(Stages(), testing::Contains("finish").Times(4));
    EXPECT_FALSE(std::filesystem::exists(job->tempPath));
    EXPECT_EQ(ReadFile(Local()), "old");
}

TEST_F(DownloadManagerTest, OtherFailuresEndItToo)
{
    for (const char* name : {"../escaped.ab", "a\\..\\..\\escaped.ab", "/tmp/escaped.ab"})
        EXPECT_EQ(Download(name, md5), DownloadResult::Failed) << name;
    // Names that lead out of the download folder are refused before even "head_start" is logged.
    // This must be checked before the next download adds events.
    EXPECT_TRUE(log.events.empty());

    EXPECT_EQ(Download("missing.ab", md5), DownloadResult::Failed);
    // What stands where the bundle's folder belongs is set aside, not in the way.
    ASSERT_TRUE(WriteFile(Local("ui"), "a file where a folder belongs"));
    EXPECT_EQ(Download(kName, md5), DownloadResult::Success);
    EXPECT_EQ(ReadFile(Local("ui.damaged-1")), "a file where a folder belongs");
    // Comes last, since no later download could succeed. An unreachable server has its own result,
    // distinct from the plain failure of a missing file.
    StopServer();
    EXPECT_EQ(Download("other.ab", md5), DownloadResult::ServerUnreachable);
}

TEST_F(DownloadManagerTest, AFailingJobGoesBehindTheOthers)
{
    // With one download at a time, the order in which jobs end shows the order of the queue.
    Downloads().SetMaxDownloadsCount(1);
    Queue("missing.ab", md5);
    Queue(kName, md5);
    folder.Write("assets/android/activities/spring/cat_hat_" + md5 + ".ab", bundle);
    // This job does not write to "completed". It still is done by the time both others are: once
    // "missing.ab" fails it waits behind this one too, so its last attempt comes later. The local
    // name loses the digest and turns the underscore into a folder: "cat_hat_<md5>.ab" becomes
    // "cat/hat.ab".
    Downloads().DownloadInSeconds("spring", "cat_hat_" + md5 + ".ab", ActivityResType::Activity);
    RunUntil([&] { return completed.size() == 2; });
    EXPECT_THAT(completed, ElementsAre(kName, "missing.ab"));
    EXPECT_EQ(ReadFile(Local("cat/hat.ab")), bundle);
}

// Aborts once while the size is being asked for and once while the file itself is being fetched,
// as the slot has to be given back exactly once in either state.
TEST_F(DownloadManagerTest, AbortingAllLeavesRoomForExactlyTheNextJob)
{
    Downloads().SetMaxDownloadsCount(1);
    for (const char* stage : {"head_start", "start"}) {
        SCOPED_TRACE(stage);
        completed.clear();
        const auto running = Queue(kName, md5);
        Queue("queued.ab", md5);
        // Looks at the last event only, because the log still holds those of the round before.
        RunUntil([&] { return !log.events.empty() && log.events.back().stage == stage; });
        Downloads().AbortAllDownloadTask();

        const auto again = Queue(kName, md5);
        // A second waiting job is needed to notice a slot freed twice: both would then run, and
        // the count below would be 2.
        Queue(kName, md5);
        RunFrames();
        EXPECT_EQ(running->result, DownloadResult::ForceAbort);
        EXPECT_EQ(Downloads().DownloadThreads(), 1);
        RunUntil([&] { return completed.size() == 3; });
        EXPECT_EQ(again->result, DownloadResult::Success);
        // The three reports are those of the aborted job and the two queued after it. The job that
        // was still waiting at the abort must not be among them.
        EXPECT_THAT(completed, testing::Each(kName));
    }
}

TEST_F(DownloadManagerTest, CopyingFromThePackageAlwaysCompletes)
{
    folder.Write("package/ui/a.ab", "a");
    folder.Write("copies/stale.ab", "stale");
    folder.Write("copies/kit.ab.damaged-1", "set aside before");
    int errors = 0;
    const auto copy = [&](std::vector<std::string> names, bool clear) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a failure.
        std::optional<std::optional<FileFailure>> answer;
        Downloads().CopyBundleToDownloadFolder(
            folder / "package", folder / "copies", names,
            [&](std::optional<FileFailure> failure) { answer = std::move(failure); }, [&] { ++errors; }, clear);
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_FALSE(copy({}, false));
    // The names lack the ".ab" that the copied files carry. A name absent from the package is no
    // failure, and clearing removes "stale.ab" but spares what was set aside.
    EXPECT_FALSE(copy({"ui/a", "not packaged"}, true));
    EXPECT_EQ(ReadFile(folder / "copies/ui/a.ab"), "a");
    EXPECT_FALSE(ReadFile(folder / "copies/stale.ab"));
    EXPECT_EQ(ReadFile(folder / "copies/kit.ab.damaged-1"), "set aside before");

    // What stands where a folder belongs is set aside, and only a name that leads outside fails.
    std::filesystem::remove_all(folder / "copies/ui");
    folder.Write("copies/ui", "a file where a folder belongs");
    // The name that leads outside fails alone: "ui/a" is still copied in the same call.
    const std::optional<FileFailure> failure = copy({"ui/a", "../package/ui/a"}, false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, folder / "copies/../package/ui/a.ab");
    EXPECT_EQ(ReadFile(folder / "copies/ui/a.ab"), "a");
    EXPECT_EQ(ReadFile(folder / "copies/ui.damaged-1"), "a file where a folder belongs");
    // Counted over all three calls, so the first two added nothing.
    EXPECT_EQ(errors, 1);
}

} // namespace
} // namespace lorimel
