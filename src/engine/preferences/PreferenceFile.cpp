#include "engine/preferences/PreferenceFile.h"

#include "engine/core/NumberFits.h"
#include "engine/core/SetAside.h"
#include "system/DatabaseFile.h"
#include "system/ForeignSchema.h"
#include "system/SqliteReason.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lorimel {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int kLockWaitMilliseconds = 200;
constexpr const char* kSchemaVersion = "PRAGMA schema_version";
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";

int Check(sqlite3* database, int result)
{
    const int lastErrno = errno;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string reason = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    // Our statements are fixed, so a plain error means that the table is not ours.
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR)
        throw PreferenceFile::Error(reason, PreferenceFile::Fault::Damage);
    throw PreferenceFile::Error(reason, PreferenceFile::Fault::Circumstances,
                                SqliteReason(database, result, lastErrno));
}

Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

int ReadNumber(sqlite3* database, const char* sql)
{
    const Statement row = Prepare(database, sql);
    return Check(database, sqlite3_step(row.get())) == SQLITE_ROW ? sqlite3_column_int(row.get(), 0) : 0;
}

PreferenceFile::Error Damage(const std::filesystem::path& part, const char* what)
{
    return {part.string() + " is " + what, PreferenceFile::Fault::Damage};
}

constexpr JournalSuffixes kJournals = {"-wal", "-shm"};

/// SQLite would wait for ever on a FIFO, read /dev/zero to no end, and cannot use a folder; such a thing, or a link
/// that leads nowhere, in the place of the database or of its journal is set aside like a damaged database.
void RequireUsableFiles(const std::filesystem::path& file)
{
    if (const UnusablePart unusable = FirstUnusablePart(file, kJournals, PreferenceFile::kLargestFile);
        !unusable.why.empty())
        throw Damage(unusable.part, unusable.why.c_str());
}

/// What is written to a file with a second name, or to another user's, would reach that name or fail: the game writes
/// to a copy of its own, or not at all.
void RequireOwnFiles(const std::filesystem::path& file)
{
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path part = file.string() + suffix;
        if (!NeedsOwnCopy(part))
            continue;
        if (const std::optional<FileFailure> failure = TakeOwnCopy(part))
            throw PreferenceFile::Error(
                failure->path.string() + " is not the game's alone, and cannot be copied: " + failure->error.message(),
                PreferenceFile::Fault::Circumstances, failure->error);
    }
}

/// SQLite refuses a database whose journal's path, with the links in it followed, would be longer than its limit.
void RequireShortEnoughPath(const std::filesystem::path& file)
{
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(file), ignored);
    if (full.string().size() > PreferenceFile::LongestPath())
        throw PreferenceFile::Error(full.string() + " is longer than " + std::to_string(PreferenceFile::LongestPath()) +
                                        " bytes",
                                    PreferenceFile::Fault::PathTooLong);
}

/// A newer version may have added to the table or changed its meaning; this one then leaves the file alone.
void RequireOwnLayout(sqlite3* database)
{
    if (const int layout = ReadNumber(database, "PRAGMA user_version"); layout > PreferenceFile::kLayout)
        throw PreferenceFile::Error("its layout " + std::to_string(layout) + " is newer than this version's",
                                    PreferenceFile::Fault::Newer);
    std::set<std::string> columns;
    const Statement rows = Prepare(database, "PRAGMA table_info(preferences)");
    while (Check(database, sqlite3_step(rows.get())) == SQLITE_ROW)
        columns.emplace(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1)));
    if (!columns.contains("key") || !columns.contains("value"))
        throw PreferenceFile::Error("its table is not one of the game's", PreferenceFile::Fault::Damage);
    if (columns.size() > 2)
        throw PreferenceFile::Error("its table has columns that a newer version added", PreferenceFile::Fault::Newer);
}

std::string ReadText(sqlite3_stmt* row, int column)
{
    return ColumnBytes(row, column);
}

