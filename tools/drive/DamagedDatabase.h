/// A database of the data folder as the damages open it, on a connection of their own, and the few ways they use it.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lorimel::drive {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Throws where the file cannot be opened as a database.
Database Open(const std::filesystem::path& path, int flags = SQLITE_OPEN_READWRITE);

/// Throws, naming the statement, where it cannot be prepared.
Statement Prepare(sqlite3* database, const std::string& sql);

/// Runs statements that take no parameters.
void Execute(sqlite3* database, const std::string& sql);

/// Runs one statement with text parameters, and gives the first column of each row as its bytes, texts in UTF-8.
std::vector<std::string> Query(sqlite3* database, const std::string& sql,
                               const std::vector<std::string>& parameters = {});

} // namespace lorimel::drive
