#pragma once

#include <filesystem>
#include <system_error>

namespace lorimel {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The system drops the lock with
/// the process, so a crash leaves nothing to clean up. The folder itself is locked through an open descriptor as well
/// as its lock file, so that a second copy stays out whatever becomes of the lock file while the first runs.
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
    /// Locks an open file or folder, or throws as the constructor does, closing what is open.
    void Take(int descriptor, const std::filesystem::path& folder);
    [[noreturn]] void Fail(const std::filesystem::path& folder, std::error_code reason);
    void Release();

    int file_ = -1;
    int folder_ = -1;
};

} // namespace lorimel
