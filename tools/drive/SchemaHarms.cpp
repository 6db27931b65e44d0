#include "drive/SchemaHarms.h"

#include "drive/DamagedDatabase.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// What begins every rollback journal that SQLite writes.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kSectorSize = 512;
/// What the journal's checksums begin from.
constexpr std::uint32_t kNonce = 0x5eed1e55;
/// Added to a whole number of a second row, so that it says something else.
constexpr int kAnotherNumber = 1000000;
constexpr std::string_view kAnotherText = "not what was here";

std::string Quoted(const std::string& name)
{
    return fmt::format("\"{}\"", name);
}

std::vector<std::string> TablesWithRows(sqlite3* database)
{
    std::vector<std::string> tables;
    for (const std::string& table :
         Query(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                         "ORDER BY name")) {
        if (Query(database, fmt::format("SELECT count(*) FROM {}", Quoted(table))).at(0) != "0")
            tables.push_back(table);
    }
    return tables;
}

/// The columns that make a row's key: its primary key and those of each index that keeps them unique.
std::set<std::string> KeyColumns(sqlite3* database, const std::string& table)
{
    std::set<std::string> keys;
    for (const std::string& column :
         Query(database, fmt::format("SELECT name FROM pragma_table_info('{}') WHERE pk > 0", table)))
        keys.insert(column);
    for (const std::string& index :
         Query(database, fmt::format("SELECT name FROM pragma_index_list('{}') WHERE \"unique\" = 1", table))) {
        for (const std::string& column :
             Query(database, fmt::format("SELECT name FROM pragma_index_info('{}')", index)))
            keys.insert(column);
    }
    return keys;
}

int PageSizeOf(const fs::path& path)
{
    const Database database = Open(path, SQLITE_OPEN_READONLY);
    return std::stoi(Query(database.get(), "PRAGMA page_size").at(0));
}

