#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace lorimel::server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

void Check(int status)
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error{std::string{"database: "} + sqlite3_errstr(status)};
}

/// The players' saves, ids and mail addresses are for the server's owner alone. SQLite gives its journal files the
/// mode of the database.
void CreateForOwnerOnly(const std::filesystem::path& file)
{
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, kOwnerOnly);
        descriptor >= 0) {
        ::fchmod(descriptor, kOwnerOnly);
        ::close(descriptor);
    }
}

} // namespace

Rows::Rows(sqlite3* database, std::string_view sql) : statement_{nullptr, sqlite3_finalize}
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statement_.reset(statement);
}

bool Rows::Next()
{
    const int status = sqlite3_step(statement_.get());
    Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const
{
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Text(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Rows::Bind(int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Rows::Bind(int index, std::string_view value)
{
    // A null pointer would bind NULL rather than an empty value.
    const char* bytes = value.empty() ? "" : value.data();
    Check(sqlite3_bind_blob64(statement_.get(), index, bytes, value.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file) : handle_{nullptr, sqlite3_close_v2}
{
    CreateForOwnerOnly(file);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    handle_.reset(handle);
    Check(status);
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

void Database::Script(const char* sql)
{
    Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(handle_.get());
}

Transaction::Transaction(Database& database) : database_{database}
{
    database_.Script("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    sqlite3* handle = database_.handle_.get();
    if (!sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    database_.Script("COMMIT");
}

} // namespace lorimel::server
