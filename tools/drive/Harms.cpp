/*
 * Keeps the table of damages a data folder can suffer, tells which of them fit an entry, and
 * carries out those done to a path on disk. A damage is looked up by name, checked against an
 * entry, then inflicted, which hands back the path to use from then on. Afterwards the same path
 * can be examined to tell whether the planted object is still there. The inflicting and the
 * examining share the marker text and the link targets, so a change to one must suit the other.
 */
#include "drive/Harms.h"

#include "drive/MeaningHarms.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

// 5 GiB, or 5,368,709,120 bytes, more than 32 bits can count. The shift is done in the wide type
// because it would overflow an int.
constexpr std::uintmax_t kFarTooLarge = std::uintmax_t{5} << 30;
constexpr std::size_t kGarbageBytes = 64;
constexpr char kGarbage = '\x5a';
// Written into planted files by Inflict and compared by IsWhatItLeft, which tells them from files
// that something else put there.
constexpr const char* kMarker = "not what belongs here\n";
constexpr const char* kZero = "/dev/zero";
// A relative target, looked up in the folder that holds the link, so the link dangles as long as
// that folder has no entry of this name.
constexpr const char* kNowhere = "nowhere-at-all";

// InfoOf expects a row for every harm it is asked about. Names must differ from each other and
// from the two aliases in HarmNamed, as the first match is taken.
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
    {Harm::ReadOnly, "theirs", "another user's, to read only"},
    {Harm::Unlistable, "unlisted", "another user's folder, not to list"},
    {Harm::HardLink, "hardlink", "a hard link to a file elsewhere"},
    {Harm::FarTooLarge, "huge", "far too large"},
    {Harm::DiskFull, "full", "the disk full, half-way through"},
    {Harm::BelowAFile, "below", "below a file"},
    {Harm::PathTooLong, "long", "a path too long"},
    {Harm::DroppedTable, "dropped", "a table dropped"},
    {Harm::DeletedRow, "row", "a row deleted"},
    {Harm::WrongType, "type", "a value of the wrong type"},
    {Harm::OutOfRange, "range", "a value out of range"},
    {Harm::Foreign, "foreign", "another player's id or version, well formed"},
    {Harm::WrongShape, "shape", "valid JSON of another shape"},
    {Harm::KeyMissing, "key", "valid JSON with a key missing"},
    {Harm::Another, "another", "another whole bundle in its place"},
    {Harm::Older, "older", "the bundle of an older version"},
    {Harm::Lacking, "lacking", "the bundle without one of its assets"},
    {Harm::Rehashed, "rehashed", "another bundle, and the manifest's digest rewritten to match it"},
    {Harm::Ahead, "ahead", "a version past the server's"},
    {Harm::Unheld, "unheld", "a bundle listed that the folder lacks"},
    {Harm::Mismatch, "mismatch", "a size or digest that the file does not have"},
    {Harm::Twice, "twice", "a group named twice"},
    {Harm::Null, "null", "a value NULL"},
    {Harm::Blob, "blob", "a value kept as bytes"},
    {Harm::Clipped, "clipped", "the JSON of a value cut short"},
    {Harm::Noise, "noise", "garbage over the JSON of a value"},
    {Harm::Behind, "behind", "the stored save an older one"},
    {Harm::Regressed, "regressed", "the stored save of less progress, and newer"},
    {Harm::Aged, "aged", "another build of the bundle, of the listed length"},
    {Harm::Phantom, "phantom", "a dependency that nothing is"},
    {Harm::Circle, "circle", "the bundles of a group each depending on all"},
    {Harm::Undeclared, "undeclared", "a bundle's dependencies left out"},
    {Harm::Swapped, "swapped", "a bundle given another's dependencies"},
    {Harm::Repeated, "repeated", "a key twice, the later value of another type"},
    {Harm::Marked, "bom", "a byte-order mark before it"},
    {Harm::Unencoded, "latin", "a text with bytes that are not UTF-8"},
    {Harm::Deep, "deep", "nested past any reader's depth"},
    {Harm::Wide, "bignum", "whole numbers past 64 bits"},
    {Harm::WideFraction, "bigfloat", "fractions past what a float holds"},
    {Harm::Negative, "negative", "whole numbers made negative"},
    {Harm::StrayJournal, "journal", "another database's rollback journal beside it"},
    {Harm::StrayLog, "wal", "another database's write-ahead log beside it"},
    {Harm::View, "view", "a table replaced by a view of it"},
    {Harm::Trigger, "trigger", "a trigger that fails each write to a table"},
    {Harm::Doubled, "doubled", "each key's row twice, the second of another value"},
    {Harm::Utf16, "utf16", "the database in UTF-16"},
    {Harm::Killed, "killed", "its rows only in its own log, as a kill leaves them"},
    {Harm::Borrowed, "borrowed", "both tokens another account's, valid on its server"},
};

