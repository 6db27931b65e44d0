#include "sdk/online/files/FileDiskCache.h"

#include "engine/core/Files.h"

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

} // namespace
} // namespace lorimel
