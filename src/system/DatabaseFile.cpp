/*
 * Checks, creates, sets aside and closes a database file together with its journals. The checks
 * follow links to judge the target, while the search for a free name and the renaming look at the
 * link itself. The functions share no state; the caller passes the same journal suffixes to each
 * that needs them.
 */
#include "system/DatabaseFile.h"

#include "system/ForeignSchema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

// The status of the link itself is asked for, so a link that leads nowhere also takes the name.
bool IsTaken(const std::string& name, JournalSuffixes journals)
{
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(name, ignored)))
        return true;
    return std::ranges::any_of(
        journals, [&](const char* journal) { return fs::exists(fs::symlink_status(name + journal, ignored)); });
}

} // namespace

std::string WhyUnusableDatabaseFile(const fs::path& path, std::uintmax_t largest)
{
    struct stat entry{};
    // No entry can be seen here, so there is nothing to object to.
    if (::lstat(path.c_str(), &entry) != 0)
        return {};
    struct stat target{};
    // The entry itself was found just above, so a failure now comes from following it as a link.
    if (::stat(path.c_str(), &target) != 0)
        return errno == ELOOP ? "a loop of links" : "a link that leads nowhere";
    if (!S_ISREG(target.st_mode))
        return "not a plain file";
    // A size equal to the limit still passes.
    if (static_cast<std::uintmax_t>(target.st_size) > largest)
        return "far too large";
    // One that can only be read, as in a read-only folder, is no fault of the file's.
    if (::access(path.c_str(), R_OK) != 0 && errno == EACCES)
        return "not open to its owner";
    return {};
}

UnusablePart FirstUnusablePart(const fs::path& file, JournalSuffixes journals, std::uintmax_t largest)
{
    // The database is judged before its journals, and the first reason found ends the search.
    if (std::string why = WhyUnusableDatabaseFile(file, largest); !why.empty())
        return {file, std::move(why)};
    for (const char* journal : journals) {
        const fs::path part = file.string() + journal;
        if (std::string why = WhyUnusableDatabaseFile(part, largest); !why.empty())
            return {part, std::move(why)};
    }
    return {};
}

void CreateForOwnerOnly(const fs::path& file)
{
    // The mode given to open counts only for a new file, so fchmod is what narrows one that was
    // already there. Without O_TRUNC its contents stay as they are.
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    // Not blocking, so that a FIFO that took the file's place since it was checked cannot hold the start up.
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, kOwnerOnly);
        descriptor >= 0) {
        ::fchmod(descriptor, kOwnerOnly);
        ::close(descriptor);
    }
}

// One number serves the whole set. If only "a.db.damaged-1-wal" is taken, "a.db" and all its
// journals go to "a.db.damaged-2", each keeping its suffix, so that a journal still lies beside
// its own database.
fs::path SetAsideWithJournals(const fs::path& file, JournalSuffixes journals)
{
    std::string aside;
    int attempt = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++attempt);
    } while (IsTaken(aside, journals));

    // A part that is not there is passed over. When a rename fails, the parts moved before it stay
    // at their new names.
    const auto move = [](const std::string& from, const std::string& to) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(from, error)))
            return;
        fs::rename(from, to, error);
        if (error)
            throw fs::filesystem_error{"cannot set it aside", from, error};
    };
    move(file.string(), aside);
    for (const char* journal : journals)
        move(file.string() + journal, aside + journal);
    return aside;
}

int CloseKeepingWhatIsNotItsOwn(sqlite3* handle, JournalSuffixes journals,
                                const std::function<void(const fs::path&)>& setAside)
{
    // The name belongs to the connection, so it is used before the close. A null handle has none
    // and a database in memory has an empty one; both skip the journals.
    const char* name = handle ? sqlite3_db_filename(handle, "main") : nullptr;
    for (const char* journal : journals) {
        struct stat entry{};
        const fs::path part = std::string{name ? name : ""} + journal;
        // A plain file that this process holds open is taken for the connection's own journal and
        // left for SQLite. Anything else at that name is set aside.
        if (name && *name && ::lstat(part.c_str(), &entry) == 0 && (!S_ISREG(entry.st_mode) || !IsHeldOpen(part))) {
            try {
                setAside(part);
            } catch (const fs::filesystem_error&) {
                // Then SQLite has its way with it.
            }
        }
    }
    return sqlite3_close_v2(handle);
}

} // namespace lorimel