/// Longer than the path of a database may be, short of what the system allows.
constexpr std::size_t kLongStep = 200;
// Three folders of 200 letters, with their separators, add 603 characters, while each name stays
// below the 255 bytes that Linux file systems commonly allow for one.
constexpr int kLongSteps = 3;

// Always throws, so callers can treat the lines after it as reached only on success.
void Fail(const std::string& what, const fs::path& path)
{
    throw std::runtime_error(fmt::format("cannot make {} at {}", what, path.string()));
}

/// Binds a socket at a path short enough for a socket's address.
bool Bind(const fs::path& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // The length is tested before the copy, and strictly, so that a zero byte from the cleared
    // address still ends the name.
    const bool bound = socket >= 0 && name.size() < sizeof address.sun_path &&
                       (std::ranges::copy(name, address.sun_path),
                        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    // Closing the descriptor leaves the socket's entry in the folder, with nobody listening behind
    // it.
    if (socket >= 0)
        ::close(socket);
    return bound;
}

/// A socket's address is short, so it is bound through a descriptor of the folder that holds it, without a change of
/// working folder under the process's other threads: in its place and in one step where its name fits, so that the
/// game, which may be going through the folder meanwhile, never meets it under another name. A name too long even so
/// is bound under a short one beside it and moved to its own.
void MakeSocket(const fs::path& path)
{
    // O_PATH gives a handle that serves only to name the folder, so no right to read it is needed.
    const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string name = path.filename().string();
    const std::string inFolder = fmt::format("/proc/self/fd/{}/", folder);
    bool made = false;
    // With descriptor 7 the prefix "/proc/self/fd/7/" takes 16 characters; of the 108 bytes Linux
    // has for the address, that leaves a name of up to 91 and the closing zero.
    if (folder >= 0 && inFolder.size() + name.size() < sizeof sockaddr_un::sun_path) {
        made = Bind(inFolder + name);
    } else if (folder >= 0) {
        // The process id keeps two processes that work in the same folder from choosing the same
        // short name.
        const std::string shortName = fmt::format(".socket-{}", ::getpid());
        made = Bind(inFolder + shortName) && ::renameat(folder, shortName.c_str(), folder, name.c_str()) == 0;
        // Where the move fails, the socket would otherwise stay in the folder under its short
        // name.
        if (!made)
            ::unlinkat(folder, shortName.c_str(), 0);
    }
    if (folder >= 0)
        ::close(folder);
    if (!made)
        Fail("a socket", path);
}

} // namespace

std::span<const HarmInfo> AllHarms()
{
    return kHarms;
}

// The search result is dereferenced unchecked, so the harm must have a row in the table.
const HarmInfo& InfoOf(Harm harm)
{
    return *std::ranges::find(kHarms, harm, &HarmInfo::harm);
}

Harm HarmNamed(std::string_view name)
{
    // "over" and "delete" are further names for "garbage" and "missing", which the table also
    // knows.
    if (name == "over")
        return Harm::Garbage;
    if (name == "delete")
        return Harm::Missing;
    if (const auto found = std::ranges::find(kHarms, name, &HarmInfo::name); found != std::end(kHarms))
        return found->harm;
    throw std::invalid_argument(fmt::format("there is no damage called {}", name));
}

