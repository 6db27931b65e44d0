#include "engine/host/DataFolderLock.h"

#include "engine/core/SetAside.h"
#include "engine/host/DataFolderEntries.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace lorimel {
namespace {

constexpr char kAnotherFolder[] = "or start the game with another data folder (--data-dir DIR)";

std::runtime_error Unusable(const std::filesystem::path& folder, std::error_code reason)
{
    std::error_code ignored;
    if (reason == std::errc::no_space_on_device || reason == std::error_code{EDQUOT, std::system_category()})
        return std::runtime_error(
            fmt::format("There is no room on the device for the game's data folder {}. Please free some space, {}.",
                        folder.string(), kAnotherFolder));
    if (reason == std::errc::permission_denied || reason == std::errc::read_only_file_system)
        return std::runtime_error(
            fmt::format("The game may not make its data folder {}. Please let it write there, {}.", folder.string(),
                        kAnotherFolder));
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, ignored)) &&
        !std::filesystem::is_directory(std::filesystem::status(folder, ignored)))
        return std::runtime_error(fmt::format("The game's data folder {} is no folder ({}). Please move it away, {}.",
                                              folder.string(), reason.message(), kAnotherFolder));
    return std::runtime_error(fmt::format("The game's data folder {} cannot be used: {}. Please mend it, {}.",
                                          folder.string(), reason.message(), kAnotherFolder));
}

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

/// Takes what others may do away from the folder and everything in it. Links are not followed, and what cannot be
/// changed, as in a read-only folder, stays as it is.
void CloseToOthers(const std::filesystem::path& folder)
{
    const auto close = [](const std::filesystem::path& path) {
        struct stat status{};
        if (::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) && (status.st_mode & kOthers) != 0)
            ::chmod(path.c_str(), status.st_mode & ~kOthers & 07777);
    };
    close(folder);
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        close(entry->path());
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    ::umask(kOthers);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Unusable(folder, error);
    CloseToOthers(folder);

    const std::filesystem::path lock = folder / DataFolderEntries::Named("lock").path;
    // A FIFO or a link to a device would take the lock as well as a file does, but a second copy would set it aside.
    MakeWayFor(lock, EntryKind::File, folder);
    file_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // In a folder that cannot be written nothing can be lost to a second game, but the lock still keeps one out.
    if (file_ < 0 && (errno == EACCES || errno == EROFS))
        file_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ < 0 && (errno == EACCES || errno == EROFS || errno == ENOENT))
        return;
    if (file_ < 0)
        throw Unusable(folder, {errno, std::system_category()});

    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        error.assign(errno, std::system_category());
        ::close(file_);
        if (error != std::errc::operation_would_block)
            throw Unusable(folder, error);
        throw std::runtime_error(fmt::format("Lorimel is already running on the data folder {}. Please play on in the "
                                             "game that is open, or close it before starting another.",
                                             folder.string()));
    }
}

DataFolderLock::~DataFolderLock()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace lorimel
