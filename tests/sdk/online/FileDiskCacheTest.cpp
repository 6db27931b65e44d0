#include "sdk/online/files/FileDiskCache.h"

#include "engine/core/Files.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

// The start no longer goes through the cache before it is used, so its own reader meets whatever stands there.
TEST(FileDiskCache, SetsAsideWhatNoFileCouldBeRatherThanWaitOnIt)
{
    const fs::path folder = fs::temp_directory_path() / ("lorimel-http-cache-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* key : {"trimmed", "found"})
        ASSERT_EQ(::mkfifo((folder / key).c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "endless");
    ASSERT_TRUE(WriteFile(folder / "kept", "{\"stored\":0,\"freshUntil\":0,\"conditions\":[]}\nbytes"));
    const FileDiskCache cache{folder};

    EXPECT_FALSE(cache.Find("found"));
    cache.Trim(std::chrono::hours{24 * 365 * 1000}, 1 << 20);
    for (const char* key : {"trimmed", "found", "endless"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / key))) << key;
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (key + std::string{".damaged-1"})))) << key;
    }
    ASSERT_TRUE(cache.Find("kept"));
    EXPECT_EQ(cache.Find("kept")->bytes, "bytes");
    fs::remove_all(folder);
}

// The trim runs beside the cache's use: it leaves alone what was stored since it began and stops when asked, and an
// entry past its age is refused where it is read, whether or not the trim has reached it.
TEST(FileDiskCache, TrimsBesideItsUseAndNeverGivesAFilePastItsAge)
{
    const fs::path folder = fs::temp_directory_path() / ("lorimel-http-cache-age-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string storedLongAgo = "{\"stored\":0,\"freshUntil\":0,\"conditions\":[]}\nbytes";
    for (const char* key : {"aged", "old", "storedMeanwhile"})
        ASSERT_TRUE(WriteFile(folder / key, storedLongAgo));
    fs::last_write_time(folder / "storedMeanwhile", fs::file_time_type::clock::now() + std::chrono::hours{1});
    const FileDiskCache cache{folder, std::chrono::hours{1}};

    EXPECT_FALSE(cache.Find("aged"));
    EXPECT_FALSE(fs::exists(folder / "aged"));

    std::stop_source stop;
    stop.request_stop();
    cache.Trim(std::chrono::hours{1}, 1 << 20, stop.get_token());
    EXPECT_TRUE(fs::exists(folder / "old"));

    cache.Trim(std::chrono::hours{1}, 1 << 20);
    EXPECT_FALSE(fs::exists(folder / "old"));
    EXPECT_TRUE(fs::exists(folder / "storedMeanwhile"));
    fs::remove_all(folder);
}

// A file that opens and whose label is not true of it is not the reply that was fetched: it is set aside and fetched
// again. A label that promises more freshness than the cache grants, or was stored in what is still the future, is
// asked after as a stale one is.
TEST(FileDiskCache, TakesNoFileWhoseLabelIsNotTrueOfIt)
{
    const fs::path folder = fs::temp_directory_path() / ("lorimel-http-cache-label-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const FileDiskCache cache{folder};
    const std::int64_t now = Time::UtcMillis();
    const std::int64_t week = std::int64_t{7} * 24 * 60 * 60 * 1000;
    const auto label = [&](std::int64_t stored, std::int64_t freshUntil, std::string_view key, std::size_t length) {
        return fmt::format(R"({{"stored":{},"freshUntil":{},"conditions":[["If-None-Match","\"one\""]],"key":"{}",)"
                           R"("length":{}}})",
                           stored, freshUntil, key, length) +
               "\nbytes";
    };
    struct Case {
        const char* key;
        std::string file;
        /// What the cache gives: "" for nothing, else whether it takes the bytes for fresh.
        const char* found;
    };
    const Case kCases[] = {
        {"whole", label(now, now + 60'000, "whole", 5), "fresh"},
        // Of an older version, without its name and length.
        {"older", R"({"stored":0,"freshUntil":0,"conditions":[]})" + std::string{"\nbytes"}, "stale"},
        {"another", label(now, now + 60'000, "elsewhere", 5), ""},
        {"cut", label(now, now + 60'000, "cut", 9), ""},
        {"grown", label(now, now + 60'000, "grown", 2), ""},
        {"fresh-too-long", label(now - week, now + 52 * week, "fresh-too-long", 5), "stale"},
        {"future", label(now + week, now + 2 * week, "future", 5), "stale"},
    };
    for (const auto& [key, file, found] : kCases) {
        ASSERT_TRUE(WriteFile(folder / key, file)) << key;
        const std::optional<FileDiskCache::Entry> entry = cache.Find(key);
        if (std::string_view{found}.empty()) {
            EXPECT_FALSE(entry) << key;
            EXPECT_EQ(ReadFile(folder / (key + std::string{".damaged-1"})), file) << key << ": set aside whole";
            continue;
        }
        ASSERT_TRUE(entry) << key;
        EXPECT_EQ(entry->bytes, "bytes") << key;
        EXPECT_EQ(entry->isFresh, std::string_view{found} == "fresh") << key;
    }

    // What it stores says whose it is and how long: copied under another name, it is not taken for that one's.
    cache.Store("stored", HttpResponse{.status = 200, .headers = {{"Cache-Control", "max-age=60"}}, .body = "reply"});
    ASSERT_TRUE(cache.Find("stored"));
    fs::copy_file(folder / "stored", folder / "copied");
    EXPECT_FALSE(cache.Find("copied"));
    fs::remove_all(folder);
}

} // namespace
} // namespace lorimel
