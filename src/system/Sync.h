/// Makes what was written last through a power cut. The bytes of a file reach the disk once the file is synced, and a
/// rename or a new name in a folder once the folder is: a file renamed into place unsynced may be found empty.
#pragma once

#include <filesystem>
#include <system_error>

namespace lorimel {

/// The system's reason where the file cannot be opened or synced; none once it is.
std::error_code SyncFile(const std::filesystem::path& file);

/// The same for a folder's entries.
std::error_code SyncFolder(const std::filesystem::path& folder);

} // namespace lorimel
