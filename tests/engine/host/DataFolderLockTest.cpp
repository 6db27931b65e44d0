/*
 * Takes DataFolderLock on real folders under the system's temporary directory and checks who is
 * kept out and which permissions the contents end up with. The lock lasts as long as its object,
 * so each test holds it in an inner block and looks at the time afterwards by leaving that block.
 * The second lock is taken from the same process, so exclusion has to work there as well as
 * between processes. The process id in the folder names keeps test runs at the same moment apart.
 */
#include "engine/host/DataFolderLock.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace lorimel {
namespace {

TEST(DataFolderLock, KeepsASecondCopyOutUntilTheFirstEnds)
{
    const auto folder = std::filesystem::temp_directory_path() / ("lorimel-lock-" + std::to_string(::getpid()));
    {
        const DataFolderLock first(folder);
        EXPECT_THAT([&] { DataFolderLock{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        // The first lock has made "lock" a plain file, so a folder below it cannot be created and
        // the message must name the file in the way.
        EXPECT_THAT([&] { DataFolderLock{folder / "lock" / "below-a-file"}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lock is no folder. Please move")));
    }
    EXPECT_NO_THROW(DataFolderLock{folder});
    std::filesystem::remove_all(folder);
}

TEST(DataFolderLock, KeepsASecondCopyOutWhateverBecomesOfTheLockFile)
{
    namespace fs = std::filesystem;
    const auto folder = fs::temp_directory_path() / ("lorimel-lock-file-" + std::to_string(::getpid()));
    const fs::path lock = folder / "lock";
    const struct {
        const char* what;
        std::function<void()> harm;
    } kCases[] = {
        {"deleted", [&] { fs::remove(lock); }},
        {"replaced by a file",
         [&] {
             std::ofstream{folder / "other"} << "";
             // A rename swaps the name over to another file in one step, while the first lock
             // still holds the old one.
             fs::rename(folder / "other", lock);
         }},
        {"replaced by a folder",
         [&] {
             fs::remove(lock);
             fs::create_directory(lock);
         }},
        {"replaced by a link",
         [&] {
             fs::remove(lock);
             fs::create_symlink("nowhere", lock);
         }},
        {"its folder read-only", [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); }},
    };
    for (const auto& [what, harm] : kCases) {
        SCOPED_TRACE(what);
        // Each case starts from nothing, as the one before may have left a folder or a link in the
        // lock's place.
        fs::remove_all(folder);
        {
            const DataFolderLock first(folder);
            harm();
            EXPECT_THAT([&] { DataFolderLock{folder}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
            // Entries of a folder without write permission cannot be removed, so the next round's
            // remove_all depends on this.
            fs::permissions(folder, fs::perms::owner_all);
        }
        EXPECT_NO_THROW(DataFolderLock{folder});
    }
    fs::remove_all(folder);
}

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat status{};
    // lstat looks at a link itself, not at its target. ASSERT_EQ would not compile here, as the
    // function returns a value.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

TEST(DataFolderLock, LeavesThePlayersDataToThemAlone)
{
    const auto folder = std::filesystem::temp_directory_path() / ("lorimel-private-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "server");
    std::ofstream{folder / "server" / "server.db"} << "left open by an older game";
    std::filesystem::create_symlink("/usr/bin/env", folder / "link");
    // The starting modes are set by hand so that they do not depend on the umask the test was
    // started with.
    for (const auto& path : {folder, folder / "server"})
        ::chmod(path.c_str(), 0755);
    ::chmod((folder / "server" / "server.db").c_str(), 0644);
    {
        const DataFolderLock lock(folder);
        // Files are normally asked for with 0666 and folders with 0777; a umask of 077 turns these
        // into the 0600 and 0700 expected below.
        std::ofstream{folder / "made-later"} << "new";
        std::filesystem::create_directory(folder / "made-later-folder");

        EXPECT_EQ(ModeOf(folder), 0700u);
        EXPECT_EQ(ModeOf(folder / "server"), 0700u);
        EXPECT_EQ(ModeOf(folder / "server" / "server.db"), 0600u);
        EXPECT_EQ(ModeOf(folder / "made-later"), 0600u);
        EXPECT_EQ(ModeOf(folder / "made-later-folder"), 0700u);
        // What a link leads to is not the game's.
        EXPECT_NE(ModeOf("/usr/bin/env") & 0005u, 0u);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace lorimel
