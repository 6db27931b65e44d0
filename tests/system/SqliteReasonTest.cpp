/*
 * Provokes real SQLite and file system failures and checks which cause is reported for them.
 * SqliteReason turns a failed handle, its status and an errno into an error code, and FileFaultOf
 * turns that code and a path into a FileFault. The databases live in a scratch folder that a test
 * clears when it starts and removes when it ends. Constraint puts a file or folder under a real
 * restriction and lifts it on destruction, which has to happen before the scratch folder is
 * removed.
 */
#include "system/SqliteReason.h"
#include "system/FileFault.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// SQLite usually hands back a handle even when opening fails, and it carries the error and still
// has to be closed. So the handle is returned whatever the status, which the caller must check.
Handle Open(const fs::path& file, int& status)
{
    sqlite3* handle = nullptr;
    status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return {handle, sqlite3_close_v2};
}

// The process id keeps test processes that run at once apart. Tests within one process share the
// path, so what an earlier one left is removed first.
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
    // With SQLite's default pages of 4096 bytes, the schema takes page one and the table page two.
    // The first row of 4000 bytes fits there, and the second needs a third page, which the bound
    // refuses.
    sqlite3_exec(capped.get(), "PRAGMA max_page_count = 2; CREATE TABLE t (v BLOB)", nullptr, nullptr, nullptr);
    int full = SQLITE_OK;
    // The count of 100 ends the loop should the bound not hold; the assertion below then fails.
    for (int row = 0; row < 100 && full == SQLITE_OK; ++row)
        full = sqlite3_exec(capped.get(), "INSERT INTO t VALUES (zeroblob(4000))", nullptr, nullptr, nullptr);
    ASSERT_EQ(full, SQLITE_FULL);
    EXPECT_EQ(SqliteReason(capped.get(), full, 0), std::error_code(EFBIG, std::system_category()));

    // A folder that is not there is a missing file, not an input or output error.
    const fs::path nowhere = folder / "gone" / "server.db";
    // Cleared so that a value left by an earlier call cannot pass for the reason of this failure.
    errno = 0;
    const Handle missing = Open(nowhere, status);
    const std::error_code reason = SqliteReason(missing.get(), status, errno, nowhere);
    EXPECT_EQ(FileFaultOf(reason, nowhere), FileFault::Missing) << reason.message();

    fs::remove_all(folder);
}

/// Makes a file immutable, or a folder a read-only mount of itself, for as long as it lives, where this process may.
class Constraint {
public:
    static std::optional<Constraint> Immutable(const fs::path& file)
    {
        // The temporary is moved into the optional. Its emptied path keeps its destructor from
        // clearing the flag again at once.
        return SetFlag(file, true) ? std::optional{Constraint{file, false}} : std::nullopt;
    }

    static std::optional<Constraint> ReadOnlyMount(const fs::path& folder)
    {
        // Bound onto itself first, because Linux ignores the read-only flag on the call that makes
        // a bind mount. The remount below then applies it to this mount alone, not to the disk
        // under it.
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return std::nullopt;
        // Made before the remount, so that a refusal there still undoes the bind mount on return.
        Constraint mounted{folder, true};
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return std::nullopt;
        return mounted;
    }

    // The exchange leaves the other's path empty, which the destructor takes as nothing to undo. A
    // plain move would not promise an empty path.
    Constraint(Constraint&& other) noexcept : path_{std::exchange(other.path_, {})}, mount_{other.mount_} {}
    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;
    Constraint& operator=(Constraint&&) = delete;

    ~Constraint()
    {
        if (path_.empty())
            return;
        // Detaching works even while something still has a file open under the mount.
        if (mount_)
            ::umount2(path_.c_str(), MNT_DETACH);
        else
            SetFlag(path_, false);
    }

private:
    Constraint(fs::path path, bool mount) : path_{std::move(path)}, mount_{mount} {}

    static bool SetFlag(const fs::path& file, bool on)
    {
        // Reading is enough to change flags, and a file that is already immutable could not be
        // opened for writing to clear it.
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        // The file's other flags are read first and kept. If reading them failed, done is false
        // and nothing is written back.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        return done;
    }

    fs::path path_;
    bool mount_;
};

TEST(SqliteReasonTest, TellsAnImmutableFileFromAReadOnlyDisk)
{
    const fs::path folder = Scratch();
    // A database of the preferences' kind, in a folder of its own.
    const auto made = [&](const std::string& name) {
        fs::create_directories(folder / name);
        const fs::path file = folder / name / "preferences.db";
        int status = 0;
        // Closing this last connection at the end of the lambda folds the write-ahead log into the
        // database and removes the files beside it.
        const Handle handle = Open(file, status);
        EXPECT_EQ(
            sqlite3_exec(handle.get(), "PRAGMA journal_mode = WAL; CREATE TABLE t (v)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        return file;
    };
    // Why the file cannot be read for writing and then written, as the preferences are. SQLite's own error number is
    // that of the journal beside the file, which is not there.
    const auto reasonForAWrite = [](const fs::path& file) {
        int status = 0;
        const Handle handle = Open(file, status);
        if (status == SQLITE_OK)
            status = sqlite3_exec(handle.get(), "SELECT count(*) FROM t; INSERT INTO t VALUES (1)", nullptr, nullptr,
                                  nullptr);
        // Taken at once, before the check below or a later call can change it.
        const int lastErrno = errno;
        EXPECT_NE(status, SQLITE_OK);
        return FileFaultOf(SqliteReason(handle.get(), status, lastErrno, file), file);
    };

    std::string skipped;
    const fs::path immutableFile = made("immutable");
    // The constraint lives until the end of this if and else, so the flag is cleared before the
    // folder is removed. An immutable file could not be deleted.
    if (std::optional<Constraint> immutable = Constraint::Immutable(immutableFile))
        EXPECT_EQ(reasonForAWrite(immutableFile), FileFault::Immutable);
    else
        skipped += "this process may not mark a file immutable. ";
    const fs::path mountedFile = made("mounted");
    if (std::optional<Constraint> readOnly = Constraint::ReadOnlyMount(mountedFile.parent_path()))
        EXPECT_EQ(reasonForAWrite(mountedFile), FileFault::ReadOnlyVolume);
    else
        skipped += "this process may not mount a folder read-only. ";
    fs::remove_all(folder);
    // Skipping comes last, so that a process allowed one of the two constraints still checks that
    // one.
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}

TEST(FileFaultTest, TellsEachReasonApart)
{
    struct Case {
        int error;
        FileFault fault;
    };
    // EFBIG, which a database at its own bound gives, is kept apart from the two errors that mean
    // a full disk.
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
