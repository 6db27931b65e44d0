/// What another program may leave in or beside a database of the game's, which SQLite would take as the database's
/// own: the preferences and the server's database are mended alike. Neither ever has a trigger or a view, nor a
/// rollback journal once it keeps a write-ahead log, and neither drops a table or a key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lorimel {

/// Whether a rollback journal beside `database` is not its own: the file keeps a write-ahead log, and never writes
/// such a journal, so SQLite would play another database's pages into it.
bool HasStrayJournal(const std::filesystem::path& database);

/// Whether the write-ahead log beside `database` is not its own: played, it would take away a table that the file
/// holds, as the log of another database does.
bool HasStrayLog(const std::filesystem::path& database);

/// Whether this process holds the file at `path` open, as a connection holds its write-ahead log and the log's index
/// while it runs. SQLite deletes those by name as the connection closes: a file that another program put at that name
/// meanwhile is held by nobody here, and is not the connection's to delete. True where that cannot be told.
bool IsHeldOpen(const std::filesystem::path& path);

/// A value's bytes: texts in UTF-8 whatever the database's encoding, and bytes as they are.
std::string ColumnBytes(sqlite3_stmt* row, int column);

/// A row of a table, each column's bytes (`ColumnBytes`) by its name; NULL reads as empty.
using TableRow = std::map<std::string, std::string, std::less<>>;

/// What a row is worth beside the other rows of its key, compared number by number, the larger first: of rows that a
/// table holds twice for one key, the one worth most is kept, and of rows worth the same the first.
using RowWorth = std::function<std::vector<std::int64_t>(const TableRow& row)>;

/// The worth of each table's rows, by the table's name; a table without one keeps the first row of each key.
using RowWorths = std::map<std::string, RowWorth, std::less<>>;

/// The schema of an open database, read in one query, and the mends of what another program did to it. A healthy
/// file pays only that query: a table whose statement is the one declared has its keys. Throws std::runtime_error
/// with SQLite's reason where a mend fails; call inside a transaction.
class ForeignSchema {
public:
    explicit ForeignSchema(sqlite3* handle);

    /// Drops every trigger and turns every view into a table of its rows, under its name: what refused each write, or
    /// answered for a table, goes, and what it showed stays. Returns whether there was any.
    bool RemoveForeignObjects();

    /// Makes again, as declared, each table of the script's "CREATE TABLE IF NOT EXISTS" statements that lost a key
    /// that its statement gives it (a primary key or a unique column), keeping of each key's rows the one that
    /// `worths` values most, and where it values them alike, or names no worth for the table, the first, the one that
    /// every read took. Other statements, and tables that are not there, are left to the script. Returns whether any
    /// was made again.
    bool RestoreKeys(std::string_view script, const RowWorths& worths = {});

private:
    bool RestoreKeys(const std::string& name, const std::string& create, const RowWorth* worth);

    sqlite3* handle_;
    /// Each table's statement as SQLite keeps it.
    std::map<std::string, std::string> tables_;
    std::vector<std::string> triggers_;
    std::vector<std::string> views_;
};

} // namespace lorimel
