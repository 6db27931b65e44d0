#include "engine/preferences/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lorimel {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kLockWaitMilliseconds = 200;

int Check(sqlite3* database, int result)
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceFile::Error(sqlite3_errmsg(database), damaged);
}

Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

/// SQLite would wait for ever on a FIFO, and cannot use a folder; such a thing in the place of the database or of its
/// journal is set aside like a damaged database.
void RequireRegularFiles(const std::filesystem::path& file)
{
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path part = file.string() + suffix;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(part, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw PreferenceFile::Error(part.string() + " is not a regular file", true);
    }
}

/// SQLite gives its journal files the mode of the database.
void CreateForOwnerOnly(const std::filesystem::path& file)
{
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly); descriptor >= 0) {
        fchmod(descriptor, kOwnerOnly);
        close(descriptor);
    }
}

std::string ReadText(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

PreferenceValue ReadValue(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    default:
        return ReadText(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int parameter, const std::string& text)
{
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int parameter, const PreferenceValue& value)
{
    if (const int* whole = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, parameter, *whole);
    if (const float* real = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, parameter, *real);
    return BindText(statement, parameter, std::get<std::string>(value));
}

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) : database_(nullptr, sqlite3_close)
{
    RequireRegularFiles(file);
    CreateForOwnerOnly(file);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    Check(database, opened);
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    // A write-ahead log keeps commits whole without making the frame wait for the disk.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
}

PreferenceMap PreferenceFile::ReadAll()
{
    PreferenceMap values;
    const Statement rows = Prepare(database_.get(), "SELECT key, value FROM preferences");
    while (Check(database_.get(), sqlite3_step(rows.get())) == SQLITE_ROW)
        values.emplace(ReadText(rows.get(), 0), ReadValue(rows.get(), 1));
    return values;
}

void PreferenceFile::Write(const PreferenceMap& values, const std::set<std::string>& changed)
{
    sqlite3* database = database_.get();
    Execute("BEGIN IMMEDIATE");
    try {
        const Statement store = Prepare(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        const Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            sqlite3_stmt* statement = found == values.end() ? erase.get() : store.get();
            Check(database, BindText(statement, 1, key));
            if (found != values.end())
                Check(database, BindValue(statement, 2, found->second));
            Check(database, sqlite3_step(statement));
            sqlite3_reset(statement);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Some failures have rolled back already, so this one's result says nothing.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PreferenceMap PreferenceFile::ReadOnly(const std::filesystem::path& file)
{
    // Reading a journal needs its index file, which may not be there and cannot be made. An immutable database is
    // read without either.
    std::string uri = "file:";
    for (const char letter : file.string())
        uri += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    RequireRegularFiles(file);
    for (const std::string& name : {file.string(), uri + "?immutable=1"}) {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        PreferenceFile reader;
        reader.database_ = {database, sqlite3_close};
        try {
            Check(database, opened);
            return reader.ReadAll();
        } catch (const Error& error) {
            if (error.damaged || name != file.string())
                throw;
        }
    }
    return {};
}

std::filesystem::path PreferenceFile::SetAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::string aside;
    int attempt = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++attempt);
    } while (std::filesystem::exists(aside, error));

    // Only a journal may be in the way.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        std::filesystem::rename(file, aside, error);
    if (error)
        throw Error(error.message(), false);
    for (const char* journal : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + journal, aside + journal, error);
    return aside;
}

void PreferenceFile::Execute(const char* sql)
{
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace lorimel
