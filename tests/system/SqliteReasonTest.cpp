#include "system/SqliteReason.h"
#include "system/FileFault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Handle Open(const fs::path& file, int& status)
{
    sqlite3* handle = nullptr;
    status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return {handle, sqlite3_close_v2};
}

fs::path Scratch()
{
    const fs::path folder = fs::temp_directory_path() / ("lorimel-sqlite-reason-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(SqliteReasonTest, AsksTheSystemRatherThanGuessingFromSqlitesVerdict)
{
    const fs::path folder = Scratch();

    // A database at its own bound is full on a disk with room: that is no call to free space.
    int status = 0;
    const Handle capped = Open(folder / "capped.db", status);
    ASSERT_EQ(status, SQLITE_OK);
    sqlite3_exec(capped.get(), "PRAGMA max_page_count = 2; CREATE TABLE t (v BLOB)", nullptr, nullptr, nullptr);
    int full = SQLITE_OK;
    for (int row = 0; row < 100 && full == SQLITE_OK; ++row)
        full = sqlite3_exec(capped.get(), "INSERT INTO t VALUES (zeroblob(4000))", nullptr, nullptr, nullptr);
    ASSERT_EQ(full, SQLITE_FULL);
    EXPECT_EQ(SqliteReason(capped.get(), full, 0), std::error_code(EFBIG, std::system_category()));

    // A folder that is not there is a missing file, not an input or output error.
    const fs::path nowhere = folder / "gone" / "server.db";
    errno = 0;
    const Handle missing = Open(nowhere, status);
    const std::error_code reason = SqliteReason(missing.get(), status, errno, nowhere);
    EXPECT_EQ(FileFaultOf(reason, nowhere), FileFault::Missing) << reason.message();

    fs::remove_all(folder);
}

TEST(FileFaultTest, TellsEachReasonApart)
{
    struct Case {
        int error;
        FileFault fault;
    };
    const Case kCases[] = {
        {ENOSPC, FileFault::Full},     {EDQUOT, FileFault::Full},
        {EPERM, FileFault::Immutable}, {EROFS, FileFault::ReadOnlyVolume},
        {EACCES, FileFault::Denied},   {ENOENT, FileFault::Missing},
        {EIO, FileFault::Other},       {EFBIG, FileFault::Other},
    };
    for (const Case& test : kCases)
        EXPECT_EQ(FileFaultOf({test.error, std::system_category()}, "/nowhere/at/all"), test.fault) << test.error;
    // Something in the way is only so where something is there.
    EXPECT_EQ(FileFaultOf({ENOTDIR, std::system_category()}, "/nowhere/at/all"), FileFault::Other);
    EXPECT_EQ(FileFaultOf({ENOTDIR, std::system_category()}, "/etc/hostname"), FileFault::InTheWay);
}

} // namespace
} // namespace lorimel
