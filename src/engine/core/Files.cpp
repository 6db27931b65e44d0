#include "engine/core/Files.h"

#include "engine/core/Strings.h"
#include "system/Sync.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace lorimel {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t largest)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > largest)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file{path, std::ios::binary};
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

namespace {

/// A name beside `path` that no other writer, in this process or another, gives its draft.
fs::path DraftFor(const fs::path& path)
{
    static std::atomic<unsigned> drafts = 0;
    return fmt::format("{}.{}-{}.part", path.string(), getpid(), ++drafts);
}

} // namespace

std::optional<FileFailure> WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    const fs::path draft = DraftFor(path);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        return FileFailure{path.parent_path(), error};
    // Renamed over, a FIFO or a link would be lost, and a folder would refuse.
    if (std::optional<FileFailure> failure = MakeWayFor(path, EntryKind::File, path.parent_path()))
        return failure;

    const auto failed = [&](std::error_code reason) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        return FileFailure{path, reason};
    };
    // The process's mask decides what others may do.
    constexpr mode_t kAnyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kAnyone);
    if (descriptor < 0)
        return FileFailure{path, {errno, std::system_category()}};
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const std::error_code reason{written < 0 ? errno : ENOSPC, std::system_category()};
            ::close(descriptor);
            return failed(reason);
        }
        done += static_cast<std::size_t>(written);
    }
    // Synced before the rename, or a power cut after it could leave the name on an empty file.
    if (::fsync(descriptor) != 0) {
        const std::error_code reason{errno, std::system_category()};
        ::close(descriptor);
        return failed(reason);
    }
    if (::close(descriptor) != 0)
        return failed({errno, std::system_category()});
    fs::rename(draft, path, error);
    if (error)
        return failed(error);
    // The rename itself lasts only once the folder is synced.
    if (const std::error_code reason = SyncFolder(path.parent_path()))
        return FileFailure{path.parent_path(), reason};
    return std::nullopt;
}

bool WriteFile(const fs::path& path, std::string_view bytes)
{
    return !WriteWholeFile(path, bytes);
}

void CopyForOwner(const fs::path& from, const fs::path& to)
{
    // By way of a synced draft, as a file written whole, so that a power cut leaves the old copy or the new one.
    const fs::path draft = DraftFor(to);
    std::error_code error;
    fs::copy_file(from, draft, fs::copy_options::overwrite_existing, error);
    // The library gives the copy the source's mode.
    if (!error)
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    if (!error)
        error = SyncFile(draft);
    if (!error)
        fs::rename(draft, to, error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw fs::filesystem_error{"cannot copy it", from, to, error};
    }
    // The copy is in place either way; should its name not outlast a power cut, the old one is found there.
    static_cast<void>(SyncFolder(to.parent_path()));
}

bool StaysInsideFolder(std::string_view relativePath)
{
    const std::vector<std::string> steps = Split(ReplaceAll(relativePath, "\\", "/"), '/');
    return !steps.front().empty() && relativePath.find('\0') == relativePath.npos &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

namespace {

/// What PretendFreeBytes gives, while `pretending`.
std::atomic<bool> pretending = false;
std::atomic<std::uint64_t> pretendedFreeBytes = 0;

} // namespace

std::optional<std::uint64_t> FreeBytes(const fs::path& path)
{
    if (pretending)
        return pretendedFreeBytes.load();
    // The nearest folder that is there: the file, and its own folder, may not be made yet.
    fs::path folder = path;
    std::error_code error;
    while (!folder.empty() && !fs::is_directory(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    struct statvfs disk{};
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

void PretendFreeBytes(std::optional<std::uint64_t> bytes)
{
    pretendedFreeBytes = bytes.value_or(0);
    pretending = bytes.has_value();
}

std::optional<FileFailure> CheckRoomFor(const fs::path& path, std::uint64_t bytes)
{
    const std::optional<std::uint64_t> free = FreeBytes(path);
    if (!free || *free >= bytes)
        return std::nullopt;
    return FileFailure{path, std::make_error_code(std::errc::no_space_on_device), bytes - *free};
}

} // namespace lorimel