// Inflict sets only the mode bits for these and leaves the owner as it is. The modes of ReadOnly
// and Unlistable still let the owner read and write, so they hold back only a process that runs as
// another user.
bool IsAnotherUsers(Harm harm)
{
    return harm == Harm::NoPermission || harm == Harm::ReadOnly || harm == Harm::Unlistable;
}

// The path is made absolute and normal before it is hashed, so "a/../b" and "b" give the same name
// when asked from the same working folder.
fs::path OtherNameOf(const fs::path& path)
{
    return fs::temp_directory_path() /
           fmt::format("lorimel-other-name-{:016x}", std::hash<std::string>{}(fs::absolute(path).lexically_normal()));
}

// A separate copy that shares no data with the linked pair. A write through either linked name
// changes both of those, while this one keeps the bytes from before.
fs::path AsMadeOf(const fs::path& path)
{
    return OtherNameOf(path).string() + ".as-made";
}

// Harms of meaning are turned down first, then the data folder itself is judged by a list of its
// own, and only then an ordinary entry by its kind and whether it is kept.
bool Applies(Harm harm, const DataFolderEntry& entry)
{
    const bool file = entry.kind == EntryKind::File;
    if (IsOfMeaning(harm))
        return false;
    // The folder itself can be given to the game wrongly, or be what no folder is; emptied or gone, it is a new
    // player's.
    if (&entry == &DataFolderEntries::Itself()) {
        switch (harm) {
        case Harm::Missing:
        case Harm::Empty:
        case Harm::CutShort:
        case Harm::Garbage:
        case Harm::FolderForFile:
        case Harm::FarTooLarge:
        case Harm::ReadOnly:
        case Harm::Unlistable:
        case Harm::HardLink:
        case Harm::DiskFull:
            return false;
        // BelowAFile and PathTooLong come through here: they give the game another path for its
        // folder, and are turned down for ordinary entries further on.
        default:
            return true;
        }
    }
    switch (harm) {
    case Harm::Missing:
    case Harm::NoPermission:
    case Harm::ReadOnly:
        return entry.kept;
    case Harm::Unlistable:
        return entry.kept && !file;
    case Harm::HardLink:
        return entry.kept && file;
    case Harm::Empty:
    case Harm::CutShort:
    case Harm::Garbage:
        // A lock holds nothing, and a kept folder emptied is its entries missing.
        return entry.kept && file && entry.path != "lock";
    // No kept entry is needed, since Inflict creates the folder or the huge file from nothing.
    case Harm::FolderForFile:
    case Harm::FarTooLarge:
        return file;
    case Harm::BelowAFile:
    case Harm::PathTooLong:
    case Harm::DiskFull:
        return false;
    case Harm::FileForFolder:
        return !file;
    // FIFOs, sockets and links can stand in for a file or a folder alike, so neither the kind nor
    // being kept matters.
    default:
        return true;
    }
}

bool IsWhatItLeft(Harm harm, const fs::path& path)
{
    std::error_code error;
    // The link itself is looked at, not its target; otherwise a dangling or looping link could not
    // be recognised. A path that is gone matches none of the cases and gives false.
    const fs::file_status status = fs::symlink_status(path, error);
    const auto linksTo = [&](const fs::path& target) {
        return fs::is_symlink(status) && fs::read_symlink(path, error) == target;
    };
    switch (harm) {
    case Harm::FolderForFile:
        // The type is tested before anything is read, as an ordinary open of a FIFO would wait for
        // a writer.
        return fs::is_directory(status) && ReadFile(path / "inside") == kMarker;
    case Harm::FileForFolder:
        return fs::is_regular_file(status) && ReadFile(path) == kMarker;
    case Harm::Fifo:
        return fs::is_fifo(status);
    case Harm::Socket:
        return fs::is_socket(status);
    case Harm::LinkToZero:
        return linksTo(kZero);
    case Harm::DanglingLink:
        return linksTo(kNowhere);
    case Harm::LinkLoop:
        return fs::is_symlink(status);
    default:
        return false;
    }
}

