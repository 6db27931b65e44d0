/// The server's SQLite file. Values only ever reach a statement as bound parameters. Failures throw.
///
/// A database that cannot be used (damaged, cut short, no plain file, far too large, not ours to read) is set aside
/// with its journal as "NAME.damaged-N", never deleted, and a new one is made in its place: the players' saves come
/// back from their devices. Opening never waits on a FIFO nor reads without end.
///
/// The journal is copied into the file on a thread of its own, so that a commit never waits for that copy: a large
/// write holds the other requests back only for as long as it takes to write itself.
#pragma once

#include "system/ForeignSchema.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/types.h>

struct sqlite3;
struct sqlite3_stmt;

namespace lorimel::server {

/// A statement kept prepared for the next query of the same text.
struct KeptStatement {
    sqlite3_stmt* statement = nullptr;
    /// A query is reading its rows: a query of the same text meanwhile prepares one of its own.
    bool busy = false;
    /// It failed, and is prepared again for its next query.
    bool stale = false;
};

/// The rows of a query, read one at a time.
class Rows {
public:
    Rows(Rows&& other) noexcept;
    Rows& operator=(Rows&& other) noexcept;
    ~Rows();

    /// Moves to the next row; false after the last.
    bool Next();
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    /// Reads `kept`'s statement, or one of its own when `kept` is null.
    Rows(sqlite3_stmt* statement, KeptStatement* kept) : statement_{statement}, kept_{kept} {}
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);
    void Release() noexcept;

    sqlite3_stmt* statement_ = nullptr;
    KeptStatement* kept_ = nullptr;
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

    /// Runs the scripts that make the tables, having first taken away what no database of the server has (triggers,
    /// and views, each turned into a table of its rows) and made again each table that lost a key that its script
    /// gives it, keeping of each key's rows the one that `worths` values most. Returns whether another program's work
    /// was mended. Call inside a transaction.
    bool MakeTables(const std::vector<const char*>& scripts, const RowWorths& worths = {});

    template <class... Values>
    [[nodiscard]] Rows Query(std::string_view sql, const Values&... values)
    {
        Rows rows = Prepare(sql);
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
    /// Rows that the last statement inserted, changed or deleted.
    std::int64_t Changes() const;

    /// Where the file was deleted, moved or replaced while the server ran, writes all that the database holds to a new
    /// file at its path, setting aside what stands there, and goes on with that one: otherwise every write would reach
    /// a file that no start finds again. Call outside a transaction; the database's destruction does it too. Throws
    /// std::filesystem::filesystem_error where no new file can be made, and the database goes on as it was.
    void KeepInPlace();

    /// Waits, for a second or two at most, until the journal has been copied into the file. A large write that waits
    /// first lets the copy finish between writes, so that the journal begins anew instead of growing. Safe to call
    /// from any thread, outside a transaction.
    void AwaitCheckpoint();

private:
    friend class Transaction;

    class Checkpointer;

    void Open(const std::filesystem::path& file);
    /// Whether the file at the path is the one open.
    bool IsInPlace() const;
    void StartCheckpointer(const std::filesystem::path& file);
    /// The statement kept for `sql`, prepared once: a login runs a dozen, and preparing them took as long as running.
    Rows Prepare(std::string_view sql);
    /// Runs one statement that takes no parameters and returns no rows, with Script's failures.
    void Step(std::string_view sql);

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::filesystem::path path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// Goes before the handle, which deletes the journal as the last connection closes.
    std::unique_ptr<Checkpointer> checkpointer_;
    /// A request waits for the checkpointer outside the server's lock, while another may replace it.
    std::shared_mutex checkpointerMutex_;
    /// Goes before both: its statements are finalized before the connection closes.
    std::unordered_map<std::string, std::unique_ptr<KeptStatement>, TextHash, std::equal_to<>> kept_;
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
