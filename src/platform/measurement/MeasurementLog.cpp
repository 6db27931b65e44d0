#include "platform/measurement/MeasurementLog.h"

#include "engine/core/SetAside.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace lorimel::MeasurementLog {

std::filesystem::path File()
{
    return DataFolderEntries::PathOf("measurement.log");
}

void Write(std::string_view service, std::string_view line)
{
    static bool begun = false;
    const std::filesystem::path file = File();
    // A log that cannot be written is not worth troubling the player with; but a FIFO in its place must not hold the
    // game up, nor a link send it elsewhere.
    MakeWayFor(file, EntryKind::File, Application::DataFolder());
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (std::exchange(begun, true) ? O_APPEND : O_TRUNC);
    const int descriptor = ::open(file.c_str(), flags, 0600);
    if (descriptor < 0)
        return;
    std::string text = fmt::format("{}: {}", service, line);
    text.resize(std::min(text.size(), kMaxLineBytes - 1));
    text += '\n';
    struct stat status{};
    const bool full =
        ::fstat(descriptor, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) + text.size() > kMaxBytes;
    if (full && ::ftruncate(descriptor, 0) != 0) {
        ::close(descriptor);
        return;
    }
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
    ::close(descriptor);
}

} // namespace lorimel::MeasurementLog
