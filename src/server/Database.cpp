#include "server/Database.h"

#include "system/DatabaseFile.h"
#include "system/ForeignSchema.h"
#include "system/SqliteReason.h"
#include "system/Sync.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace lorimel::server {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMilliseconds = 2000;
/// Pages of journal past which it is copied into the file, on the checkpointing thread, as SQLite would do itself.
constexpr int kCheckpointPages = 1000;
/// Past this the committing connection copies it itself, should the checkpointing thread fall behind or have no
/// connection: the journal never grows much beyond it.
constexpr int kCheckpointPagesAtOnce = 4 * kCheckpointPages;
/// A commit that wrote no more pages than this is small: a login, a purchase, a support message.
constexpr int kSmallWritePages = 64;
/// The longest that a large write waits for the copy before it goes ahead all the same.
constexpr auto kLongestCheckpointWait = std::chrono::seconds{2};

void Check(int status)
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error{std::string{"database: "} + sqlite3_errstr(status)};
}

/// What is wrong with the file itself, as opposed to its circumstances: a full disk, a folder that may not be written.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr JournalSuffixes kJournals = {"-wal", "-shm", "-journal"};

/// Renames what stands at `path` (and its journals) to the first "NAME.damaged-N" that nothing has.
void SetAside(const fs::path& path, bool withJournals)
{
    if (withJournals)
        SetAsideWithJournals(path, kJournals);
    else
        SetAsideWithJournals(path, {});
}

/// Sets aside whatever stands at the folder's path and is not a folder, nor a link to one.
void SetAsideUnlessAFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error)) && !fs::is_directory(fs::status(folder, error)))
        SetAside(folder, false);
}

int Close(sqlite3* handle)
{
    return CloseKeepingWhatIsNotItsOwn(handle, kJournals, [](const fs::path& part) { SetAside(part, false); });
}

/// Like Check, but tells a damaged file from a failure that is no fault of the file's.
void CheckOpening(sqlite3* handle, const fs::path& file, int status)
{
    const int lastErrno = errno;
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
        return;
    const std::string reason = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(status);
    if ((status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB)
        throw Damage{reason};
    throw fs::filesystem_error{reason, file, SqliteReason(handle, status, lastErrno, file)};
}

} // namespace

Rows::Rows(Rows&& other) noexcept
    : statement_{std::exchange(other.statement_, nullptr)}, kept_{std::exchange(other.kept_, nullptr)}
{
}

Rows& Rows::operator=(Rows&& other) noexcept
{
    if (this != &other) {
        Release();
        statement_ = std::exchange(other.statement_, nullptr);
        kept_ = std::exchange(other.kept_, nullptr);
    }
    return *this;
}

Rows::~Rows()
{
    Release();
}

void Rows::Release() noexcept
{
    if (!statement_)
        return;
    if (!kept_) {
        sqlite3_finalize(statement_);
    } else if (kept_->stale) {
        sqlite3_finalize(statement_);
        *kept_ = {};
    } else {
        // Reset, so that it holds no read of the database open, and its bound values go.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        kept_->busy = false;
    }
    statement_ = nullptr;
    kept_ = nullptr;
}

bool Rows::Next()
{
    const int status = sqlite3_step(statement_);
    // One that failed, as on a table taken away, is prepared anew the next time rather than trusted.
    if (kept_ && status != SQLITE_ROW && status != SQLITE_DONE)
        kept_->stale = true;
    Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

std::string Rows::Text(int column) const
{
    return ColumnBytes(statement_, column);
}

void Rows::Bind(int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(statement_, index, value));
}

void Rows::Bind(int index, std::string_view value)
{
    // A null pointer would bind NULL rather than an empty value.
    const char* bytes = value.empty() ? "" : value.data();
    Check(sqlite3_bind_blob64(statement_, index, bytes, value.size(), SQLITE_TRANSIENT));
}

