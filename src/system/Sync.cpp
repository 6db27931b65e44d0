#include "system/Sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace lorimel {
namespace {

std::error_code Sync(const std::filesystem::path& path, int kind)
{
    // A FIFO in the file's place would hold the open up for ever; anything but a folder in the folder's is refused.
    const int descriptor = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | kind);
    if (descriptor < 0)
        return {errno, std::system_category()};
    std::error_code reason;
    if (::fsync(descriptor) != 0)
        reason = {errno, std::system_category()};
    ::close(descriptor);
    return reason;
}

} // namespace

std::error_code SyncFile(const std::filesystem::path& file)
{
    return Sync(file, 0);
}

std::error_code SyncFolder(const std::filesystem::path& folder)
{
    return Sync(folder, O_DIRECTORY);
}

} // namespace lorimel
