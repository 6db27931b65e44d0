#include "drive/commands/Command.h"

#include "engine/host/Application.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// A full disk, as this process sees it: no file may grow. Rewriting what a file already holds still works, as on a
/// real disk with no free blocks. A restart keeps the limit.
void Disk(Driver&, const Arguments& arguments)
{
    const bool full = arguments.Text(0) == "full";
    if (!full && arguments.Text(0) != "free")
        throw Failure("the disk is full or free");
    // Without this the first write past the limit would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{full ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw Failure("cannot limit the size of files");
}

/// Writes over the middle of a file of the data folder, as a failing disk or a meddler would.
void Damage(Driver&, const Arguments& arguments)
{
    const fs::path file = Application::DataFolder() / arguments.Text(0);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0)
        throw Failure("there is no file " + file.string());
    std::fstream stream{file, std::ios::in | std::ios::out | std::ios::binary};
    stream.seekp(static_cast<std::streamoff>(size / 2));
    const std::string garbage(std::min<std::uintmax_t>(size - size / 2, 64), '\x5a');
    stream.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    if (!stream)
        throw Failure("cannot write over " + file.string());
}

} // namespace

std::vector<Command> DiskCommands()
{
    return {
        {"disk STATE", "full or free: whether files of this process may grow, also after a restart", Disk},
        {"damage FILE", "writes over the middle of a file of the data folder", Damage},
    };
}

} // namespace lorimel::drive
