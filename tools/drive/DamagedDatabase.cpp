/*
 * Wraps SQLite's handles in owners that release them and turns its error codes into exceptions
 * that carry the path or the statement. A Statement must go before its Database, since
 * sqlite3_close refuses a connection with statements left open; Query keeps its own within the
 * call.
 */
#include "drive/DamagedDatabase.h"

#include "system/ForeignSchema.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lorimel::drive {

Database Open(const std::filesystem::path& path, int flags)
{
    sqlite3* raw = nullptr;
    const int result = ::sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is checked.
    Database database{raw, ::sqlite3_close};
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("cannot open {} as a database", path.string()));
    return database;
}

Statement Prepare(sqlite3* database, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (::sqlite3_prepare_v2(database, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("{}: {}", sql, ::sqlite3_errmsg(database)));
    return {raw, ::sqlite3_finalize};
}

void Execute(sqlite3* database, const std::string& sql)
{
    char* error = nullptr;
    if (::sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before the message is freed; SQLite may leave none, and then the connection's own
        // is used.
        const std::string why = error ? error : ::sqlite3_errmsg(database);
        ::sqlite3_free(error);
        throw std::runtime_error(fmt::format("{}: {}", sql, why));
    }
}

std::vector<std::string> Query(sqlite3* database, const std::string& sql, const std::vector<std::string>& parameters)
{
    const Statement statement = Prepare(database, sql);
    for (std::size_t index = 0; index < parameters.size(); ++index)
        ::sqlite3_bind_text(statement.get(), static_cast<int>(index + 1), parameters[index].c_str(), -1,
                            SQLITE_TRANSIENT);
    std::vector<std::string> rows;
    // Stepping is what runs the statement, so an UPDATE does its work here and gives no rows.
    for (int step = ::sqlite3_step(statement.get()); step != SQLITE_DONE; step = ::sqlite3_step(statement.get())) {
        if (step != SQLITE_ROW)
            throw std::runtime_error(fmt::format("{}: {}", sql, ::sqlite3_errmsg(database)));
        rows.push_back(ColumnBytes(statement.get(), 0));
    }
    return rows;
}

} // namespace lorimel::drive
