// What another program did to a database of the game's, mended: triggers dropped, views made tables of their rows,
// a table that lost its key made again keeping the first row of each key; a healthy file left as it is.
#include "system/ForeignSchema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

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

bool Runs(sqlite3* handle, const std::string& sql)
{
    return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Each row of the query, its columns joined by a blank.
std::vector<std::string> Rows(sqlite3* handle, const std::string& sql)
{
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

bool Mend(sqlite3* handle)
{
    ForeignSchema schema{handle};
    const bool removed = schema.RemoveForeignObjects();
    const bool restored = schema.RestoreKeys(kScript);
    EXPECT_TRUE(Runs(handle, kScript));
    return removed || restored;
}

TEST(ForeignSchemaTest, GivesBackWhatAnotherProgramTookAndKeepsTheRowsThatWereRead)
{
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
        EXPECT_EQ(Mend(database.get()), *harm != '\0');

        EXPECT_EQ(Rows(database.get(), "SELECT key, value FROM values_by_key ORDER BY key"), values);
        EXPECT_EQ(Rows(database.get(), "SELECT type FROM sqlite_master WHERE type IN ('trigger', 'view')").size(), 0u);
        EXPECT_TRUE(Runs(database.get(), "INSERT OR REPLACE INTO values_by_key VALUES ('a', 3)"));
        EXPECT_FALSE(Runs(database.get(), "INSERT INTO values_by_key VALUES ('a', 4)")) << "the key is back";
        EXPECT_FALSE(Runs(database.get(), "INSERT INTO logins VALUES (8, 'x')")) << "the token is unique again";
        EXPECT_EQ(Rows(database.get(), "SELECT name FROM sqlite_master WHERE name = 'logins_by_token'").size(), 1u);
        EXPECT_FALSE(Mend(database.get())) << "once mended, nothing is left to mend";
    }
}

TEST(ForeignSchemaTest, ARollbackJournalBesideAFileThatKeepsALogIsAnotherDatabases)
{
    const fs::path folder = fs::temp_directory_path() / ("lorimel-foreign-schema-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* mode : {"WAL", "DELETE"}) {
        SCOPED_TRACE(mode);
        const fs::path file = folder / (std::string{mode} + ".db");
        {
            sqlite3* raw = nullptr;
            sqlite3_open(file.c_str(), &raw);
            const Handle database{raw, sqlite3_close};
            ASSERT_TRUE(Runs(raw, std::string{"PRAGMA journal_mode = "} + mode + "; CREATE TABLE t (a)"));
        }
        EXPECT_FALSE(HasStrayJournal(file)) << "no journal";
        std::ofstream{file.string() + "-journal"} << "pages of another database";
        EXPECT_EQ(HasStrayJournal(file), std::string{mode} == "WAL");
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace lorimel