// The first switch alters what is there, or only the path, and returns; the harms left over have
// the path removed and something else put in its place. The returned path differs from the given
// one only for BelowAFile and PathTooLong. A harm with no case in either switch ends as a removed
// path, which is how Missing is done.
fs::path Inflict(Harm harm, const fs::path& path)
{
    std::error_code error;
    // The form with an error code keeps a folder or an absent path from throwing here, as most
    // harms don't use the size.
    const std::uintmax_t size = fs::file_size(path, error);
    switch (harm) {
    case Harm::Empty:
        fs::resize_file(path, 0);
        return path;
    case Harm::CutShort:
        // Rounds down: 101 bytes become 50, and a single byte becomes none.
        fs::resize_file(path, size / 2);
        return path;
    // For "data/save" this writes "data/save.a-file" and returns "data/save.a-file/save", which
    // cannot be opened or created because its parent is a file. The entry at the given path stays
    // untouched.
    case Harm::BelowAFile: {
        const fs::path file = path.string() + ".a-file";
        if (!WriteFile(file, kMarker))
            Fail("a file", file);
        return file / path.filename();
    }
    // Nothing is created on disk; only a path is built, beside the given one, of a run of a's, one
    // of b's and one of c's.
    case Harm::PathTooLong: {
        fs::path deep = path.parent_path();
        for (int step = 0; step < kLongSteps; ++step)
            deep /= std::string(kLongStep, static_cast<char>('a' + step));
        return deep;
    }
    case Harm::Garbage: {
        // Opened without truncation, so what follows the overwritten start stays as it was.
        const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        // A file of 1000 bytes loses its first 64 and one of 10 all of them, both keeping their
        // length. An empty file gets one byte, as it would otherwise not change.
        const std::string garbage(std::max<std::uintmax_t>(1, std::min<std::uintmax_t>(size, kGarbageBytes)), kGarbage);
        const bool written = file >= 0 && ::write(file, garbage.data(), garbage.size()) == ssize_t(garbage.size());
        if (file >= 0)
            ::close(file);
        if (!written)
            Fail("garbage", path);
        return path;
    }
    case Harm::NoPermission:
        fs::permissions(path, fs::perms::none);
        return path;
    case Harm::DiskFull:
        FillTheDisk(true);
        return path;
    case Harm::ReadOnly:
        // Mode 755 for a folder, which others need the execute bit to enter, and 644 for a file.
        fs::permissions(path, fs::is_directory(path)
                                  ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec
                                  : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
        return path;
    case Harm::Unlistable:
        // Mode 711: others can reach an entry whose name they know, but cannot list the names.
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        return path;
    case Harm::HardLink: {
        const fs::path other = OtherNameOf(path);
        // Leftovers of an earlier run go first, because copy_file fails when its target exists.
        fs::remove(other);
        fs::remove(AsMadeOf(path));
        fs::copy_file(path, other);
        fs::copy_file(path, AsMadeOf(path));
        fs::remove(path);
        // The name must be free before it can be linked, hence the removal above, with both copies
        // already made. Hard links cannot cross file systems, so the temporary folder has to be on
        // the same one as the path.
        fs::create_hard_link(other, path);
        return path;
    }
    default:
        break;
    }

    // Removes a folder with all it holds, but of a link only the link itself, and accepts a path
    // that does not exist. The parent is then made, as an entry may be damaged before its folder
    // exists.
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
        // The link names itself, relative to its own folder, so following it never ends and the
        // system gives up with an error.
        fs::create_symlink(path.filename(), path);
        break;
    case Harm::FarTooLarge: {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // Growing by truncation leaves a hole that reads as zeros, so on file systems with sparse
        // files the 5 GiB take hardly any disk space.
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
    return path;
}

} // namespace lorimel::drive
