#include "drive/commands/Command.h"

#include "engine/host/Application.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

/// A full disk, as this process sees it: no file may grow past a few pages, so that the preferences' small index file
/// can still be rewritten, as on a disk with no free blocks, while their journal cannot grow. A restart keeps the
/// limit.
void Disk(Driver&, const Arguments& arguments)
{
    constexpr rlim_t kLongestFile = 64 * 1024;
    const bool full = arguments.Text(0) == "full";
    if (!full && arguments.Text(0) != "free")
        throw Failure("the disk is full or free");
    // Without this the first write past the limit would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{full ? kLongestFile : RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw Failure("cannot limit the size of files");
}

std::vector<fs::path>& FilesToDamage()
{
    static std::vector<fs::path> files;
    return files;
}

void Damage(Driver&, const Arguments& arguments)
{
    const fs::path file = Application::DataFolder() / arguments.Text(0);
    if (!fs::exists(file))
        throw Failure("there is no file " + file.string());
    FilesToDamage().push_back(file);
}

/// Writes over the start of a file, as a failing disk or a meddler would.
void WriteOver(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0)
        throw Failure("there is no file " + file.string());
    std::fstream stream{file, std::ios::in | std::ios::out | std::ios::binary};
    const std::string garbage(std::min<std::uintmax_t>(size, 64), '\x5a');
    stream.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    if (!stream)
        throw Failure("cannot write over " + file.string());
}

} // namespace

void DamageFiles()
{
    for (const fs::path& file : std::exchange(FilesToDamage(), {}))
        WriteOver(file);
}

std::vector<Command> DiskCommands()
{
    return {
        {"disk STATE", "full or free: whether files of this process may grow, also after a restart", Disk},
        {"damage FILE", "writes over the start of a file of the data folder once the game has quit", Damage},
    };
}

} // namespace lorimel::drive
