/// The server's SQLite file. Values only ever reach a statement as bound parameters. Failures throw.
///
/// A database that cannot be used (damaged, cut short, no plain file, far too large, not ours to read) is set aside
/// with its journal as "NAME.damaged-N", never deleted, and a new one is made in its place: the players' saves come
/// back from their devices. Opening never waits on a FIFO nor reads without end.
///
/// The journal is copied into the file on a thread of its own, so that a commit never waits for that copy: a large
/// write holds the other requests back only for as long as it takes to write itself.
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
    /// Throws std::filesystem::filesystem_error, naming the file and the system's reason, when not even a new
    /// database can be made there, as on a full disk or in a folder that may not be written.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The database file in `folder`, which is made when missing. What stands in the folder's place and is no
    /// folder is set aside first. Throws std::filesystem::filesystem_error when the folder cannot be made.
    static std::filesystem::path FileIn(const std::filesystem::path& folder);

    /// Larger than this, a database file is taken to be damaged.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 30;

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

    /// Waits, for a second or two at most, until the journal has been copied into the file. A large write that waits
    /// first lets the copy finish between writes, so that the journal begins anew instead of growing. Safe to call
    /// from any thread, outside a transaction.
    void AwaitCheckpoint();

private:
    friend class Transaction;

    class Checkpointer;

    void Open(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// Goes before the handle, which deletes the journal as the last connection closes.
    std::unique_ptr<Checkpointer> checkpointer_;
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
