/*
 * Finds what does not belong to a SQLite database, in the files beside it and in its schema, and
 * brings the schema back to what the game declares. The stray checks take a path and open the file
 * themselves; ForeignSchema works on a connection that is already open. Its constructor lists the
 * schema once, and its methods work from that list and update it as they go. RemoveForeignObjects
 * must come before RestoreKeys, which can then give keys to the tables made from views. SQLite's
 * errors are thrown as std::runtime_error.
 */
#include "system/ForeignSchema.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Where a database's header says how it keeps its journal: 2 in both bytes for a write-ahead log.
constexpr std::size_t kWriteVersion = 18;
constexpr char kWriteAheadLog = 2;
// The length is given because the closing NUL is part of the header: 15 letters and the NUL make
// 16, and without it the view would end at the NUL.
constexpr std::string_view kHeader{"SQLite format 3\0", 16};
/// How the game declares a table, and how SQLite keeps that statement: from the table's name on, after these words.
constexpr std::string_view kDeclared = "CREATE TABLE IF NOT EXISTS ";
// "CREATE TABLE IF NOT EXISTS saves (id)" is thus kept as "CREATE TABLE saves (id)".
constexpr std::string_view kKept = "CREATE TABLE ";

// A link does not count, nor does an empty file, which has nothing for SQLite to play back.
bool IsFilled(const fs::path& path)
{
    struct stat entry{};
    return ::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_size > 0;
}

// A quote inside the text is doubled, as SQL wants it: a"b becomes "a""b".
std::string Enclosed(std::string_view text, char quote)
{
    std::string enclosed(1, quote);
    for (const char letter : text) {
        enclosed += letter;
        if (letter == quote)
            enclosed += quote;
    }
    return enclosed + quote;
}

// For the names of tables, views, triggers and columns where a statement uses them as names.
std::string Quoted(std::string_view name)
{
    return Enclosed(name, '"');
}

std::string Literal(std::string_view text)
{
    return Enclosed(text, '\'');
}

// The text may hold several statements; they run in turn until one fails.
void Run(sqlite3* handle, const std::string& sql)
{
    char* error = nullptr;
    if (::sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before SQLite's buffer is freed.
        const std::string why = error ? error : ::sqlite3_errmsg(handle);
        ::sqlite3_free(error);
        throw std::runtime_error(why);
    }
}

