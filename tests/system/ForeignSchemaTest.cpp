// What another program did to a database of the game's, mended: triggers dropped, views made tables of their rows,
// a table that lost its key made again keeping of each key the row worth most, else the first; a healthy file left as
// it is.
#include "system/ForeignSchema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Serves both to build a database and as the schema that Mend restores it to. IF NOT EXISTS lets
// it run again over a database that already has some of this.
constexpr const char* kScript = R"(
    CREATE TABLE IF NOT EXISTS values_by_key (key TEXT PRIMARY KEY NOT NULL, value);
    CREATE TABLE IF NOT EXISTS logins (player INTEGER, token BLOB UNIQUE, PRIMARY KEY (player));
    CREATE INDEX IF NOT EXISTS logins_by_token ON logins (token);)";

Handle Made()
{
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    Handle handle{raw, sqlite3_close};
    EXPECT_EQ(sqlite3_exec(raw, kScript, nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw,
                           "INSERT INTO values_by_key VALUES ('a', 1), ('b', 2); INSERT INTO logins VALUES (7, 'x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    return handle;
}

// False also when a constraint refuses a row, which is how the tests ask whether a key or a unique
// column is in force.
bool Runs(sqlite3* handle, const std::string& sql)
{
    return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Each row of the query, its columns joined by a blank.
std::vector<std::string> Rows(sqlite3* handle, const std::string& sql)
{
    // Key 'a' with value 1 reads "a 1". A query that cannot be prepared gives no rows.
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row += (column ? " " : "") + ColumnBytes(statement, column);
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// Foreign objects go first, so that a view no longer stands under a table's name when the keys are
// restored. The script then makes whatever is still missing, such as a dropped table or index. The
// result says whether either of the first two steps changed something.
bool Mend(sqlite3* handle)
{
    ForeignSchema schema{handle};
    const bool removed = schema.RemoveForeignObjects();
    // Kept in a variable of its own, so that this step runs even when the one before has already
    // given true.
    const bool restored = schema.RestoreKeys(kScript);
    EXPECT_TRUE(Runs(handle, kScript));
    return removed || restored;
}

TEST(ForeignSchemaTest, GivesBackWhatAnotherProgramTookAndKeepsTheRowsThatWereRead)
{
    // Each case harms a fresh database with its SQL and lists the rows that values_by_key must
    // hold once mended.
    const struct {
        const char* name;
        const char* harm;
        std::vector<std::string> values;
    } kCases[] = {
        {"nothing done", "", {"a 1", "b 2"}},
        {"a trigger refusing each write",
         "CREATE TRIGGER refuse BEFORE INSERT ON values_by_key BEGIN SELECT RAISE(ABORT, 'no'); END",
         {"a 1", "b 2"}},
        {"a view in the table's place",
         "ALTER TABLE values_by_key RENAME TO kept; CREATE VIEW values_by_key AS SELECT * FROM kept",
         {"a 1", "b 2"}},
        {"a view of nothing that is there",
         "DROP TABLE values_by_key; CREATE VIEW values_by_key AS SELECT * FROM gone",
         {}},
        {"the key lost, with a second row of each key",
         "CREATE TABLE copy AS SELECT * FROM values_by_key; INSERT INTO copy SELECT key, value + 10 FROM "
         "values_by_key; "
         "DROP TABLE values_by_key; ALTER TABLE copy RENAME TO values_by_key",
         {"a 1", "b 2"}},
        {"a unique column lost",
         "CREATE TABLE copy (player INTEGER PRIMARY KEY, token BLOB); INSERT INTO copy SELECT * FROM logins; "
         "DROP TABLE logins; ALTER TABLE copy RENAME TO logins",
         {"a 1", "b 2"}},
    };
    for (const auto& [name, harm, values] : kCases) {
        SCOPED_TRACE(name);
        const Handle database = Made();
        ASSERT_TRUE(Runs(database.get(), harm));
        // The harm is empty in the first case alone, where Mend must report that it changed
        // nothing.
        EXPECT_EQ(Mend(database.get()), *harm != '\0');

        // In the case of the lost key the table held a 1, b 2, a 11 and b 12. No worths are given
        // there, so the first row of each key stays. The view of a table that is gone had no rows
        // to save, and the script makes an empty table.
        EXPECT_EQ(Rows(database.get(), "SELECT key, value FROM values_by_key ORDER BY key"), values);
        EXPECT_EQ(Rows(database.get(), "SELECT type FROM sqlite_master WHERE type IN ('trigger', 'view')").size(), 0u);
        // Also puts in a row for 'a' where the table came back empty, so that the plain insert
        // below has something to clash with.
        EXPECT_TRUE(Runs(database.get(), "INSERT OR REPLACE INTO values_by_key VALUES ('a', 3)"));
        EXPECT_FALSE(Runs(database.get(), "INSERT INTO values_by_key VALUES ('a', 4)")) << "the key is back";
        // Player 8 is new, so it can be only the token, which player 7 has, that refuses the row.
        EXPECT_FALSE(Runs(database.get(), "INSERT INTO logins VALUES (8, 'x')")) << "the token is unique again";
        // The index went with the dropped table in the last case, and it is the script that makes
        // it again.
        EXPECT_EQ(Rows(database.get(), "SELECT name FROM sqlite_master WHERE name = 'logins_by_token'").size(), 1u);
        EXPECT_FALSE(Mend(database.get())) << "once mended, nothing is left to mend";
    }
}

TEST(ForeignSchemaTest, OfAKeysRowsTheOneWorthMostIsKeptAndOfRowsWorthTheSameTheFirst)
{
    const Handle database = Made();
    ASSERT_TRUE(Runs(database.get(), "DROP TABLE values_by_key; CREATE TABLE values_by_key (key TEXT, value); "
                                     "INSERT INTO values_by_key VALUES ('a', 1), ('b', 'first'), ('a', 11), ('c', 3), "
                                     "('a', 5), ('b', 'second'), ('c', 'no number')"));
    // A worth is a list whose first number tells numbers from text, so a number beats text
    // whatever its size. Key 'a' has {1, 1}, {1, 11} and {1, 5} and keeps 11. Both rows of 'b'
    // have {0, 0}, so the first stays. For 'c', {1, 3} beats {0, 0}.
    const RowWorths worths = {{"values_by_key", [](const TableRow& row) {
                                   const std::string& value = row.at("value");
                                   const bool number = !value.empty() && std::isdigit(value.front());
                                   // std::stoll throws on text that does not begin as a number, so
                                   // it is called just for values that start with a digit.
                                   return std::vector<std::int64_t>{number, number ? std::stoll(value) : 0};
                               }}};
    ForeignSchema schema{database.get()};
    EXPECT_TRUE(schema.RestoreKeys(kScript, worths));
    EXPECT_EQ(Rows(database.get(), "SELECT key, value FROM values_by_key ORDER BY key"),
              (std::vector<std::string>{"a 11", "b first", "c 3"}));
    EXPECT_FALSE(Runs(database.get(), "INSERT INTO values_by_key VALUES ('a', 4)")) << "the key is back";
}

/// A folder of its own for each test, gone at its end.
struct Folder {
    // The process id keeps test programs that run at the same time apart. Tests of one process
    // share the path, so one folder must be gone before the next is made.
    fs::path path = fs::temp_directory_path() / ("lorimel-foreign-schema-" + std::to_string(::getpid()));

    Folder()
    {
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

Handle Opened(const fs::path& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    return Handle{raw, sqlite3_close};
}

/// What a kill leaves of a database, as it stands while `database` is open: the file and what lies beside it, copied
/// to `to` and the same names beside it.
void CopyAsAKillLeavesIt(const fs::path& from, const fs::path& to)
{
    // The empty suffix stands for the database file itself. A journal or log that is not there is
    // skipped, and a copy from an earlier call is overwritten.
    for (const char* suffix : {"", "-journal", "-wal"}) {
        if (fs::exists(from.string() + suffix))
            fs::copy_file(from.string() + suffix, to.string() + suffix, fs::copy_options::overwrite_existing);
    }
}

TEST(ForeignSchemaTest, ARollbackJournalBesideAFileThatKeepsALogIsAnotherDatabases)
{
    const Folder made;
    const fs::path& folder = made.path;
    for (const char* mode : {"WAL", "DELETE"}) {
        SCOPED_TRACE(mode);
        const fs::path file = folder / (std::string{mode} + ".db");
        {
            // The connection closes at the end of this block, so that the file is at rest, with no
            // log or journal of its own beside it, when it is looked at.
            sqlite3* raw = nullptr;
            sqlite3_open(file.c_str(), &raw);
            const Handle database{raw, sqlite3_close};
            ASSERT_TRUE(Runs(raw, std::string{"PRAGMA journal_mode = "} + mode + "; CREATE TABLE t (a)"));
        }
        EXPECT_FALSE(HasStrayJournal(file)) << "no journal";
        std::ofstream{file.string() + "-journal"} << "pages of another database";
        // The same text lies beside both files, so the answer turns on the mode. SQLite records
        // WAL in the file itself, and such a database has no use for a rollback journal.
        EXPECT_EQ(HasStrayJournal(file), std::string{mode} == "WAL");
    }
}

TEST(ForeignSchemaTest, TheJournalThatAKillLeftIsTheDatabasesOwnAndIsPlayed)
{
    const Folder made;
    const fs::path file = made.path / "own.db";
    const fs::path killed = made.path / "killed.db";
    const Handle database = Opened(file);
    // Pages spill into the file before the commit, so that only the journal holds what it said.
    ASSERT_TRUE(Runs(database.get(), "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; CREATE TABLE t (a); "
                                     "INSERT INTO t VALUES (1)"));
    // The transaction is left open. About 400,000 bytes of rows go through a cache of one page, so
    // changed pages reach the file while the journal holds the old ones.
    ASSERT_TRUE(Runs(database.get(), "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                     "2000) INSERT INTO t SELECT randomblob(200) FROM n"));
    CopyAsAKillLeavesIt(file, killed);
    ASSERT_TRUE(fs::exists(killed.string() + "-journal"));

    EXPECT_FALSE(HasStrayJournal(killed));
    EXPECT_FALSE(HasStrayLog(killed));
    // Nobody holds a lock on the copy, so SQLite takes its journal for one left by a crash and
    // rolls back on the first read. The row from before the transaction is what remains.
    const Handle reopened = Opened(killed);
    EXPECT_EQ(Rows(reopened.get(), "SELECT a FROM t"), std::vector<std::string>{"1"}) << "the journal was played";
}

TEST(ForeignSchemaTest, AWriteAheadLogIsAnotherDatabasesWhereItWouldTakeAwayATableThatTheFileHolds)
{
    const Folder made;
    const fs::path file = made.path / "own.db";
    const fs::path killed = made.path / "killed.db";
    const fs::path other = made.path / "other.db";
    const Handle database = Opened(file);
    // The checkpoint moves `kept` with its row into the file and cuts the log to nothing. With
    // automatic checkpoints off, later commits stay in the log.
    ASSERT_TRUE(Runs(database.get(), "PRAGMA journal_mode = WAL; CREATE TABLE kept (a); INSERT INTO kept VALUES (1); "
                                     "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint = 0"));
    EXPECT_FALSE(HasStrayLog(file)) << "an empty log";
    // Its own log after a kill holds what came after, a table of its own too.
    ASSERT_TRUE(
        Runs(database.get(), "CREATE TABLE later (b); INSERT INTO later VALUES (2); INSERT INTO kept VALUES (3)"));
    CopyAsAKillLeavesIt(file, killed);
    ASSERT_TRUE(fs::exists(killed.string() + "-wal"));
    // The copied file knows just `kept`, and its log adds `later`. A log that brings a table and
    // takes none away counts as the database's own.
    EXPECT_FALSE(HasStrayLog(killed));
    EXPECT_FALSE(HasStrayJournal(killed));
    EXPECT_EQ(Rows(Opened(killed).get(), "SELECT a FROM kept"), (std::vector<std::string>{"1", "3"}));

    // Another database's log, of pages of the same size, in its place.
    fs::remove(killed.string() + "-wal");
    // The connection that read the copy plays the log into it on closing, so the file is copied
    // afresh and again holds `kept` with the row 1 alone.
    CopyAsAKillLeavesIt(file, killed);
    const Handle another = Opened(other);
    ASSERT_TRUE(Runs(another.get(), "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE theirs "
                                    "(c); INSERT INTO theirs VALUES (4)"));
    // This log's schema page names `theirs` and not `kept`, so playing it would make the file's
    // own table vanish.
    fs::copy_file(other.string() + "-wal", killed.string() + "-wal", fs::copy_options::overwrite_existing);
    const std::string before = ReadAll(killed);
    EXPECT_TRUE(HasStrayLog(killed));
    // An ordinary connection could change the file by playing the log, so the bytes are compared
    // with those from before the question.
    EXPECT_EQ(ReadAll(killed), before) << "looked at, not played into the file";
    EXPECT_TRUE(fs::exists(killed.string() + "-wal"));
}

TEST(ForeignSchemaTest, TheLogThatAConnectionHoldsIsTheOnlyOneItMayDeleteAsItCloses)
{
    const Folder made;
    const fs::path file = made.path / "open.db";
    const fs::path log = file.string() + "-wal";
    const Handle database = Opened(file);
    ASSERT_TRUE(Runs(database.get(), "PRAGMA journal_mode = WAL; CREATE TABLE t (a)"));
    EXPECT_TRUE(IsHeldOpen(log));
    EXPECT_FALSE(IsHeldOpen(made.path / "nothing-wal"));

    std::ofstream{made.path / "another-wal"} << "another program's log";
    // The name now leads to another file, while the connection still holds the one it opened. The
    // answer must therefore depend on which file is open and not on its name.
    fs::rename(made.path / "another-wal", log);
    EXPECT_FALSE(IsHeldOpen(log)) << "put in its place while the connection ran";
}

} // namespace
} // namespace lorimel
