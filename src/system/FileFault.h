/// Why a file operation failed, in the few kinds that a player is told apart. The system's own reason decides, never a
/// guess: each kind has its own sentence wherever the failure is put into words.
#pragma once

#include <filesystem>
#include <system_error>

namespace lorimel {

enum class FileFault {
    Full,           ///< No room on the disk, or the user's quota is used up.
    Immutable,      ///< The system forbids the change whatever the permissions, as for a file marked immutable.
    ReadOnlyVolume, ///< The file system is mounted read-only.
    Denied,         ///< The permissions do not let this user write there.
    Missing,        ///< Nothing is there, or a folder on the way is missing.
    InTheWay,       ///< Something of the wrong kind stands where a file or folder must go.
    Other,          ///< Any other reason, put in the system's own words.
};

/// The kind of `error`; `path` is what it was done to, which shows whether something is in the way.
FileFault FileFaultOf(std::error_code error, const std::filesystem::path& path);

} // namespace lorimel
