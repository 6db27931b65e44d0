#pragma once

#include <filesystem>

namespace lorimel {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The system drops the lock with
/// the process, so a crash leaves nothing to clean up.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws, in words meant for the player, when it is in use or cannot be written.
    /// The player's data is theirs alone: from here on this process makes its files and folders for their owner only,
    /// and what an earlier run left open to others in the folder is closed to them.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int file_ = -1;
};

} // namespace lorimel