// Compiles only the first statement of the text. On failure SQLite leaves the pointer null, so
// there is nothing to finalize.
Statement Prepared(sqlite3* handle, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (::sqlite3_prepare_v2(handle, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(::sqlite3_errmsg(handle));
    return Statement{raw, ::sqlite3_finalize};
}

/// Each row's columns, as bytes.
std::vector<std::vector<std::string>> Rows(sqlite3* handle, const std::string& sql)
{
    const Statement statement = Prepared(handle, sql);
    sqlite3_stmt* raw = statement.get();
    std::vector<std::vector<std::string>> rows;
    int step = SQLITE_ROW;
    while ((step = ::sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < ::sqlite3_column_count(raw); ++column)
            row.push_back(ColumnBytes(raw, column));
    }
    // The loop also ends on an error, and the rows read so far must not pass for all of them.
    if (step != SQLITE_DONE)
        throw std::runtime_error(::sqlite3_errmsg(handle));
    return rows;
}

// The first column of each row, for queries that ask for a single one.
std::vector<std::string> Column(sqlite3* handle, const std::string& sql)
{
    std::vector<std::string> values;
    for (std::vector<std::string>& row : Rows(handle, sql))
        values.push_back(std::move(row.at(0)));
    return values;
}

// SQLite's own tables, such as sqlite_sequence, are left out.
std::set<std::string> Tables(sqlite3* handle)
{
    const std::vector<std::string> names =
        Column(handle, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    return {names.begin(), names.end()};
}

/// The columns that keep a table's rows apart: its primary key's, and those of each index that keeps them unique.
std::set<std::string> KeysOf(sqlite3* handle, const std::string& table)
{
    // The prefix "unique " keeps a column of a unique index apart from one of the primary key. A
    // table with "id INTEGER PRIMARY KEY" and a unique index on player and slot gives "id",
    // "unique player" and "unique slot".
    std::set<std::string> keys;
    for (const std::string& column :
         Column(handle, "SELECT name FROM pragma_table_info(" + Literal(table) + ") WHERE pk > 0"))
        keys.insert(column);
    for (const std::string& index :
         Column(handle, "SELECT name FROM pragma_index_list(" + Literal(table) + ") WHERE \"unique\" = 1")) {
        for (const std::string& column : Column(handle, "SELECT name FROM pragma_index_info(" + Literal(index) + ")"))
            keys.insert("unique " + column);
    }
    return keys;
}

Handle OpenAs(const std::string& name, int flags)
{
    sqlite3* raw = nullptr;
    const int opened = ::sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // A failed opening usually still yields a handle that must be closed, so it is wrapped before
    // the result is checked.
    Handle handle{raw, ::sqlite3_close};
    if (opened != SQLITE_OK)
        throw std::runtime_error(raw ? ::sqlite3_errmsg(raw) : ::sqlite3_errstr(opened));
    return handle;
}

// The address of the database without its log: told that the file is immutable, SQLite reads it
// alone and takes no locks. The three letters with a meaning in a URI are escaped, so "a#b.db"
// becomes "file:a%23b.db?immutable=1". It works only with SQLITE_OPEN_URI.
std::string FileOnly(const fs::path& database)
{
    std::string uri = "file:";
    for (const char letter : database.string())
        uri += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    return uri + "?immutable=1";
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For two blanks, "a b" and a newline, first is 2 and the last letter is at 4, so 4 + 1 - 2 =
    // 3 letters are kept.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

} // namespace

// True when a filled rollback journal lies beside a database whose header names the write-ahead
// log. Such a database keeps its changes in the log, so the journal is taken for another's.
bool HasStrayJournal(const fs::path& database)
{
    if (!IsFilled(database.string() + "-journal"))
        return false;
    // Room for the header up to and including the two version bytes, at 18 and 19: 20 bytes.
    std::array<char, kWriteVersion + 2> header{};
    const int file = ::open(database.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    const ssize_t got = ::read(file, header.data(), header.size());
    ::close(file);
    // A file of fewer than 20 bytes fails the first test and is not judged any further.
    return got == static_cast<ssize_t>(header.size()) && std::string_view{header.data(), kHeader.size()} == kHeader &&
           header[kWriteVersion] == kWriteAheadLog && header[kWriteVersion + 1] == kWriteAheadLog;
}

// Compares the tables of the file alone with those seen once the log is played over it. If the
// file holds saves and players but only players is left with the log, the log is taken for another
// database's. A log that only adds tables is accepted.
bool HasStrayLog(const fs::path& database)
{
    if (!IsFilled(database.string() + "-wal") || !IsFilled(database))
        return false;
    try {
        // This connection is a temporary, closed at the end of the statement and so before the
        // file is opened with its log.
        const std::set<std::string> held =
            Tables(OpenAs(FileOnly(database), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
        const Handle withLog = OpenAs(database.string(), SQLITE_OPEN_READWRITE);
        // Looked at, not played into the file: a connection copies the log into it as it closes.
        ::sqlite3_db_config(withLog.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const std::set<std::string> played = Tables(withLog.get());
        // Both ranges must be sorted for this, as a std::set is.
        return !std::ranges::includes(played, held);
    } catch (const std::runtime_error&) {
        // What cannot be read either way is for the opening to find.
        return false;
    }
}

// Tells whether some descriptor of this process refers to the very file that now stands at the
// path. Device and inode are compared, not names, so a file put in the place of an opened one is
// told apart from it.
bool IsHeldOpen(const fs::path& path)
{
    struct stat file{};
    if (::stat(path.c_str(), &file) != 0)
        return false;
    DIR* const descriptors = ::opendir("/proc/self/fd");
    // When the descriptors cannot be listed the answer is yes, and a caller that sets aside what
    // is not held leaves the file alone.
    if (!descriptors)
        return true;
    const std::unique_ptr<DIR, int (*)(DIR*)> closing{descriptors, ::closedir};
    while (const dirent* entry = ::readdir(descriptors)) {
        struct stat held{};
        // The entries "." and ".." would also read as 0 here, so the test below skips them;
        // otherwise they would stand for descriptor 0.
        const int descriptor = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && ::fstat(descriptor, &held) == 0 && held.st_dev == file.st_dev &&
            held.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// The statement must stand on a row.
std::string ColumnBytes(sqlite3_stmt* row, int column)
{
    // Asked for as text, a text of a database kept in UTF-16 comes in UTF-8; in one kept in UTF-8 it is as stored.
    const auto* bytes = ::sqlite3_column_type(row, column) == SQLITE_TEXT
                            ? reinterpret_cast<const char*>(::sqlite3_column_text(row, column))
                            : static_cast<const char*>(::sqlite3_column_blob(row, column));
    // The length is asked for after the bytes, because fetching them may convert the value and
    // change it. NULL and an empty blob both come as a null pointer and give empty text.
    return bytes ? std::string{bytes, static_cast<std::size_t>(::sqlite3_column_bytes(row, column))} : std::string{};
}

// The schema is read once, here. A table's statement is kept for RestoreKeys to compare; indexes
// are not listed, as KeysOf asks for them when needed.
ForeignSchema::ForeignSchema(sqlite3* handle) : handle_(handle)
{
    for (std::vector<std::string>& row : Rows(handle, "SELECT type, name, sql FROM sqlite_master")) {
        const std::string& type = row.at(0);
        if (type == "table")
            tables_.emplace(std::move(row.at(1)), std::move(row.at(2)));
        else if (type == "trigger")
            triggers_.push_back(std::move(row.at(1)));
        else if (type == "view")
            views_.push_back(std::move(row.at(1)));
    }
}

// Drops the triggers and puts a table with the same rows in the place of each view; tells whether
// there were any of either. The triggers go first, so that none is left when the views are
// replaced. The lists are emptied on the way, so a second call finds nothing to do.
bool ForeignSchema::RemoveForeignObjects()
{
    const bool any = !triggers_.empty() || !views_.empty();
    for (const std::string& trigger : std::exchange(triggers_, {}))
        Run(handle_, "DROP TRIGGER IF EXISTS " + Quoted(trigger));
    for (const std::string& view : std::exchange(views_, {})) {
        // The rows wait under a second name, as a table cannot take the view's name while the view
        // stands: "players" is copied to "players rows", dropped, and the copy renamed to
        // "players". Another view that reads from "players" then finds the table there.
        const std::string rows = Quoted(view + " rows");
        try {
            Run(handle_, "CREATE TABLE " + rows + " AS SELECT * FROM " + Quoted(view));
        } catch (const std::runtime_error&) {
            // A view of nothing that is there shows nothing to keep.
            Run(handle_, "DROP VIEW " + Quoted(view));
            continue;
        }
        Run(handle_, "DROP VIEW " + Quoted(view) + "; ALTER TABLE " + rows + " RENAME TO " + Quoted(view));
        // A table made of a view's rows has no keys: its statement is no one's, and RestoreKeys looks at it.
        tables_[view].clear();
    }
    return any;
}

// Takes the script apart at each semicolon and checks every table that it declares. A semicolon
// inside a text value or a comment would cut a statement in two, so the script must have none.
// Statements that do not begin with the declared words are passed over.
bool ForeignSchema::RestoreKeys(std::string_view script, const RowWorths& worths)
{
    bool restored = false;
    while (!script.empty()) {
        // The last statement may lack its semicolon: the search then finds nothing, and the end of
        // the script is taken.
        const std::size_t end = std::min(script.find(';'), script.size());
        const std::string_view statement = Trimmed(script.substr(0, end));
        script.remove_prefix(std::min(end + 1, script.size()));
        if (!statement.starts_with(kDeclared))
            continue;
        const std::string_view named = statement.substr(kDeclared.size());
        // The name ends at a blank or a bracket, so the script has to write it without quotes.
        const std::string name{named.substr(0, named.find_first_of(" ("))};
        const auto worth = worths.find(name);
        // The call stands before the "||" so that it runs for each table, even when an earlier one
        // was restored.
        restored =
            RestoreKeys(name, std::string{statement}, worth != worths.end() ? &worth->second : nullptr) || restored;
    }
    return restored;
}

// Rebuilds one table under its declared statement if it lacks a key. A table that is not there, or
// whose statement is the declared one word for word, is left alone at once.
bool ForeignSchema::RestoreKeys(const std::string& name, const std::string& create, const RowWorth* worth)
{
    const auto table = tables_.find(name);
    const std::string kept = std::string{kKept} + create.substr(kDeclared.size());
    if (table == tables_.end() || table->second == kept)
        return false;
    // The declared table is made in a scratch database in memory, so that KeysOf can ask both for
    // their keys in the same way.
    const Handle declared = OpenAs(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
    Run(declared.get(), create);
    // More keys than declared do no harm; only a missing one leads to a rebuild. A different
    // wording alone changes nothing.
    if (std::ranges::includes(KeysOf(handle_, name), KeysOf(declared.get(), name)))
        return false;

    // The old table must give up its name first: the declared statement says IF NOT EXISTS and
    // would otherwise make nothing.
    const std::string lost = Quoted(name + " without its keys");
    Run(handle_, "ALTER TABLE " + Quoted(name) + " RENAME TO " + lost);
    Run(handle_, create);
    std::string columns;
    const std::vector<std::string> had =
        Column(handle_, "SELECT name FROM pragma_table_info(" + Literal(name + " without its keys") + ")");
    // Only columns that both tables have are copied. From id, name, old to id, name, level these
    // are id and name; old is lost and level takes its default.
    for (const std::string& column : Column(handle_, "SELECT name FROM pragma_table_info(" + Literal(name) + ")")) {
        if (std::ranges::find(had, column) != had.end())
            columns += (columns.empty() ? "" : ", ") + Quoted(column);
    }
    // OR IGNORE skips a row whose key is already taken, so the order of copying decides which of
    // several rows survives.
    const std::string copy =
        "INSERT OR IGNORE INTO " + Quoted(name) + " (" + columns + ") SELECT " + columns + " FROM " + lost;
    if (worth) {
        // The row worth most claims its key first; rows worth the same keep the table's order.
        // Each row is valued as it is read, so that a table of many players' saves is never held whole.
        std::vector<std::pair<std::vector<std::int64_t>, std::int64_t>> ranked;
        const Statement rows = Prepared(handle_, "SELECT rowid, * FROM " + lost);
        int step = SQLITE_ROW;
        while ((step = ::sqlite3_step(rows.get())) == SQLITE_ROW) {
            TableRow named;
            // Column 0 of the result is the rowid, so the table's own columns begin at 1.
            for (std::size_t column = 0; column < had.size(); ++column)
                named.emplace(had[column], ColumnBytes(rows.get(), static_cast<int>(column) + 1));
            ranked.emplace_back((*worth)(named), ::sqlite3_column_int64(rows.get(), 0));
        }
        if (step != SQLITE_DONE)
            throw std::runtime_error(::sqlite3_errmsg(handle_));
        // Worths are compared entry by entry, the larger first. Rows 1, 2 and 3 worth {1, 9}, {2,
        // 0} and {2, 0} are copied in the order 2, 3, 1.
        std::ranges::sort(ranked, [](const auto& one, const auto& other) {
            return one.first != other.first ? one.first > other.first : one.second < other.second;
        });
        // Prepared once and run for each row, with a reset in between so that the next rowid can
        // be bound.
        const Statement one = Prepared(handle_, copy + " WHERE rowid = ?");
        for (const auto& [value, rowid] : ranked) {
            ::sqlite3_bind_int64(one.get(), 1, rowid);
            // A row that is ignored for its key also ends in SQLITE_DONE, so anything else is a
            // real failure.
            if (::sqlite3_step(one.get()) != SQLITE_DONE)
                throw std::runtime_error(::sqlite3_errmsg(handle_));
            ::sqlite3_reset(one.get());
        }
    } else {
        // The first of a key's rows is the one that every read took.
        Run(handle_, copy + " ORDER BY rowid");
    }
    // The old rows go last: if the copying throws, they are still there under the other name.
    Run(handle_, "DROP TABLE " + lost);
    // With the declared statement noted, a later call sees at once that this table needs nothing.
    table->second = kept;
    return true;
}

} // namespace lorimel
