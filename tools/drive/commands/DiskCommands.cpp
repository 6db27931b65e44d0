#include "drive/commands/Command.h"

#include "drive/ServerSetup.h"
#include "engine/host/Application.h"
#include "engine/preferences/PreferenceFile.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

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

/// How a file of the data folder is spoilt once the game has quit.
enum class Harm { WriteOver, Delete, Fifo, Folder, PlainFile, Save };

struct Spoiling {
    fs::path file;
    Harm harm;
};

std::vector<Spoiling>& Spoilings()
{
    static std::vector<Spoiling> spoilings;
    return spoilings;
}

Harm HarmNamed(const std::string& name)
{
    static const std::pair<std::string_view, Harm> kHarms[] = {
        {"over", Harm::WriteOver}, {"delete", Harm::Delete},  {"fifo", Harm::Fifo},
        {"folder", Harm::Folder},  {"file", Harm::PlainFile}, {"save", Harm::Save},
    };
    const auto found = std::ranges::find(kHarms, name, &std::pair<std::string_view, Harm>::first);
    if (found == std::end(kHarms))
        throw Failure("a file is damaged by over, delete, fifo, folder, file or save");
    return found->second;
}

void Damage(Driver&, const Arguments& arguments)
{
    const fs::path file = Application::DataFolder() / arguments.Text(0);
    const Harm harm = arguments.Has(1) ? HarmNamed(arguments.Text(1)) : Harm::WriteOver;
    if (!fs::exists(file))
        throw Failure("there is no file " + file.string());
    Spoilings().push_back({file, harm});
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

/// Flips bits in the middle of the enciphered save, which leaves the preferences themselves whole.
void DamageSave(const fs::path& file)
{
    constexpr const char* kSaveKey = "StorageData";
    PreferenceFile preferences{file};
    PreferenceMap values = preferences.ReadAll();
    auto* save = values.contains(kSaveKey) ? std::get_if<std::string>(&values.at(kSaveKey)) : nullptr;
    if (!save || save->size() < 2)
        throw Failure("there is no save in " + file.string());
    for (std::size_t at = save->size() / 2; at < std::min(save->size(), save->size() / 2 + 8); ++at)
        (*save)[at] = static_cast<char>((*save)[at] ^ 0x5a);
    preferences.Write(values, {kSaveKey});
}

void Spoil(const Spoiling& damage)
{
    const fs::path& file = damage.file;
    if (damage.harm == Harm::WriteOver)
        return WriteOver(file);
    if (damage.harm == Harm::Save)
        return DamageSave(file);
    fs::remove_all(file);
    if (damage.harm == Harm::Fifo && mkfifo(file.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw Failure("cannot make a FIFO at " + file.string());
    if (damage.harm == Harm::Folder)
        fs::create_directories(file / "inside");
    if (damage.harm == Harm::PlainFile)
        std::ofstream{file} << "not what belongs here\n";
}

/// Nothing that the game keeps is open to other users of the machine.
void ExpectPrivate(Driver&, const Arguments&)
{
    const auto openToOthers = [](const fs::path& path) {
        struct stat status{};
        return ::lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) && (status.st_mode & 077) != 0;
    };
    const fs::path folder = Application::DataFolder();
    if (openToOthers(folder))
        throw Failure("others may use " + folder.string());
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        // What stands in for the resource server is not the game's.
        if (entry->path() == PublishedFolder()) {
            entry.disable_recursion_pending();
            continue;
        }
        if (openToOthers(entry->path()))
            throw Failure("others may use " + entry->path().string());
    }
}

} // namespace

void DamageFiles()
{
    for (const Spoiling& damage : std::exchange(Spoilings(), {}))
        Spoil(damage);
}

std::vector<Command> DiskCommands()
{
    return {
        {"disk STATE", "full or free: whether files of this process may grow, also after a restart", Disk},
        {"damage FILE [HOW]",
         "spoils a file of the data folder once the game has quit: writes over its start (over), or deletes it, or "
         "puts a FIFO, a folder or a plain file in its place, or flips bits of the save in the preferences (save)",
         Damage},
        {"expect-private", "nothing in the data folder is open to other users", ExpectPrivate},
    };
}

} // namespace lorimel::drive
