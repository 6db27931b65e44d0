/*
 * Puts Database through files it cannot use, files that are taken away while it has them open, a
 * disk without room and long streams of writes. Most tests damage a path inside a temporary
 * folder, open the database there again and check both that it works and what was set aside.
 * Whatever stood in the way is kept under a name ending in `.damaged-` and a number, which counts
 * up while earlier ones remain.
 */
#include "server/Database.h"

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace lorimel::server {
namespace {

namespace fs = std::filesystem;

// Forty rows of 1000 bytes come to 40,000 bytes, about ten pages of 4 KiB, against the two that
// remain once the file is cut to 8 KiB.
constexpr std::size_t kRows = 40;
constexpr std::size_t kRowBytes = 1000;

/// A database with enough in it that cutting it short leaves most pages out.
void MakeDatabase(const fs::path& file)
{
    Database database{file};
    database.Script("CREATE TABLE saves (json BLOB)");
    for (std::size_t row = 0; row < kRows; ++row)
        database.Run("INSERT INTO saves VALUES (?)", std::string(kRowBytes, 'a'));
}

std::int64_t Count(Database& database)
{
    Rows rows = database.Query("SELECT count(*) FROM saves");
    rows.Next();
    return rows.Number(0);
}

void WorksAfresh(const fs::path& file)
{
    Database database{file};
    // Creating the table without IF NOT EXISTS fails if the old one is still there, so the count
    // of 1 comes from a database that began empty.
    database.Script("CREATE TABLE saves (json BLOB)");
    database.Run("INSERT INTO saves VALUES (?)", std::string{"b"});
    EXPECT_EQ(Count(database), 1);
}

// Looks at the link itself instead of following it, so a dangling link or a loop that was set
// aside still counts as there.
bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

class DatabaseTest : public testing::Test {
protected:
    TemporaryFolder folder;
    fs::path server = folder / "server";
    fs::path file = server / "server.db";
};

TEST_F(DatabaseTest, WhatCannotBeUsedIsSetAsideAndANewDatabaseMadeWithoutWaiting)
{
    const auto cutShort = [](const fs::path& at) {
        MakeDatabase(at);
        fs::resize_file(at, 8 * 1024);
    };
    const auto garbageHeader = [](const fs::path& at) {
        MakeDatabase(at);
        std::string bytes = *ReadFile(at);
        // SQLite's header is the first 100 bytes; the file keeps its length and its other pages.
        bytes.replace(0, 100, std::string(100, '?'));
        ASSERT_TRUE(WriteFile(at, bytes));
    };
    // A plain open of a FIFO for reading waits until somebody opens it for writing, which is the
    // wait the test's name rules out.
    const auto fifo = [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto folderAt = [](const fs::path& at) { fs::create_directories(at / "inside"); };
    const auto loop = [](const fs::path& at) { fs::create_symlink(at.filename(), at); };
    const auto dangling = [](const fs::path& at) { fs::create_symlink("nowhere", at); };
    const auto zeroes = [](const fs::path& at) { fs::create_symlink("/dev/zero", at); };
    const auto tooLarge = [](const fs::path& at) {
        ASSERT_TRUE(WriteFile(at, "SQLite format 3"));
        // The file grows by zeros that complete SQLite's opening string, so its beginning looks
        // right while its size is one byte past the limit.
        fs::resize_file(at, Database::kLargestFile + 1);
    };
    const auto journalFifo = [&](const fs::path& at) {
        MakeDatabase(at);
        fifo(at.string() + "-wal");
    };

    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } kCases[] = {
        {"cut short", cutShort},
        {"garbage over its header", garbageHeader},
        {"a FIFO", fifo},
        {"a folder", folderAt},
        {"a loop of links", loop},
        {"a link that leads nowhere", dangling},
        {"a link to /dev/zero", zeroes},
        {"far too large", tooLarge},
        {"a FIFO for a journal", journalFifo},
    };
    for (const auto& [what, damage] : kCases) {
        SCOPED_TRACE(what);
        fs::remove_all(server);
        fs::create_directories(server);
        damage(file);

        WorksAfresh(Database::FileIn(server));
        EXPECT_TRUE(Exists(server / "server.db.damaged-1"));
        EXPECT_FALSE(Exists(server / "server.db.damaged-2"));
    }
}

TEST_F(DatabaseTest, ASecondDamageIsSetAsideBesideTheFirstAndAWholeDatabaseIsKept)
{
    fs::create_directories(server);
    for (const char* aside : {"server.db.damaged-1", "server.db.damaged-2"}) {
        // The name at the end makes the two pieces of junk differ, so reading each back shows that
        // the second was given a name of its own.
        const std::string junk = std::string(4096, '?') + aside;
        ASSERT_TRUE(WriteFile(file, junk));
        WorksAfresh(file);
        EXPECT_EQ(ReadFile(server / aside), junk);
    }

    fs::remove(file);
    MakeDatabase(file);
    Database kept{file};
    EXPECT_EQ(Count(kept), static_cast<std::int64_t>(kRows));
    EXPECT_FALSE(Exists(server / "server.db.damaged-3"));
}

TEST_F(DatabaseTest, AFileDeletedMovedOrReplacedWhileOpenIsWrittenAnewInItsPlace)
{
    const fs::path moved = folder / "elsewhere.db";
    const std::function<void()> harms[] = {
        [&] { fs::remove(file); },
        [&] { fs::rename(file, moved); },
        [&] { fs::remove_all(server); },
        [&] { ASSERT_TRUE(WriteFile(file, "a file of somebody else's")); },
    };
    for (const auto& harm : harms) {
        fs::remove_all(server);
        fs::remove(moved);
        fs::create_directories(server);
        {
            Database database{file};
            database.Script("CREATE TABLE saves (json BLOB)");
            database.Run("INSERT INTO saves VALUES (?)", std::string{"before"});
            harm();
            // The next write, as a request makes it, reaches the file at the path.
            database.KeepInPlace();
            database.Run("INSERT INTO saves VALUES (?)", std::string{"after"});
            EXPECT_EQ(Count(database), 2);
            // This time nothing calls KeepInPlace afterwards, so putting the file back is left to
            // the destructor at the end of the block. The count of 3 is before, after and last.
            harm();
            // And what was written since, as the server closes.
            database.Run("INSERT INTO saves VALUES (?)", std::string{"last"});
        }
        Database again{file};
        EXPECT_EQ(Count(again), 3);
        EXPECT_FALSE(Exists(file.string() + ".part"));
    }
    // What took the file's place, each time, is set aside, not written over.
    for (const char* aside : {".damaged-1", ".damaged-2"})
        EXPECT_EQ(ReadFile(file.string() + aside), "a file of somebody else's");
}

TEST_F(DatabaseTest, AnythingButAFolderInTheFoldersPlaceIsSetAside)
{
    const std::function<void()> kCases[] = {
        [&] { ASSERT_TRUE(WriteFile(server, "a file")); },
        [&] { fs::create_symlink("server", server); },
        [&] { fs::create_symlink("nowhere", server); },
    };
    for (const auto& damage : kCases) {
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        damage();

        WorksAfresh(Database::FileIn(server));
        EXPECT_TRUE(Exists(folder / "server.damaged-1"));
    }
}

/// No file of this process can grow while one of these lives.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with EFBIG instead. So the signal is dealt with before the limit goes to 0. The hard
    // limit is left as it was, since an unprivileged process could not raise it again.
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(DatabaseTest, AFullDiskIsNoDamageAndTheFailureSaysWhereAndWhy)
{
    const fs::path path = Database::FileIn(server);
    try {
        // Declared before the database, so it outlives it, and unwinding lifts the limit before
        // the handler runs.
        const FullDisk full;
        const Database database{path};
        ADD_FAILURE() << "a database was made on a full disk";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), path);
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    EXPECT_FALSE(Exists(server / "server.db.damaged-1"));
}

TEST_F(DatabaseTest, KeepsItsJournalShortUnderStreamsOfLargeAndOfSmallWrites)
{
    constexpr std::size_t kLargeBytes = std::size_t{4} << 20;
    constexpr int kLargeWrites = 24;
    // Each commit changes at least one page of 4 KiB, so 3000 of them would write over 11 MiB,
    // past the 9 MiB allowed, if the journal only grew.
    constexpr int kSmallWrites = 3000;
    // Two of the largest writes, or a thousand pages and what small writes add while they are copied: far below the
    // four thousand pages, 16 MiB, that a journal which never began anew would reach.
    constexpr std::uintmax_t kLongestJournal = std::uintmax_t{9} << 20;
    const fs::path journal = file.string() + "-wal";
    fs::create_directories(server);
    Database database{file};
    database.Script("CREATE TABLE batches (reach INTEGER PRIMARY KEY, batch BLOB)");

    const struct {
        const char* what;
        int writes;
        std::size_t bytes;
    } kStreams[] = {
        // The small first, on a journal that none before has grown.
        {"small writes", kSmallWrites, kRowBytes},
        {"large writes, each replacing the last", kLargeWrites, kLargeBytes},
    };
    for (const auto& [what, writes, bytes] : kStreams) {
        SCOPED_TRACE(what);
        std::uintmax_t journalBytes = 0;
        for (int write = 0; write < writes; ++write) {
            // Large writes first wait for the checkpoint, so that the journal can start over
            // between them; small ones run on without a pause.
            if (bytes > kRowBytes)
                database.AwaitCheckpoint();
            Transaction transaction{database};
            database.Run("INSERT INTO batches VALUES (NULL, ?)", std::string(bytes, 'x'));
            // Only the newest row survives each transaction, so the data stays small and growth of
            // the journal is what is measured.
            database.Run("DELETE FROM batches WHERE reach < ?", database.LastInsertedId());
            transaction.Commit();
            journalBytes = std::max(journalBytes, fs::file_size(journal));
        }
        EXPECT_LE(journalBytes, kLongestJournal);
    }
}

TEST_F(DatabaseTest, AFileItsOwnerMayNotReadIsSetAside)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    MakeDatabase(file);
    // Renaming a file needs rights on its folder, not on the file itself, so it can still be moved
    // out of the way.
    fs::permissions(file, fs::perms::none);
    WorksAfresh(file);
    EXPECT_TRUE(Exists(server / "server.db.damaged-1"));
}

} // namespace
} // namespace lorimel::server