/// A second connection to the file, which copies the journal into it whenever a commit has left it long, without
/// holding back the first connection's writers or readers.
class Database::Checkpointer {
public:
    /// Opened now, with the journal, so that the thread later meets no file that took their places.
    explicit Checkpointer(const fs::path& file) : handle_{nullptr, sqlite3_close_v2}
    {
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        handle_.reset(handle);
        if (opened != SQLITE_OK ||
            sqlite3_exec(handle, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error{"no connection to checkpoint with"};
        thread_ = std::thread{[this] { Run(); }};
    }

    ~Checkpointer()
    {
        {
            const std::scoped_lock lock{mutex_};
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void AwaitIdle()
    {
        std::unique_lock lock{mutex_};
        idle_.wait_for(lock, kLongestCheckpointWait, [this] { return (!due_ && !copying_) || stopping_; });
    }

    /// Called by SQLite after each commit of the first connection, with the pages that its journal holds. After a
    /// small write the journal is copied at once, as SQLite would do itself; after a large one, on the thread.
    static int AfterCommit(void* checkpointer, sqlite3* committing, const char* database, int pages)
    {
        auto& self = *static_cast<Checkpointer*>(checkpointer);
        // Fewer than before: the journal began anew with this commit.
        const int written = pages >= self.lastPages_ ? pages - self.lastPages_ : pages;
        self.lastPages_ = pages;
        if (pages < kCheckpointPages)
            return SQLITE_OK;
        if (pages >= kCheckpointPagesAtOnce || (written <= kSmallWritePages && self.Idle()))
            self.Copy(committing, database);
        else
            self.Wake();
        return SQLITE_OK;
    }

private:
    bool Idle()
    {
        const std::scoped_lock lock{mutex_};
        return !due_ && !copying_;
    }

    static void Copy(sqlite3* connection, const char* database)
    {
        // A failure, such as another copy under way, leaves the journal to the next.
        sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

    void Wake()
    {
        {
            const std::scoped_lock lock{mutex_};
            due_ = true;
        }
        wake_.notify_one();
    }

    void Run()
    {
        std::unique_lock lock{mutex_};
        for (;;) {
            wake_.wait(lock, [this] { return due_ || stopping_; });
            if (stopping_)
                return;
            due_ = false;
            copying_ = true;
            lock.unlock();
            Copy(handle_.get(), "main");
            lock.lock();
            copying_ = false;
            idle_.notify_all();
        }
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool due_ = false;
    bool copying_ = false;
    bool stopping_ = false;
    /// What the journal held at the last commit; only the committing thread reads it.
    int lastPages_ = 0;
    std::thread thread_;
};

Database::~Database()
{
    try {
        KeepInPlace();
    } catch (const std::exception&) {
        // Then what it held stays where it was written.
    }
    for (auto& [sql, kept] : kept_)
        sqlite3_finalize(kept->statement);
}

bool Database::IsInPlace() const
{
    struct stat now{};
    return ::stat(path_.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == device_ && now.st_ino == inode_;
}

void Database::KeepInPlace()
{
    if (!handle_ || path_.empty() || IsInPlace())
        return;
    const fs::path file = path_;
    // Written beside the path first, whole, so that a failure leaves nothing half made where the database belongs.
    const fs::path copy = file.string() + ".part";
    const fs::path folder = FileIn(file.parent_path()).parent_path();
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(copy, ignored)))
        SetAside(copy, true);
    std::int64_t pages = 0;
    if (Rows cap = Query("PRAGMA max_page_count"); cap.Next())
        pages = cap.Number(0);
    {
        CreateForOwnerOnly(copy);
        sqlite3* target = nullptr;
        const int opened = sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing{target, sqlite3_close_v2};
        CheckOpening(target, copy, opened);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", handle_.get(), "main");
        if (!backup)
            CheckOpening(target, copy, sqlite3_errcode(target));
        const int stepped = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        CheckOpening(target, copy, stepped == SQLITE_DONE ? finished : stepped);
    }
    // The old file's journals go with its connection, which deletes them by name as it closes.
    {
        const std::unique_lock lock{checkpointerMutex_};
        checkpointer_.reset();
    }
    for (auto& [sql, kept] : kept_)
        sqlite3_finalize(kept->statement);
    kept_.clear();
    handle_.reset();
    if (fs::exists(fs::symlink_status(file, ignored)))
        SetAside(file, true);
    // A connection whose file went away may leave its journals behind: they would be read as the new file's.
    for (const char* journal : kJournals) {
        if (const fs::path left = file.string() + journal; fs::exists(fs::symlink_status(left, ignored)))
            SetAside(left, false);
    }
    fs::rename(copy, folder / file.filename());
    // The copy was synced as its backup ended; should its new name not last, a power cut leaves the copy by its old.
    static_cast<void>(SyncFolder(folder));
    Open(file);
    if (pages > 0)
        Run("PRAGMA max_page_count = " + std::to_string(pages));
    StartCheckpointer(file);
}

Rows Database::Prepare(std::string_view sql)
{
    // Texts are the code's own, and few; a bound keeps a mistake from growing the map without end.
    constexpr std::size_t kMostKept = 256;
    auto found = kept_.find(sql);
    if (found == kept_.end() && kept_.size() < kMostKept)
        found = kept_.emplace(std::string{sql}, std::make_unique<KeptStatement>()).first;
    KeptStatement* kept = found == kept_.end() || found->second->busy ? nullptr : found->second.get();
    if (kept && kept->statement) {
        kept->busy = true;
        return Rows{kept->statement, kept};
    }
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (status != SQLITE_OK) {
        sqlite3_finalize(statement);
        Check(status);
    }
    if (kept) {
        kept->statement = statement;
        kept->busy = true;
    }
    return Rows{statement, kept};
}

void Database::AwaitCheckpoint()
{
    const std::shared_lock lock{checkpointerMutex_};
    if (checkpointer_)
        checkpointer_->AwaitIdle();
}

Database::Database(const std::filesystem::path& file) : handle_{nullptr, Close}
{
    if (!FirstUnusablePart(file, kJournals, kLargestFile).why.empty())
        SetAside(file, true);
    try {
        Open(file);
    } catch (const Damage&) {
        handle_.reset();
        SetAside(file, true);
        Open(file);
    }
    StartCheckpointer(file);
}

void Database::StartCheckpointer(const std::filesystem::path& file)
{
    const std::unique_lock lock{checkpointerMutex_};
    try {
        checkpointer_ = std::make_unique<Checkpointer>(file);
        sqlite3_wal_hook(handle_.get(), Checkpointer::AfterCommit, checkpointer_.get());
    } catch (const std::runtime_error&) {
        // Then the committing connection copies the journal itself, as SQLite does by default.
    }
}

std::filesystem::path Database::FileIn(const std::filesystem::path& folder)
{
    SetAsideUnlessAFolder(folder);
    fs::create_directories(folder);
    std::error_code keptAsItWas;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, keptAsItWas);
    return folder / "server.db";
}

void Database::Open(const std::filesystem::path& file)
{
    // What another database left beside this one is set aside before SQLite plays it into the file.
    if (HasStrayJournal(file))
        SetAside(file.string() + "-journal", false);
    if (HasStrayLog(file)) {
        SetAside(file.string() + "-wal", false);
        SetAside(file.string() + "-shm", false);
    }
    CreateForOwnerOnly(file);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle_.reset(handle);
    CheckOpening(handle, file, opened);
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
    const auto run = [&](const char* sql) {
        CheckOpening(handle, file, sqlite3_exec(handle, sql, nullptr, nullptr, nullptr));
    };
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    // A journal that a stream of large writes grew is cut back to this once it begins anew.
    run("PRAGMA journal_size_limit = 4194304");

    // A file cut short, or damaged past its first page, shows only where a read meets the damage.
    sqlite3_stmt* check = nullptr;
    CheckOpening(handle, file, sqlite3_prepare_v2(handle, "PRAGMA quick_check(1)", -1, &check, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> verdict{check, sqlite3_finalize};
    const int status = sqlite3_step(check);
    CheckOpening(handle, file, status);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (status != SQLITE_ROW || !text || std::string_view{text} != "ok")
        throw Damage{text ? text : "no verdict"};
    path_ = file;
    if (struct stat opened{}; ::stat(file.c_str(), &opened) == 0) {
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
}

namespace {

void CheckScript(sqlite3* handle, int status, int lastErrno)
{
    const int primary = status & 0xff;
    // Making the tables is the first write, and the first to meet a full disk.
    if (primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY)
        throw fs::filesystem_error{sqlite3_errmsg(handle), fs::path{sqlite3_db_filename(handle, "main")},
                                   SqliteReason(handle, status, lastErrno)};
    Check(status);
}

} // namespace

bool Database::MakeTables(const std::vector<const char*>& scripts, const RowWorths& worths)
{
    const auto mending = [](const auto& mend) {
        try {
            return mend();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error{std::string{"database: "} + error.what()};
        }
    };
    ForeignSchema schema = mending([&] { return ForeignSchema{handle_.get()}; });
    bool mended = mending([&] { return schema.RemoveForeignObjects(); });
    // A table's key goes back before its script makes its indexes, which a table made again would not keep.
    for (const char* sql : scripts) {
        mended = mending([&] { return schema.RestoreKeys(sql, worths); }) || mended;
        Script(sql);
    }
    return mended;
}

void Database::Script(const char* sql)
{
    const int status = sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr);
    CheckScript(handle_.get(), status, errno);
}

void Database::Step(std::string_view sql)
{
    Rows rows = Prepare(sql);
    const int status = sqlite3_step(rows.statement_);
    const int lastErrno = errno;
    if (status != SQLITE_ROW && status != SQLITE_DONE && rows.kept_)
        rows.kept_->stale = true;
    CheckScript(handle_.get(), status, lastErrno);
}

std::int64_t Database::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(handle_.get());
}

std::int64_t Database::Changes() const
{
    return sqlite3_changes64(handle_.get());
}

Transaction::Transaction(Database& database) : database_{database}
{
    database_.Step("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    sqlite3* handle = database_.handle_.get();
    if (!sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    // A commit opens the database's folder to make its journal last, and would wait for ever on a FIFO that took the
    // folder's place while the server ran.
    if (const char* file = sqlite3_db_filename(database_.handle_.get(), "main"); file && *file)
        SetAsideUnlessAFolder(fs::path{file}.parent_path());
    database_.Step("COMMIT");
}

} // namespace lorimel::server
