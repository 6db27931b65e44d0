#include "system/SqliteReason.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace lorimel {
namespace {

std::error_code System(int number)
{
    return {number, std::system_category()};
}

/// What the system says to writing `file` now, or to making it or its journal in its folder; 0 when it allows both.
int WriteProbe(const std::filesystem::path& file)
{
    // Never made nor truncated, and a FIFO in its place does not hold the probe up.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor >= 0)
        ::close(descriptor);
    else if (errno != ENOENT)
        return errno;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ::access(folder.c_str(), W_OK) == 0 ? 0 : errno;
}

/// SQLite's error number is that of its last call to the system, which may have been about a journal beside the file:
/// "no such file" while the file is there says nothing of it.
bool TellsOfTheFile(int number, const std::filesystem::path& file)
{
    struct stat status{};
    return number != 0 && (number != ENOENT || file.empty() || ::lstat(file.c_str(), &status) != 0);
}

bool DiskIsFull(const std::filesystem::path& file)
{
    struct statvfs volume{};
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ::statvfs(folder.c_str(), &volume) == 0 && volume.f_bavail == 0;
}

} // namespace

std::error_code SqliteReason(sqlite3* handle, int status, int lastErrno, std::filesystem::path file)
{
    if (const char* name = handle && file.empty() ? sqlite3_db_filename(handle, "main") : nullptr; name)
        file = name;
    if (const int number = handle ? sqlite3_system_errno(handle) : 0; TellsOfTheFile(number, file))
        return System(number);
    // SQLite keeps the reason of some failed calls only, but the failed call was its last.
    const int primary = status & 0xff;
    if (TellsOfTheFile(lastErrno, file) &&
        (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN))
        return System(lastErrno);
    if (primary == SQLITE_FULL)
        return System(DiskIsFull(file) ? ENOSPC : EFBIG);
    if (const int refused = file.empty() ? 0 : WriteProbe(file); refused != 0)
        return System(refused);
    if (primary == SQLITE_NOMEM)
        return System(ENOMEM);
    return System(EIO);
}

} // namespace lorimel
