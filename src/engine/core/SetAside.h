#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

namespace lorimel {

/// A file operation that failed: what it was done to, and the system's reason.
struct FileFailure {
    std::filesystem::path path;
    std::error_code error;
    /// For a disk that is too full: how many more bytes would have to be free, where that is known.
    std::uint64_t bytesShort = 0;
};

enum class EntryKind { File, Folder };

/// Held while an entry is judged and then set aside or copied: the start goes through the data folder off the main
/// thread, and the code that uses an entry may meet it at the same moment. Setting aside, copying and clearing the
/// way hold it themselves.
[[nodiscard]] std::unique_lock<std::recursive_mutex> HoldSettingAside();

/// What the game keeps and cannot use is renamed to "NAME.damaged-N", with the first N that no entry has: never
/// deleted, and never put over another. Gives the new name; throws std::filesystem::filesystem_error.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// The name that SetAside gives the entry at `path` as its `number`th: a name near the longest that may be is cut
/// short to make room for the mark.
std::filesystem::path SetAsideName(const std::filesystem::path& path, int number);

/// Whether a name is one that SetAside gives.
bool IsSetAside(std::string_view name);

/// Whether the entry at `path` is of that kind, no longer than `largest` and open to this process, following links: a
/// file that it may read, a folder that it may list. Nothing there counts as usable too, for it can be made.
/// A FIFO, a socket, a device, a dangling link and a loop are of no kind.
bool IsUsableAs(const std::filesystem::path& path, EntryKind kind,
                std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// Whether the game may use the entry at `path` only as a copy of its own: a file with other names, which whatever is
/// written here would reach, or a file or folder of another user's that this process may read and not change.
bool NeedsOwnCopy(const std::filesystem::path& path);

/// Puts a copy of the entry at `path`, all of it this process's own and for its eyes only, in the entry's place, and
/// sets the entry aside. Gives what could not be copied or moved; the entry then stays as it was.
std::optional<FileFailure> TakeOwnCopy(const std::filesystem::path& path);

/// Clears the way for a file or folder at `path`: everything from `within` down to it that is not what belongs there
/// (a folder above it, the kind itself at the end) is set aside, and the entry itself, where it may only be used as a
/// copy, is replaced by one of the game's own. Nothing is made. Gives what could not be cleared.
std::optional<FileFailure> MakeWayFor(const std::filesystem::path& path, EntryKind kind,
                                      const std::filesystem::path& within,
                                      std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// MakeWayFor, then makes the folder and those above it. Gives what could not be made.
std::optional<FileFailure> MakeFolder(const std::filesystem::path& folder, const std::filesystem::path& within);

} // namespace lorimel
