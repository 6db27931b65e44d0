/*
 * Sorts a system error into the kinds that a player is told apart, by its number and, where
 * something may stand in the way, by a look at the path.
 */
#include "system/FileFault.h"

#include <sys/stat.h>

#include <cerrno>

namespace lorimel {

FileFault FileFaultOf(std::error_code error, const std::filesystem::path& path)
{
    // Only in these two categories are the values errno numbers; elsewhere the same number means
    // something else.
    if (error.category() != std::system_category() && error.category() != std::generic_category())
        return FileFault::Other;
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
        return FileFault::Full;
    case EPERM:
        return FileFault::Immutable;
    case EROFS:
        return FileFault::ReadOnlyVolume;
    case EACCES:
        return FileFault::Denied;
    case ENOENT:
        return FileFault::Missing;
    case EEXIST:
    case ENOTDIR:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY: {
        // Only what is there can be moved away.
        struct stat status{};
        // lstat also finds a link that leads nowhere, which blocks the name just as well.
        return ::lstat(path.c_str(), &status) == 0 ? FileFault::InTheWay : FileFault::Other;
    }
    default:
        return FileFault::Other;
    }
}

} // namespace lorimel
