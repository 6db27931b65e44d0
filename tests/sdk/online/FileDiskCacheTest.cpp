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

} // namespace
} // namespace lorimel
