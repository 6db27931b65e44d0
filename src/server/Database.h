/// The server's SQLite file. Values only ever reach a statement as bound parameters. Failures throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lorimel::server {

/// The rows of a query, read one at a time.
class Rows {
public:
    /// Moves to the next row; false after the last.
    bool Next();
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* database, std::string_view sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs statements that take no parameters.
    void Script(const char* sql);

    template <class... Values>
    [[nodiscard]] Rows Query(std::string_view sql, const Values&... values)
    {
        Rows rows{handle_.get(), sql};
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(std::string_view sql, const Values&... values)
    {
        Query(sql, values...).Next();
    }

    std::int64_t LastInsertedId() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Undoes every change made during its life unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
};

} // namespace lorimel::server
