#include "engine/host/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace lorimel {
namespace {

std::runtime_error Unusable(const std::filesystem::path& folder, std::error_code reason)
{
    return std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", folder.string(), reason.message()));
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Unusable(folder, error);

    const std::filesystem::path lock = folder / "lock";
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
        throw std::runtime_error(fmt::format("Lorimel is already running on the data folder {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace lorimel
