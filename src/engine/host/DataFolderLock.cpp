#include "engine/host/DataFolderLock.h"

#include "engine/core/SetAside.h"
#include "engine/host/DataFolderEntries.h"
#include "system/FileFault.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace lorimel {
namespace {

constexpr char kAnotherFolder[] = "or start the game with another data folder (--data-dir DIR)";

/// The nearest of the folder and the folders above it that stands in the way: something there that is no folder.
std::optional<std::filesystem::path> InTheWay(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (std::filesystem::path step = folder; !step.empty() && step != step.parent_path(); step = step.parent_path()) {
        if (std::filesystem::exists(std::filesystem::symlink_status(step, ignored)))
            return std::filesystem::is_directory(std::filesystem::status(step, ignored)) ? std::nullopt
                                                                                         : std::optional{step};
    }
    return std::nullopt;
}

std::runtime_error Unusable(const std::filesystem::path& folder, std::error_code reason)
{
    std::error_code ignored;
    const bool there = std::filesystem::is_directory(std::filesystem::status(folder, ignored));
    switch (FileFaultOf(reason, folder)) {
    case FileFault::Full:
        return std::runtime_error(
            fmt::format("There is no room on the device for the game's data folder {}. Please free some space, {}.",
                        folder.string(), kAnotherFolder));
    case FileFault::Immutable:
        return std::runtime_error(fmt::format("The system does not let the game {} its data folder {}, whatever its "
                                              "permissions: it may be marked immutable. Please lift that, {}.",
                                              there ? "change" : "make", folder.string(), kAnotherFolder));
    case FileFault::ReadOnlyVolume:
        return std::runtime_error(fmt::format("The game's data folder {} lies on a disk that is mounted read-only. "
                                              "Please mount it for writing, {}.",
                                              folder.string(), kAnotherFolder));
    case FileFault::Denied:
        return std::runtime_error(fmt::format("The game may not {} its data folder {}. Please let it {} there, {}.",
                                              there ? "use" : "make", folder.string(),
                                              there ? "read and write" : "write", kAnotherFolder));
    default:
        break;
    }
    if (const std::optional<std::filesystem::path> blocker = InTheWay(folder); blocker == folder)
        return std::runtime_error(fmt::format("The game's data folder {} is no folder ({}). Please move it away, {}.",
                                              folder.string(), reason.message(), kAnotherFolder));
    else if (blocker)
        return std::runtime_error(fmt::format("The game cannot make its data folder {}, for {} is no folder. Please "
                                              "move {} away, {}.",
                                              folder.string(), blocker->string(), blocker->string(), kAnotherFolder));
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

    // The folder's own lock holds however its entries are deleted or replaced, and also where none can be written.
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw Unusable(folder, {errno, std::system_category()});
    Take(folder_, folder);

    const std::filesystem::path lock = folder / DataFolderEntries::Named("lock").path;
    // A FIFO or a link to a device would take the lock as well as a file does, but a second copy would set it aside.
    MakeWayFor(lock, EntryKind::File, folder);
    file_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // In a folder that cannot be written nothing can be lost to a second game, and the folder's lock keeps one out.
    if (file_ < 0 && (errno == EACCES || errno == EROFS))
        file_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ < 0 && (errno == EACCES || errno == EROFS || errno == ENOENT))
        return;
    if (file_ < 0)
        Fail(folder, {errno, std::system_category()});
    // An older game locks only the file.
    Take(file_, folder);
}

void DataFolderLock::Take(int descriptor, const std::filesystem::path& folder)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const std::error_code error{errno, std::system_category()};
    if (error != std::errc::operation_would_block)
        Fail(folder, error);
    Release();
    throw std::runtime_error(fmt::format("Lorimel is already running on the data folder {}. Please play on in the "
                                         "game that is open, or close it before starting another.",
                                         folder.string()));
}

void DataFolderLock::Fail(const std::filesystem::path& folder, std::error_code reason)
{
    Release();
    throw Unusable(folder, reason);
}

void DataFolderLock::Release()
{
    for (int* descriptor : {&file_, &folder_}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
}

DataFolderLock::~DataFolderLock()
{
    Release();
}

} // namespace lorimel
