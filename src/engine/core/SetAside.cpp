#include "engine/core/SetAside.h"

#include "engine/core/Log.h"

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

} // namespace

fs::path SetAside(const fs::path& path)
{
    for (int number = 1;; ++number) {
        const fs::path aside = path.string() + std::string{kSetAsideMark} + std::to_string(number);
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

std::optional<FileFailure> MakeWayFor(const fs::path& path, EntryKind kind, const fs::path& within,
                                      std::uintmax_t largest)
{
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
