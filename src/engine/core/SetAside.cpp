#include "engine/core/SetAside.h"

#include "engine/core/Log.h"
#include "system/Sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetAsideMark = ".damaged-";
/// The longest name that a file may have, in bytes.
constexpr std::size_t kLongestName = 255;

std::error_code LastError()
{
    return {errno, std::system_category()};
}

/// Fails with EEXIST rather than replace an entry, where the file system can tell; where it cannot, it looks first.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    struct stat status{};
    if (::lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// Of the owner alone, as everything in the data folder is.
void MakePrivate(const fs::path& path)
{
    const auto keep = [](const fs::path& entry) {
        struct stat status{};
        if (::lstat(entry.c_str(), &status) == 0 && !S_ISLNK(status.st_mode))
            ::chmod(entry.c_str(), S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR);
    };
    keep(path);
    std::error_code error;
    for (auto walk = fs::recursive_directory_iterator(path, error);
         !error && walk != fs::recursive_directory_iterator(); walk.increment(error))
        keep(walk->path());
}

} // namespace

std::unique_lock<std::recursive_mutex> HoldSettingAside()
{
    static std::recursive_mutex settingAside;
    return std::unique_lock{settingAside};
}

fs::path SetAsideName(const fs::path& path, int number)
{
    const std::string mark = std::string{kSetAsideMark} + std::to_string(number);
    std::string name = path.filename().string();
    if (name.size() + mark.size() > kLongestName)
        name.resize(kLongestName - mark.size());
    return path.parent_path() / (name + mark);
}

fs::path SetAside(const fs::path& path)
{
    const std::unique_lock held = HoldSettingAside();
    for (int number = 1;; ++number) {
        const fs::path aside = SetAsideName(path, number);
        if (RenameWithoutReplacing(path, aside)) {
            Log::Warning("{} cannot be used; it is set aside as {}", path.string(), aside.filename().string());
            return aside;
        }
        if (errno != EEXIST)
            throw fs::filesystem_error("cannot set it aside", path, aside, LastError());
    }
}

bool IsSetAside(std::string_view name)
{
    const std::size_t mark = name.rfind(kSetAsideMark);
    if (mark == std::string_view::npos || mark + kSetAsideMark.size() == name.size())
        return false;
    const std::string_view number = name.substr(mark + kSetAsideMark.size());
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsUsableAs(const fs::path& path, EntryKind kind, std::uintmax_t largest)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    // Links are followed, and what they lead to is judged. A file that may not be read is of no use, nor is a folder
    // that may not be listed. One that may only be read still shows the last save, in a read-only folder.
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (kind == EntryKind::Folder)
        return S_ISDIR(status.st_mode) && ::access(path.c_str(), R_OK | X_OK) == 0;
    return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= largest &&
           ::access(path.c_str(), R_OK) == 0;
}

bool NeedsOwnCopy(const fs::path& path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return false;
    if (S_ISREG(status.st_mode) && status.st_nlink > 1)
        return true;
    // A read-only disk or folder is no reason: there the copy could not be written either.
    return status.st_uid != ::geteuid() && ::access(path.c_str(), W_OK) != 0 && errno == EACCES &&
           ::access(path.c_str(), S_ISDIR(status.st_mode) ? R_OK | X_OK : R_OK) == 0;
}

std::optional<FileFailure> TakeOwnCopy(const fs::path& path)
{
    const std::unique_lock held = HoldSettingAside();
    const fs::path copy = path.string() + ".part";
    std::error_code error;
    if (fs::exists(fs::symlink_status(copy, error))) {
        try {
            SetAside(copy);
        } catch (const fs::filesystem_error& failure) {
            return FileFailure{copy, failure.code()};
        }
    }
    // Links inside a folder stay links; what they lead to is judged where it is used.
    fs::copy(path, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (!error)
        MakePrivate(copy);
    // A file's copy lasts before it takes the file's place; a folder's files are each the game's to write again.
    if (!error && fs::is_regular_file(fs::symlink_status(copy, error)))
        error = SyncFile(copy);
    fs::path aside;
    if (!error) {
        try {
            aside = SetAside(path);
        } catch (const fs::filesystem_error& failure) {
            error = failure.code();
        }
    }
    if (!error && ::rename(copy.c_str(), path.c_str()) != 0) {
        error = LastError();
        ::rename(aside.c_str(), path.c_str());
    }
    if (!error) {
        // The copy is in place either way; should its name not outlast a power cut, the entry is found set aside.
        static_cast<void>(SyncFolder(path.parent_path()));
        return std::nullopt;
    }
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    return FileFailure{path, error};
}

std::optional<FileFailure> MakeWayFor(const fs::path& path, EntryKind kind, const fs::path& within,
                                      std::uintmax_t largest)
{
    const std::unique_lock held = HoldSettingAside();
    const auto clear = [](const fs::path& step) -> std::optional<FileFailure> {
        try {
            SetAside(step);
        } catch (const fs::filesystem_error& error) {
            return FileFailure{step, error.code()};
        }
        return std::nullopt;
    };
    const fs::path relative = path.lexically_relative(within);
    fs::path step = within;
    if (!relative.empty() && *relative.begin() != "..") {
        for (auto name = relative.begin(); std::next(name) != relative.end(); ++name) {
            step /= *name;
            if (!IsUsableAs(step, EntryKind::Folder))
                if (std::optional<FileFailure> failure = clear(step))
                    return failure;
        }
    }
    if (!IsUsableAs(path, kind, largest))
        return clear(path);
    if (NeedsOwnCopy(path))
        return TakeOwnCopy(path);
    return std::nullopt;
}

std::optional<FileFailure> MakeFolder(const fs::path& folder, const fs::path& within)
{
    if (std::optional<FileFailure> failure = MakeWayFor(folder, EntryKind::Folder, within))
        return failure;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return FileFailure{folder, error};
    return std::nullopt;
}

} // namespace lorimel