/// A journal or a log that another database left beside the file is set aside before SQLite could play it into it.
void SetAsideStrays(const std::filesystem::path& file)
{
    try {
        if (HasStrayJournal(file))
            SetAside(file.string() + "-journal");
        if (HasStrayLog(file)) {
            SetAside(file.string() + "-wal");
            if (std::error_code none; std::filesystem::exists(file.string() + "-shm", none))
                SetAside(file.string() + "-shm");
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Then the file is read as SQLite reads it, and what it says judged as ever.
    }
}

/// A number past what the game's own values hold was written by something else: it is kept as its text, so that it
/// reads as a value of another kind, which a reader passes over, rather than as a number wrapped round or undefined.
PreferenceValue ReadValue(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        if (const sqlite3_int64 whole = sqlite3_column_int64(row, column); NumberFits<int>(whole))
            return static_cast<int>(whole);
        break;
    case SQLITE_FLOAT:
        if (const double real = sqlite3_column_double(row, column); NumberFits<float>(real))
            return static_cast<float>(real);
        break;
    default:
        break;
    }
    return ReadText(row, column);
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

int Close(sqlite3* database)
{
    return CloseKeepingWhatIsNotItsOwn(database, kJournals, [](const std::filesystem::path& part) { SetAside(part); });
}

/// Opened by this name, a database is read without its journal, and nothing is written beside it.
std::string ImmutableUri(const std::filesystem::path& file)
{
    std::string uri = "file:";
    for (const char letter : file.string())
        uri += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    return uri + "?immutable=1";
}

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) : database_(nullptr, Close)
{
    RequireShortEnoughPath(file);
    RequireUsableFiles(file);
    RequireOwnFiles(file);
    SetAsideStrays(file);
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);
    CreateForOwnerOnly(file);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    Check(database, opened);
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    // Before anything is written, not even the journal's mode.
    const bool made = ReadNumber(database, "SELECT count(*) FROM sqlite_master WHERE name = 'preferences'") > 0;
    if (made)
        RequireOwnLayout(database);

    // A write-ahead log keeps commits whole without making the frame wait for the disk.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    if (made) {
        MendSchema();
    } else {
        Execute("BEGIN IMMEDIATE");
        Execute(kCreateTable);
        Execute(("PRAGMA user_version = " + std::to_string(kLayout)).c_str());
        Execute("COMMIT");
        knownSchema_ = ReadNumber(database, kSchemaVersion);
    }

    path_ = file;
    if (struct stat opened{}; stat(file.c_str(), &opened) == 0) {
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
}

bool PreferenceFile::IsInPlace() const
{
    struct stat now{};
    return stat(path_.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == device_ && now.st_ino == inode_;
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
    try {
        WriteOnce(values, changed);
    } catch (const Error&) {
        // Another program may have given the table a trigger or made it a view while the game ran. Where that is not
        // what failed, or it cannot be mended, the write's own failure is the one to tell.
        bool mended = false;
        try {
            mended = MendSchema();
        } catch (const Error&) {
        }
        if (!mended)
            throw;
        WriteOnce(values, changed);
    }
}

void PreferenceFile::WriteOnce(const PreferenceMap& values, const std::set<std::string>& changed)
{
    sqlite3* database = database_.get();
    Execute("BEGIN IMMEDIATE");
    try {
        // A table that another program rebuilt while the game ran, as one without its key, is mended before this
        // write reaches it: each value would otherwise be added beside the old one, which the next start reads. The
        // transaction holds the file, so nothing changes it now.
        const std::int64_t schema = ReadNumber(database, kSchemaVersion);
        if (schema != knownSchema_)
            MendInTransaction();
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
        const std::int64_t mended = ReadNumber(database, kSchemaVersion);
        Execute("COMMIT");
        knownSchema_ = mended;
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
    RequireShortEnoughPath(file);
    RequireUsableFiles(file);
    SetAsideStrays(file);
    for (const std::string& name : {file.string(), ImmutableUri(file)}) {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        PreferenceFile reader;
        reader.database_ = {database, sqlite3_close};
        try {
            Check(database, opened);
            RequireOwnLayout(database);
            return reader.ReadAll();
        } catch (const Error& error) {
            if (error.fault != Fault::Circumstances || name != file.string())
                throw;
        }
    }
    return {};
}

void PreferenceFile::RequireOwnVersion(const std::filesystem::path& file)
{
    RequireShortEnoughPath(file);
    try {
        RequireUsableFiles(file);
        sqlite3* database = nullptr;
        const int opened =
            sqlite3_open_v2(ImmutableUri(file).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        PreferenceFile reader;
        reader.database_ = {database, sqlite3_close};
        Check(database, opened);
        RequireOwnLayout(database);
    } catch (const Error& error) {
        if (error.fault == Fault::Newer)
            throw;
    }
}

std::filesystem::path PreferenceFile::SetAside(const std::filesystem::path& file)
{
    try {
        return SetAsideWithJournals(file, kJournals);
    } catch (const std::filesystem::filesystem_error& error) {
        throw Error(error.code().message(), Fault::Circumstances, error.code());
    }
}

std::size_t PreferenceFile::LongestPath()
{
    // The room that SQLite keeps for a journal's suffix.
    constexpr std::size_t kJournalSuffix = 8;
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - kJournalSuffix;
}

bool PreferenceFile::MendSchema()
{
    // The table another program made a view of, gave a trigger, or rebuilt without its key: its rows are kept, and
    // the game's writes reach them again.
    sqlite3* database = database_.get();
    Execute("BEGIN");
    bool mended = false;
    std::int64_t schema = 0;
    try {
        mended = MendInTransaction();
        schema = ReadNumber(database, kSchemaVersion);
    } catch (const Error&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Execute("COMMIT");
    knownSchema_ = schema;
    return mended;
}

bool PreferenceFile::MendInTransaction()
{
    try {
        ForeignSchema schema{database_.get()};
        const bool removed = schema.RemoveForeignObjects();
        return schema.RestoreKeys(kCreateTable) || removed;
    } catch (const std::runtime_error& error) {
        throw Error(std::string{"its table cannot be mended: "} + error.what(), Fault::Damage);
    }
}

void PreferenceFile::Execute(const char* sql)
{
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace lorimel