/// A small database of another program's, written with pages of that size, in the journal's way of keeping changes.
std::string AnotherDatabase(int pageSize, const char* journalMode, const fs::path* log = nullptr)
{
    const fs::path other = fs::temp_directory_path() / fmt::format("lorimel-another-{}.db", ::getpid());
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(other.string() + suffix);
    std::string bytes;
    {
        const Database database = Open(other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute(database.get(), fmt::format("PRAGMA page_size = {}", pageSize));
        Execute(database.get(), fmt::format("PRAGMA journal_mode = {}", journalMode));
        Execute(database.get(), "PRAGMA wal_autocheckpoint = 0");
        Execute(database.get(), "CREATE TABLE other (what TEXT); INSERT INTO other VALUES ('another program''s')");
        // Taken while it is open, for its connection checkpoints the log and deletes it as it closes.
        if (log)
            fs::copy_file(other.string() + "-wal", *log, fs::copy_options::overwrite_existing);
        bytes = ReadFile(other).value_or("");
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(other.string() + suffix);
    return bytes;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int shift = 0; shift < 4; ++shift)
        bytes[at + static_cast<std::size_t>(shift)] = static_cast<char>((value >> (24 - 8 * shift)) & 0xff);
}

std::string BigEndian(std::uint32_t value)
{
    std::string bytes(4, '\0');
    PutBigEndian(bytes, 0, value);
    return bytes;
}

/// A hot rollback journal whose pages are another database's: played back, it makes the file that database.
void LeaveAnotherJournal(const fs::path& path)
{
    const int pageSize = PageSizeOf(path);
    const std::string other = AnotherDatabase(pageSize, "DELETE");
    const std::size_t pages = other.size() / static_cast<std::size_t>(pageSize);
    std::string journal(kSectorSize, '\0');
    std::copy(kJournalMagic.begin(), kJournalMagic.end(), journal.begin());
    PutBigEndian(journal, 8, static_cast<std::uint32_t>(pages));
    PutBigEndian(journal, 12, kNonce);
    PutBigEndian(journal, 16, static_cast<std::uint32_t>(pages));
    PutBigEndian(journal, 20, kSectorSize);
    PutBigEndian(journal, 24, static_cast<std::uint32_t>(pageSize));
    for (std::size_t page = 0; page < pages; ++page) {
        const std::string data = other.substr(page * static_cast<std::size_t>(pageSize), pageSize);
        std::uint32_t sum = kNonce;
        for (int at = pageSize - 200; at > 0; at -= 200)
            sum += static_cast<unsigned char>(data[static_cast<std::size_t>(at)]);
        journal += BigEndian(static_cast<std::uint32_t>(page + 1)) + data + BigEndian(sum);
    }
    if (!WriteFile(path.string() + "-journal", journal))
        throw std::runtime_error("cannot write a journal beside " + path.string());
}

void LeaveAnotherLog(const fs::path& path)
{
    const fs::path log = path.string() + "-wal";
    const fs::path made = log.string() + ".another";
    AnotherDatabase(PageSizeOf(path), "WAL", &made);
    fs::rename(made, log);
}

/// The same tables, rows and layout number, in a new file whose texts are UTF-16, in the database's place.
void InUtf16(const fs::path& path)
{
    const fs::path made = path.string() + ".utf16";
    fs::remove(made);
    {
        const Database from = Open(path, SQLITE_OPEN_READONLY);
        const Database to = Open(made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute(to.get(), "PRAGMA encoding = 'UTF-16le'");
        Execute(to.get(), "PRAGMA user_version = " + Query(from.get(), "PRAGMA user_version").at(0));
        Execute(to.get(), "BEGIN");
        const std::vector<std::string> tables =
            Query(from.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        for (const std::string& sql :
             Query(from.get(), "SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
            Execute(to.get(), sql);
        for (const std::string& table : tables) {
            const Statement rows = Prepare(from.get(), fmt::format("SELECT * FROM {}", Quoted(table)));
            const int columns = ::sqlite3_column_count(rows.get());
            std::string places;
            for (int column = 0; column < columns; ++column)
                places += column == 0 ? "?" : ", ?";
            const Statement insert =
                Prepare(to.get(), fmt::format("INSERT INTO {} VALUES ({})", Quoted(table), places));
            while (::sqlite3_step(rows.get()) == SQLITE_ROW) {
                for (int column = 0; column < columns; ++column)
                    ::sqlite3_bind_value(insert.get(), column + 1, ::sqlite3_column_value(rows.get(), column));
                if (::sqlite3_step(insert.get()) != SQLITE_DONE)
                    throw std::runtime_error(::sqlite3_errmsg(to.get()));
                ::sqlite3_reset(insert.get());
            }
        }
        for (const std::string& sql : Query(from.get(), "SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                                        "sql IS NOT NULL"))
            Execute(to.get(), sql);
        Execute(to.get(), "COMMIT");
    }
    fs::rename(made, path);
}

/// Every row taken out of the file and written again into its own log, which a kill kept from being copied back: the
/// file alone holds the tables and none of their rows.
void LeaveRowsInTheLog(const fs::path& path)
{
    const fs::path kept = fs::temp_directory_path() / fmt::format("lorimel-rows-{}.db", ::getpid());
    {
        const Database database = Open(path);
        // As the game's connection would have left it at a kill: no copy of the log into the file as it closes.
        ::sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Execute(database.get(),
                "PRAGMA journal_mode = WAL; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint = 0");
        fs::copy_file(path, kept, fs::copy_options::overwrite_existing);
        const std::vector<std::string> tables = TablesWithRows(database.get());
        Execute(database.get(), "BEGIN");
        for (const std::string& table : tables)
            Execute(database.get(), fmt::format("DELETE FROM {}", Quoted(table)));
        Execute(database.get(), "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
        Query(database.get(), "ATTACH ?1 AS kept", {kept.string()});
        Execute(database.get(), "BEGIN");
        for (const std::string& table : tables)
            Execute(database.get(), fmt::format("INSERT INTO main.{0} SELECT * FROM kept.{0}", Quoted(table)));
        Execute(database.get(), "COMMIT; DETACH kept");
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(kept.string() + suffix);
}

void AsView(sqlite3* database, const std::string& table)
{
    const std::string kept = table + " as it was";
    Execute(database, fmt::format("ALTER TABLE {} RENAME TO {}; CREATE VIEW {} AS SELECT * FROM {}", Quoted(table),
                                  Quoted(kept), Quoted(table), Quoted(kept)));
}

void WithTrigger(sqlite3* database, const std::string& table)
{
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        Execute(database, fmt::format("CREATE TRIGGER {} BEFORE {} ON {} BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                      Quoted(fmt::format("{} refuses {}", table, write)), write, Quoted(table)));
}

void Doubled(sqlite3* database, const std::string& table)
{
    const std::set<std::string> keys = KeyColumns(database, table);
    std::string values;
    for (const std::string& column :
         Query(database, fmt::format("SELECT name FROM pragma_table_info('{}') ORDER BY cid", table))) {
        const std::string quoted = Quoted(column);
        const std::string value =
            keys.contains(column)
                ? quoted
                : fmt::format("CASE typeof({0}) WHEN 'integer' THEN {0} + {1} WHEN 'real' THEN {0} + {1} WHEN 'text' "
                              "THEN '{2}' WHEN 'blob' THEN CAST('{2}' AS BLOB) ELSE NULL END",
                              quoted, kAnotherNumber, kAnotherText);
        values += (values.empty() ? "" : ", ") + value;
    }
    const std::string doubled = table + " doubled";
    Execute(database,
            fmt::format("BEGIN; CREATE TABLE {1} AS SELECT * FROM {0} ORDER BY rowid; INSERT INTO {1} SELECT {2} "
                        "FROM {0} ORDER BY rowid; DROP TABLE {0}; ALTER TABLE {1} RENAME TO {0}; COMMIT",
                        Quoted(table), Quoted(doubled), values));
}

} // namespace

bool IsOfTheSchemas(Harm harm)
{
    switch (harm) {
    case Harm::StrayJournal:
    case Harm::StrayLog:
    case Harm::View:
    case Harm::Trigger:
    case Harm::Doubled:
    case Harm::Utf16:
    case Harm::Killed:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> SchemaPartsOf(Harm harm, const fs::path& path)
{
    if (harm == Harm::StrayJournal || harm == Harm::StrayLog || harm == Harm::Utf16 || harm == Harm::Killed)
        return {""};
    const Database database = Open(path);
    std::vector<std::string> tables = TablesWithRows(database.get());
    if (harm == Harm::Doubled)
        std::erase_if(tables, [&](const std::string& table) { return KeyColumns(database.get(), table).empty(); });
    return tables;
}

void InflictOnSchema(Harm harm, const fs::path& path, const std::string& part)
{
    switch (harm) {
    case Harm::StrayJournal:
        return LeaveAnotherJournal(path);
    case Harm::StrayLog:
        return LeaveAnotherLog(path);
    case Harm::Utf16:
        return InUtf16(path);
    case Harm::Killed:
        return LeaveRowsInTheLog(path);
    default:
        break;
    }
    const Database database = Open(path);
    if (harm == Harm::View)
        AsView(database.get(), part);
    else if (harm == Harm::Trigger)
        WithTrigger(database.get(), part);
    else
        Doubled(database.get(), part);
}

} // namespace lorimel::drive
