#include "drive/Harms.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kFarTooLarge = std::uintmax_t{5} << 30;
constexpr std::size_t kGarbageBytes = 64;
constexpr char kGarbage = '\x5a';
constexpr const char* kMarker = "not what belongs here\n";
constexpr const char* kZero = "/dev/zero";
constexpr const char* kNowhere = "nowhere-at-all";

constexpr HarmInfo kHarms[] = {
    {Harm::Missing, "missing", "missing"},
    {Harm::Empty, "empty", "empty"},
    {Harm::CutShort, "cut", "cut short"},
    {Harm::Garbage, "garbage", "garbage over its start"},
    {Harm::FolderForFile, "folder", "a folder where a file belongs"},
    {Harm::FileForFolder, "file", "a file where a folder belongs"},
    {Harm::Fifo, "fifo", "a FIFO"},
    {Harm::Socket, "socket", "a socket"},
    {Harm::LinkToZero, "zero", "a link to /dev/zero"},
    {Harm::DanglingLink, "dangling", "a link to nothing"},
    {Harm::LinkLoop, "loop", "a link in a loop"},
    {Harm::NoPermission, "denied", "no permission"},
    {Harm::FarTooLarge, "huge", "far too large"},
};

void Fail(const std::string& what, const fs::path& path)
{
    throw std::runtime_error(fmt::format("cannot make {} at {}", what, path.string()));
}

/// A socket's name is short, so it is bound from its folder.
void MakeSocket(const fs::path& path)
{
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.filename().string();
    const bool made = here >= 0 && socket >= 0 && name.size() < sizeof address.sun_path &&
                      ::chdir(path.parent_path().c_str()) == 0 &&
                      (std::ranges::copy(name, address.sun_path),
                       ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    if (here >= 0) {
        [[maybe_unused]] const int back = ::fchdir(here);
        ::close(here);
    }
    if (socket >= 0)
        ::close(socket);
    if (!made)
        Fail("a socket", path);
}

} // namespace

std::span<const HarmInfo> AllHarms()
{
    return kHarms;
}

const HarmInfo& InfoOf(Harm harm)
{
    return *std::ranges::find(kHarms, harm, &HarmInfo::harm);
}

Harm HarmNamed(std::string_view name)
{
    if (name == "over")
        return Harm::Garbage;
    if (name == "delete")
        return Harm::Missing;
    if (const auto found = std::ranges::find(kHarms, name, &HarmInfo::name); found != std::end(kHarms))
        return found->harm;
    throw std::invalid_argument(fmt::format("there is no damage called {}", name));
}

bool Applies(Harm harm, const DataFolderEntry& entry)
{
    const bool file = entry.kind == EntryKind::File;
    switch (harm) {
    case Harm::Missing:
    case Harm::NoPermission:
        return entry.kept;
    case Harm::Empty:
    case Harm::CutShort:
    case Harm::Garbage:
        // A lock holds nothing, and a kept folder emptied is its entries missing.
        return entry.kept && file && entry.path != "lock";
    case Harm::FolderForFile:
    case Harm::FarTooLarge:
        return file;
    case Harm::FileForFolder:
        return !file;
    default:
        return true;
    }
}

void Inflict(Harm harm, const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    switch (harm) {
    case Harm::Empty:
        return fs::resize_file(path, 0);
    case Harm::CutShort:
        return fs::resize_file(path, size / 2);
    case Harm::Garbage: {
        const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string garbage(std::max<std::uintmax_t>(1, std::min<std::uintmax_t>(size, kGarbageBytes)), kGarbage);
        const bool written = file >= 0 && ::write(file, garbage.data(), garbage.size()) == ssize_t(garbage.size());
        if (file >= 0)
            ::close(file);
        if (!written)
            Fail("garbage", path);
        return;
    }
    case Harm::NoPermission:
        return fs::permissions(path, fs::perms::none);
    default:
        break;
    }

    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    switch (harm) {
    case Harm::FolderForFile:
        fs::create_directory(path);
        if (!WriteFile(path / "inside", kMarker))
            Fail("a folder", path);
        break;
    case Harm::FileForFolder:
        if (!WriteFile(path, kMarker))
            Fail("a file", path);
        break;
    case Harm::Fifo:
        if (::mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0)
            Fail("a FIFO", path);
        break;
    case Harm::Socket:
        MakeSocket(path);
        break;
    case Harm::LinkToZero:
        fs::create_symlink(kZero, path);
        break;
    case Harm::DanglingLink:
        fs::create_symlink(kNowhere, path);
        break;
    case Harm::LinkLoop:
        fs::create_symlink(path.filename(), path);
        break;
    case Harm::FarTooLarge: {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        const bool grown = file >= 0 && ::ftruncate(file, static_cast<off_t>(kFarTooLarge)) == 0;
        if (file >= 0)
            ::close(file);
        if (!grown)
            Fail("a huge file", path);
        break;
    }
    default:
        break;
    }
}

} // namespace lorimel::drive
