#include "platform/measurement/MeasurementLog.h"

#include "engine/core/SetAside.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace lorimel::MeasurementLog {

std::filesystem::path File()
{
    return DataFolderEntries::PathOf("measurement.log");
}

void Write(std::string_view service, std::string_view line)
{
    // The log as this run's last line left it: a log that is no longer that file, or that another changed since, is
    // not the services' record of this run, and is set aside rather than written on.
    struct Left {
        std::filesystem::path file;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec changed{};
    };
    static std::mutex writing;
    static std::optional<Left> left;
    const std::lock_guard held{writing};

    const std::filesystem::path file = File();
    // A log that cannot be written is not worth troubling the player with; but a FIFO in its place must not hold the
    // game up, nor a link send it elsewhere.
    MakeWayFor(file, EntryKind::File, Application::DataFolder());
    const bool begun = left && left->file == file;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (begun ? O_APPEND : O_TRUNC);
    int descriptor = ::open(file.c_str(), flags, 0600);
    if (descriptor < 0)
        return;
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) {
        ::close(descriptor);
        return;
    }
    const bool asLeft = begun && status.st_dev == left->device && status.st_ino == left->inode &&
                        status.st_size == left->size && status.st_mtim.tv_sec == left->changed.tv_sec &&
                        status.st_mtim.tv_nsec == left->changed.tv_nsec;
    if (begun && status.st_size > 0 && !asLeft) {
        ::close(descriptor);
        SetAsideUnusable(file, "it was changed since this run last wrote to it");
        MakeWayFor(file, EntryKind::File, Application::DataFolder());
        descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0600);
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
            if (descriptor >= 0)
                ::close(descriptor);
            left.reset();
            return;
        }
    }
    std::string text = fmt::format("{}: {}", service, line);
    text.resize(std::min(text.size(), kMaxLineBytes - 1));
    // One line for each thing sent, whatever an exception's story holds.
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    text += '\n';
    const bool full = static_cast<std::uintmax_t>(status.st_size) + text.size() > kMaxBytes;
    if (full && ::ftruncate(descriptor, 0) != 0) {
        ::close(descriptor);
        return;
    }
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (::fstat(descriptor, &status) == 0)
        left = Left{file, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    else
        left.reset();
    ::close(descriptor);
}

} // namespace lorimel::MeasurementLog
